// Field tables of the offered provider and its review records.
#include "data/core/remote/models/servicerequestinfo/QoriProviderRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Three function-local tables pair struct members with JSON keys; each is built on the first call
// to its function, kept until the program ends and handed out by reference. An entry gives the
// member pointer, the member's name as text and the key. The provider's table refers to members of
// the two nested types, which have tables of their own.
const j::RecordInfo& QoriProviderRemote::FeedbackReviewsInfo::jsonRecord() {
    using T = FeedbackReviewsInfo;
    // The two literals join into one name, so the dot that ends the first must stay; without it
    // the name would end in "QoriProviderRemoteFeedbackReviewsInfo".
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriProviderRemote."
        "FeedbackReviewsInfo",
        j::nullableDefaultNull(&T::rating, "rating", "AverageRating"),
        j::nullableDefaultNull(&T::count, "count", "ReviewsNumber"),
        j::nullableDefaultNull(&T::recentDate, "recentDate", "RecentReviewDate"));
    return info;
}

const j::RecordInfo& QoriProviderRemote::Feedback::jsonRecord() {
    using T = Feedback;
    // Only the id must be present: its member is a plain integer with no null state. A review
    // without a score or a comment still reads.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriProviderRemote.Feedback",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::score, "score", "StarScore"),
        j::nullableDefaultNull(&T::comment, "comment", "Comment"),
        j::nullableDefaultNull(&T::date, "date", "Date"),
        j::nullableDefaultNull(&T::workOrderId, "workOrderId", "WorkOrderId"),
        j::nullableDefaultNull(&T::providerId, "providerId", "ProviderId"),
        j::nullableDefaultNull(&T::userId, "userId", "UserId"),
        j::nullableDefaultNull(&T::userName, "userName", "UserName"));
    return info;
}

// The Feedback table serves two members here, feedback and myProviderReview, so a change to it
// affects both.
const j::RecordInfo& QoriProviderRemote::jsonRecord() {
    using T = QoriProviderRemote;
    // Names and keys do not always match: email reads "ProcessingEmail", while recipientEmail
    // reads "Email". Without "Rank" the rank stays 0, whereas a missing "ProviderId" leaves null.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriProviderRemote",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::providerId, "providerId", "ProviderId"),
        j::nullableDefaultNull(&T::name, "name", "Name"),
        j::nullableDefaultNull(&T::providerName, "providerName", "ProviderName"),
        j::nullableDefaultNull(&T::phone, "phone", "Phone"),
        j::withDefault(&T::rank, "rank", "Rank"),
        j::nullableDefaultNull(&T::email, "email", "ProcessingEmail"),
        j::nullableDefaultNull(&T::isDefault, "isDefault", "IsDefault"),
        j::nullableDefaultNull(&T::address1, "address1", "Address1"),
        j::nullableDefaultNull(&T::address2, "address2", "Address2"),
        j::nullableDefaultNull(&T::city, "city", "City"),
        j::nullableDefaultNull(&T::state, "state", "State"),
        j::nullableDefaultNull(&T::zip, "zip", "Zip"),
        j::nullableDefaultNull(&T::country, "country", "Country"),
        j::nullableDefaultNull(&T::fullName, "fullName", "FullName"),
        j::nullableDefaultNull(&T::recipientEmail, "recipientEmail", "Email"),
        j::nullableDefaultNull(&T::reviewsInfo, "reviewsInfo", "ReviewsInfo"),
        j::nullableDefaultNull(&T::feedback, "feedback", "MyFeedback"),
        j::nullableDefaultNull(&T::myProviderReview, "myProviderReview", "MyProviderReview"),
        j::nullableDefaultNull(&T::isReviewedByMe, "isReviewedByMe", "AnyMyReviews"),
        j::nullableDefaultNull(&T::doNotDispatch, "doNotDispatch", "DoNotDispatch"));
    return info;
}

}  // namespace qorsdk::remote
