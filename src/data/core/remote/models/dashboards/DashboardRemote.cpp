/*
 * Maps a dashboard's required id and optional name to their JSON keys, in a function-local static
 * built on the first call and returned by reference.
 */
#include "data/core/remote/models/dashboards/DashboardRemote.h"

namespace qorsdk::remote {

const json::RecordInfo& DashboardRemote::jsonRecord() {
    using T = DashboardRemote;
    namespace j = json;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.DashboardRemote",
                                          j::required(&T::id, "id", "SetupId"),
                                          j::nullableDefaultNull(&T::name, "name", "Name"));
    return info;
}

}  // namespace qorsdk::remote
