// Field tables of the provider details and their review summary.
#include "qorsdk/api/provider/ProviderRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Ends in a dot because adjacent literals join: PACKAGE "ProviderRemote" gives one name ending in
// "providers.ProviderRemote".
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.providers."
// Takes the member once for both pointer and name: O(city, "City") becomes
// nullableDefaultNull(&T::city, "city", "City"). The alias T must be declared before it is used.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& ProviderRemote::ReviewsInfo::jsonRecord() {
    using T = ProviderRemote::ReviewsInfo;
    static const auto info = j::record<T>(PACKAGE "ProviderRemote.ReviewsInfo",
        O(averageRating, "AverageRating"),
        O(recentReviewDate, "RecentReviewDate"),
        O(reviewsNumber, "ReviewsNumber"));
    return info;
}

const j::RecordInfo& ProviderRemote::jsonRecord() {
    using T = ProviderRemote;
    // A provider without reviews is still valid: reviewsInfo is then null, not a summary of nulls.
    static const auto info = j::record<T>(PACKAGE "ProviderRemote",
        j::required(&T::id, "id", "Id"),
        O(city, "City"),
        O(email, "Email"),
        O(name, "Name"),
        O(phone, "Phone"),
        O(reviewsInfo, "ReviewsInfo"),
        O(state, "State"),
        O(zip, "Zip"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
