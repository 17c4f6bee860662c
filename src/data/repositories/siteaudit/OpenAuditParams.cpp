// The field table of the open-audit upload record: equality, hash and text form.
#include "data/repositories/siteaudit/OpenAuditParams.h"

namespace qorsdk {

const json::RecordInfo& OpenAuditParams::jsonRecord() {
    using T = OpenAuditParams;
    static const auto info = json::record<T>("com.velmora.qorsdk.data.repositories.siteaudit.OpenAuditParams",
                                             json::plain(&T::params, "params"),
                                             json::plain(&T::workOrdersCount, "workOrdersCount"),
                                             json::plain(&T::commentsCount, "commentsCount"),
                                             json::plain(&T::areasAndCheckLists, "areasAndCheckLists"));
    return info;
}

}  // namespace qorsdk
