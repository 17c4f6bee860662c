// Field tables of the check-list and check-item templates and of a location's audit template
// types.
#include "data/core/remote/models/siteaudit/AuditCheckItemTemplatesRemote.h"

#include "data/core/remote/models/siteaudit/AuditCheckListTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditInfoTemplatesRemote.h"
#include "data/core/remote/models/siteaudit/AuditTemplateTypeRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Builds the tables of five template records whose names share one prefix, using three macros that
// are undefined again at the end so that such short names do not leak. The prefix ends in a dot
// because the record name is joined directly to it as a string literal.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.templates."
// Works only where a local alias T names the record. R(sortOrder, "SortOrder") becomes
// j::required(&T::sortOrder, "sortOrder", "SortOrder"), so renaming a member also changes its
// recorded name, but not its JSON key.
#define R(member, key) j::required(&T::member, #member, key)
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

const j::RecordInfo& AuditCheckListTemplatesRemote::jsonRecord() {
    using T = AuditCheckListTemplatesRemote;
    static const auto info = j::record<T>(PACKAGE "AuditCheckListTemplatesRemote",
        R(id, "Id"),
        R(name, "Name"),
        R(sortOrder, "SortOrder"));
    return info;
}

const j::RecordInfo& AuditCheckItemTemplatesRemote::jsonRecord() {
    using T = AuditCheckItemTemplatesRemote;
    // The score is written out because neither macro yields j::nullable. Its member is optional,
    // unlike those registered with R here, which have no null state.
    static const auto info = j::record<T>(PACKAGE "AuditCheckItemTemplatesRemote",
        R(name, "Name"),
        R(description, "Description"),
        j::nullable(&T::score, "score", "Score"),
        R(system, "System"),
        R(date, "Date"),
        R(unlisted, "Unlisted"),
        O(checkListItemImpact, "CheckListItemImpact"),
        R(passThreshold, "PassThreshold"),
        O(quantity, "Quantity"),
        O(issues, "Issues"),
        O(range, "Range"),
        O(statisticItems, "StatisticItems"));
    return info;
}

const j::RecordInfo& AuditTemplateTypeRemote::jsonRecord() {
    using T = AuditTemplateTypeRemote;
    static const auto info = j::record<T>(PACKAGE "AuditTemplateTypeRemote",
        R(id, "Id"),
        R(subscriberId, "SubscriberId"),
        O(name, "Name"));
    return info;
}

const j::RecordInfo& AuditInfoTemplatesRemote::AuditTemplateTypesInfoRemote::jsonRecord() {
    using T = AuditInfoTemplatesRemote::AuditTemplateTypesInfoRemote;
    static const auto info = j::record<T>(PACKAGE "AuditInfoTemplatesRemote.AuditTemplateTypesInfoRemote",
        R(auditTemplateType, "AuditTemplateType"));
    return info;
}

const j::RecordInfo& AuditInfoTemplatesRemote::jsonRecord() {
    using T = AuditInfoTemplatesRemote;
    // The key is "AuditTemplateTypesInfo", although the member is auditTemplateTypes; the nested
    // record then reads the singular "AuditTemplateType".
    static const auto info = j::record<T>(PACKAGE "AuditInfoTemplatesRemote",
        R(auditTemplateTypes, "AuditTemplateTypesInfo"));
    return info;
}

#undef O
#undef R
#undef PACKAGE

}  // namespace qorsdk::remote
