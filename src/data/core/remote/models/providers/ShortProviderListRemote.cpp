// Field tables of the assigned-provider list.
#include "data/core/remote/models/providers/ShortProviderListRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.providers."
// The # operator turns the member into text, so pointer and name cannot drift apart when a member
// is renamed; the key is given separately and stays.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& ShortProviderListRemote::ShortProviderRemote::jsonRecord() {
    using T = ShortProviderListRemote::ShortProviderRemote;
    static const auto info = j::record<T>(PACKAGE "ShortProviderListRemote.ShortProviderRemote",
        j::required(&T::id, "id", "Id"),
        O(name, "Name"));
    return info;
}

const j::RecordInfo& ShortProviderListRemote::jsonRecord() {
    using T = ShortProviderListRemote;
    // Written without O because it is required: an answer that lacks "value" fails instead of
    // passing for an empty list.
    static const auto info = j::record<T>(PACKAGE "ShortProviderListRemote", j::required(&T::value, "value", "value"));
    return info;
}

#undef O
#undef PACKAGE

}  // namespace qorsdk::remote
