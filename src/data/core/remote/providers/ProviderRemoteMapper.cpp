/*
 * Turns a provider as the service sends it into the one the SDK hands out; the id is taken as it
 * is, and every optional member that is absent becomes an empty text or a zero.
 */
#include "qorsdk/api/provider/ProviderRemoteMapper.h"

namespace qorsdk {

provider::ProviderData ProviderRemoteMapper::map(const remote::ProviderRemote& remote) const {
    // A missing reviews block is replaced by a default one, so its members go through the same
    // fallbacks as members missing from a block that was sent.
    const remote::ProviderRemote::ReviewsInfo reviews = remote.reviewsInfo.value_or(remote::ProviderRemote::ReviewsInfo{});
    return provider::ProviderData{
        .id = remote.id,
        .city = remote.city.value_or(""),
        .email = remote.email.value_or(""),
        .name = remote.name.value_or(""),
        .phone = remote.phone.value_or(""),
        .reviewsInfo = {.averageRating = reviews.averageRating.value_or(0.0F),
                        .recentReviewDate = reviews.recentReviewDate.value_or(""),
                        .reviewsNumber = reviews.reviewsNumber.value_or(0)},
        .state = remote.state.value_or(""),
        .zip = remote.zip.value_or(""),
    };
}

}  // namespace qorsdk
