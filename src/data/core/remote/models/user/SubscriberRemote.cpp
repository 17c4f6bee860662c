/*
 * Describes how one subsidiary is read from JSON, in a table built on the first call. Member and
 * key names part once: `name` is filled from "ShortName", not "Name".
 */
#include "data/core/remote/models/user/SubscriberRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& SubscriberRemote::jsonRecord() {
    using T = SubscriberRemote;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.SubscriberRemote",
                                          j::required(&T::id, "id", "Id"),
                                          j::nullable(&T::name, "name", "ShortName"),
                                          j::nullableDefaultNull(&T::description, "description", "Description"));
    return info;
}

}  // namespace qorsdk::remote
