// Field tables of the completed and filtered audit lists and of their rows.
#include "data/core/remote/models/siteaudit/CompletedAuditRemote.h"

#include "data/core/remote/models/siteaudit/CompletedAuditInfoRemote.h"
#include "data/core/remote/models/siteaudit/FilteredAuditInfoRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Builds the field tables that map one audit row and the two list envelopes around such rows to
// their JSON keys. Each `jsonRecord()` keeps its table in a function-local static, built on the
// first call and handed out by reference afterwards. Both envelopes get theirs from one template.
// R and O expand to `&T::member`, so a `T` must be in scope wherever they are used.
#define PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.siteaudit."
#define R(member, key) j::required(&T::member, #member, key)
#define O(member, key) j::nullableDefaultNull(&T::member, #member, key)

namespace {

/// The two envelopes differ only in their serial name and the key of the audit list.
template <class T>
j::RecordTable<T> auditListTable(const char* serialName, const char* auditsKey) {
    // The macros pick up the template parameter `T`, so both envelopes must keep these four member
    // names, `completedAuditRemotes` included.
    return j::record<T>(serialName,
        O(userName, "UserName"),
        R(locations, "Locations"),
        R(templateTypes, "TemplateTypes"),
        R(completedAuditRemotes, auditsKey));
}

}  // namespace

const j::RecordInfo& CompletedAuditRemote::jsonRecord() {
    using T = CompletedAuditRemote;
    // {"Id":7,"LocationId":3,"TemplateTypeId":2} is a complete row; its other five members are
    // null.
    static const auto info = j::record<T>(PACKAGE "CompletedAuditRemote",
        R(id, "Id"),
        R(locationId, "LocationId"),
        O(startDate, "StartDate"),
        O(endDate, "EndDate"),
        R(templateTypeId, "TemplateTypeId"),
        O(userName, "UserName"),
        O(status, "Status"),
        O(unauditedItems, "UnauditedItems"));
    return info;
}

const j::RecordInfo& CompletedAuditInfoRemote::jsonRecord() {
    static const auto info =
        auditListTable<CompletedAuditInfoRemote>(PACKAGE "CompletedAuditInfoRemote", "CompletedAudits");
    return info;
}

const j::RecordInfo& FilteredAuditInfoRemote::jsonRecord() {
    static const auto info =
        auditListTable<FilteredAuditInfoRemote>(PACKAGE "filteredaudits.FilteredAuditInfoRemote", "FilteredAudits");
    return info;
}

#undef O
#undef R
#undef PACKAGE

}  // namespace qorsdk::remote
