/*
 * Converts a provider together with its review summary and up to two single reviews. Plain values
 * are set first with defaults, and the three nested records are then added only when the service
 * sent them. Both reviews go through `mapFeedback`, so they follow the same rules for missing
 * values.
 */
#include "data/core/remote/mapper/servicerequestinfo/ProviderDataMapper.h"

namespace qorsdk {

servicerequestinfo::ProviderData ProviderDataMapper::map(const remote::QoriProviderRemote& remote) const {
    using servicerequestinfo::ProviderData;
    // The rank is passed on without a default, unlike the other numbers next to it. The three
    // nested records start absent and are set below.
    ProviderData data{
        .id = remote.id,
        .providerId = remote.providerId.value_or(0),
        .name = remote.name.value_or(""),
        .providerName = remote.providerName.value_or(""),
        .phone = remote.phone.value_or(""),
        .rank = remote.rank,
        .isDefault = remote.isDefault.value_or(false),
        .address1 = remote.address1.value_or(""),
        .address2 = remote.address2.value_or(""),
        .city = remote.city.value_or(""),
        .state = remote.state.value_or(""),
        .zip = remote.zip.value_or(""),
        .country = remote.country.value_or(""),
        .fullName = remote.fullName.value_or(""),
        .recipientEmail = remote.recipientEmail.value_or(""),
        .reviewsInfo = {},
        .feedback = {},
        .myProviderReview = {},
        .isReviewedByMe = remote.isReviewedByMe.value_or(false),
        .doNotDispatch = remote.doNotDispatch.value_or(false),
    };
    // A summary that was sent without values becomes a present one with rating 0 and count 0,
    // which is different from having no summary.
    if (remote.reviewsInfo)
        data.reviewsInfo = ProviderData::FeedbackReviewsInfo{.rating = remote.reviewsInfo->rating.value_or(0.0f),
                                                             .count = remote.reviewsInfo->count.value_or(0),
                                                             .recentDate = remote.reviewsInfo->recentDate.value_or("")};
    // The test must come before the dereference, since reading an absent optional is undefined.
    // The two reviews are independent; either can be present alone.
    if (remote.feedback) data.feedback = mapFeedback(*remote.feedback);
    if (remote.myProviderReview) data.myProviderReview = mapFeedback(*remote.myProviderReview);
    // `isReviewedByMe` is copied from its own wire value and is not matched against the presence
    // of `myProviderReview`, so callers should not infer one from the other.
    return data;
}

// Static because it depends on nothing but its argument.
servicerequestinfo::ProviderData::Feedback ProviderDataMapper::mapFeedback(
    const remote::QoriProviderRemote::Feedback& remote) {
    // Only the id has no default. A review without a score gets 0, the same as a score of 0.
    return {.id = remote.id,
            .score = remote.score.value_or(0),
            .comment = remote.comment.value_or(""),
            .date = remote.date.value_or(""),
            .workOrderId = remote.workOrderId.value_or(0),
            .providerId = remote.providerId.value_or(0),
            .userId = remote.userId.value_or(0),
            .userName = remote.userName.value_or("")};
}

}  // namespace qorsdk
