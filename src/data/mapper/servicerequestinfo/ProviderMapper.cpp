/*
 * Copies a provider field by field, then fills the three nested parts. These start out absent and
 * are set only when the source has them, so absence carries through. Both review fields go through
 * mapFeedback and so follow one rule.
 */
#include "data/mapper/servicerequestinfo/ProviderMapper.h"

namespace qorsdk::servicerequestinfo {

Provider ProviderMapper::map(const ProviderData& data) const {
    Provider provider{
        .id = data.id,
        .providerId = data.providerId,
        .name = data.name,
        .providerName = data.providerName,
        .phone = data.phone,
        .rank = data.rank,
        .isDefault = data.isDefault,
        .address1 = data.address1,
        .address2 = data.address2,
        .city = data.city,
        .state = data.state,
        .zip = data.zip,
        .country = data.country,
        .fullName = data.fullName,
        .recipientEmail = data.recipientEmail,
        .reviewsInfo = {},
        .feedback = {},
        .myProviderReview = {},
        .isReviewedByMe = data.isReviewedByMe,
        .doNotDispatch = data.doNotDispatch,
    };
    // A summary that is present with a count of 0 stays present; only a missing one is left out.
    if (data.reviewsInfo)
        provider.reviewsInfo = Provider::FeedbackReviewsInfo{
            .rating = data.reviewsInfo->rating, .count = data.reviewsInfo->count, .recentDate = data.reviewsInfo->recentDate};
    // The two reviews are independent, and either may be present without the other. isReviewedByMe
    // is copied above, not derived from myProviderReview.
    if (data.feedback) provider.feedback = mapFeedback(*data.feedback);
    if (data.myProviderReview) provider.myProviderReview = mapFeedback(*data.myProviderReview);
    return provider;
}

// Takes the review itself rather than the optional, so the caller must test for presence first.
Provider::Feedback ProviderMapper::mapFeedback(const ProviderData::Feedback& data) {
    return {.id = data.id,
            .score = data.score,
            .comment = data.comment,
            .date = data.date,
            .workOrderId = data.workOrderId,
            .providerId = data.providerId,
            .userId = data.userId,
            .userName = data.userName};
}

}  // namespace qorsdk::servicerequestinfo
