// Field tables of the local records stored as JSON.
#include "data/core/local/models/storelocations/StoreLocationNoteDataLocal.h"
#include "data/core/local/models/user/DashboardDataLocal.h"
#include "qorsdk/settings/ProfileSettingsLocal.h"

namespace qorsdk {

// The table is built on the first call and shared by later ones; C++ initialises a local static
// once, even when threads race for it. The quoted keys are part of the stored JSON, so a renamed
// key no longer matches rows already written.
const json::RecordInfo& DashboardDataLocal::jsonRecord() {
    using T = DashboardDataLocal;
    static const auto info = json::record<T>("com.velmora.qorsdk.data.core.local.models.user.DashboardDataLocal",
                                             json::required(&T::id, "id"), json::required(&T::name, "name"));
    return info;
}

// The three keys are declared required, none optional.
const json::RecordInfo& ProfileSettingsLocal::jsonRecord() {
    using T = ProfileSettingsLocal;
    static const auto info = json::record<T>("com.velmora.qorsdk.data.core.local.models.user.ProfileSettingsLocal",
                                             json::required(&T::name, "name"), json::required(&T::fullName, "fullName"),
                                             json::required(&T::email, "email"));
    return info;
}

// The registered name has no `models` part, unlike the two above, so it cannot be worked out from
// the folder.
const json::RecordInfo& StoreLocationNoteDataLocal::jsonRecord() {
    using T = StoreLocationNoteDataLocal;
    static const auto info =
        json::record<T>("com.velmora.qorsdk.data.core.local.storelocations.StoreLocationNoteDataLocal",
                        json::required(&T::id, "id"), json::required(&T::headerId, "headerId"),
                        json::required(&T::value, "value"), json::required(&T::header, "header"));
    return info;
}

}  // namespace qorsdk
