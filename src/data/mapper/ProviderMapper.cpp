/*
 * Builds the public work-order provider from a provider record in a single expression. The
 * designated initializers, the nested review summary included, must follow the order in which
 * WorkOrderProvider declares its members, or compilation fails.
 */
#include "data/mapper/ProviderMapper.h"

namespace qorsdk::mapper {

WorkOrderProvider ProviderMapper::map(const provider::ProviderData& data) const {
    return WorkOrderProvider{
        .id = data.id,
        .city = data.city,
        .email = data.email,
        .name = data.name,
        .phone = data.phone,
        .reviewsInfo = {.averageRating = data.reviewsInfo.averageRating,
                        .recentReviewDate = data.reviewsInfo.recentReviewDate,
                        .reviewsNumber = data.reviewsInfo.reviewsNumber},
        .state = data.state,
        .zip = data.zip,
    };
}

}  // namespace qorsdk::mapper
