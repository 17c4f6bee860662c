/*
 * Supplies a one-entry field table, built on first use; the entry is nullable rather than
 * required, so a missing key leaves the id null.
 */
#include "data/core/remote/models/dashboards/DashboardUserSettingsRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& DashboardUserSettingsRemote::jsonRecord() {
    using T = DashboardUserSettingsRemote;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.DashboardUserSettingsRemote",
                                          j::nullableDefaultNull(&T::setupId, "setupId", "SetupId"));
    return info;
}

}  // namespace qorsdk::remote
