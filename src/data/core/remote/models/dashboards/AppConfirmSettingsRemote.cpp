/*
 * Describes one setup's confirmation settings as a table with a required id and optional switches.
 * A local macro writes the switch entries, and the finished table is built once and shared by
 * later calls.
 */
#include "data/core/remote/models/dashboards/AppConfirmSettingsRemote.h"

namespace qorsdk::remote {

namespace j = json;
// Takes the member name as text from the member itself, so a rename changes both together, while
// the JSON key stays as spelled. O(enablePO, "EnablePO") becomes
// j::nullableDefaultNull(&T::enablePO, "enablePO", "EnablePO"). It relies on an alias `T` where it
// is used.
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& AppConfirmSettingsRemote::jsonRecord() {
    using T = AppConfirmSettingsRemote;
    // `setupId` is written out because the macro makes only optional entries.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.user.dashboards.AppConfirmSettingsRemote",
        j::required(&T::setupId, "setupId", "SetupId"),
        O(addCopyRecipient, "AddCopyRecipient"),
        O(allowChangeableCurrency, "AllowChangeableCurrency"),
        O(avoidDispatching, "AvoidDispatching"),
        O(changeableCategory, "ChangeableCategory"),
        O(changeableGlCode, "ChangeableGlCode"),
        O(changeableNte, "ChangeableNte"),
        O(changeablePriority, "ChangeablePriority"),
        O(changeablePrioritySetDefault, "ChangeablePrioritySetDefault"),
        O(changeableProvider, "ChangeableProvider"),
        O(changeableScheduledDate, "ChangeableScheduledDate"),
        O(createLinkedRequest, "CreateLinkedRequest"),
        O(deleteCopyRecipients, "DeleteCopyRecipients"),
        O(editWeatherType, "EditWeatherType"),
        O(emptyProviderEmailNotification, "EmptyProviderEmailNotification"),
        O(enableAdditionalCodes, "EnableAdditionalCodes"),
        O(enableLabels, "EnableLabels"),
        O(enablePO, "EnablePO"),
        O(enableWO, "EnableWO"),
        O(labelsAsSelectOnly, "LabelsAsSelectOnly"),
        O(requirePO, "RequirePO"),
        O(showRecipients, "ShowRecipients"));
    return info;
}

#undef O

}  // namespace qorsdk::remote
