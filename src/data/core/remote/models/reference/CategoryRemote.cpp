// Field table of the category.
#include "data/core/remote/models/reference/CategoryRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& CategoryRemote::jsonRecord() {
    using T = CategoryRemote;
    // The name member is a plain string with no room for null, so its key is required. The other
    // three are optionals: a subscriberId of 0 is a value, and only null means that none was
    // given.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.categories.CategoryRemote",
                     j::required(&T::id, "id", "Id"),
                     j::nullableDefaultNull(&T::subscriberId, "subscriberId", "SubscriberId"),
                     j::required(&T::name, "name", "Name"),
                     j::nullableDefaultNull(&T::primaryCategoryName, "primaryCategoryName", "PrimaryCategoryName"),
                     j::nullableDefaultNull(&T::primaryCategoryId, "primaryCategoryId", "PrimaryCategoryId"));
    return info;
}

}  // namespace qorsdk::remote
