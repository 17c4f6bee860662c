// Field tables of the answers to posting and re-sending an audit and to the check whether an
// audit may be started.
#include "data/core/remote/models/siteaudit/PostAuditRemote.h"

#include "qorsdk/api/siteaudit/CheckAuditInfoRemote.h"
#include "qorsdk/api/siteaudit/UpdateCompletedAuditRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
#define RESPONSE "com.velmora.qorsdk.data.core.remote.models.response."
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& PostAuditRemote::jsonRecord() {
    using T = PostAuditRemote;
    static const auto info = j::record<T>(RESPONSE "siteaudit.postaudit.PostAuditRemote",
        j::required(&T::isSaved, "isSaved", "Saved"),
        O(message, "Sent"),
        O(auditId, "AuditId"));
    return info;
}

const j::RecordInfo& UpdateCompletedAuditRemote::jsonRecord() {
    using T = UpdateCompletedAuditRemote;
    static const auto info = j::record<T>(RESPONSE "completedaudits.UpdateCompletedAuditRemote",
        j::required(&T::isSuccess, "isSuccess", "IsSuccess"));
    return info;
}

// "oipenaudits" is the package's own spelling.
const j::RecordInfo& CheckAuditInfoRemote::jsonRecord() {
    using T = CheckAuditInfoRemote;
    static const auto info = j::record<T>(RESPONSE "oipenaudits.CheckAuditInfoRemote",
        O(isSuccess, "Success"),
        O(isOpenAuditMaxCount, "OpenAuditMaxCount"),
        O(isOpenAuditExists, "OpenAuditExists"));
    return info;
}

#undef O
#undef RESPONSE

}  // namespace qorsdk::remote
