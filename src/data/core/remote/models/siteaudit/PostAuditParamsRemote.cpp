// Field tables of the audit upload body and of the records beneath it.
#include "data/core/remote/models/siteaudit/PostAuditParamsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
// Describes the audit upload body as a tree of field tables, one for each nesting level from the
// header through areas, check lists and check items down to issues, attachment references and
// quantities. A table names only its own keys; nested values are described by the `jsonRecord()`
// of their own type. Since each member is an optional and nulls are left out, the body carries
// just what the caller set. The macros paste string literals together, so BODY and ITEM have to
// stay literals.
#define BODY "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.postaudit.PostAuditParamsRemote"
#define ITEM BODY ".Area.CheckList.CheckItem"
// Registered as required though nullable: an absent key reads as null, a null is not written.
#define N(member, key) j::nullable(&T::member, #member, key)

const j::RecordInfo& PostAuditParamsRemote::Area::CheckList::CheckItem::Issue::Attachment::jsonRecord() {
    using T = PostAuditParamsRemote::Area::CheckList::CheckItem::Issue::Attachment;
    // ITEM expands through BODY, so this serial name ends in
    // "PostAuditParamsRemote.Area.CheckList.CheckItem.Issue.Attachment", following the nesting of
    // the structs.
    static const auto info = j::record<T>(ITEM ".Issue.Attachment",
        N(fileName, "FileName"),
        N(id, "Id"),
        N(remoteName, "RemoteName"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::Area::CheckList::CheckItem::Issue::jsonRecord() {
    using T = PostAuditParamsRemote::Area::CheckList::CheckItem::Issue;
    // An empty attachment list is a value and differs from null: only the null drops the
    // "Attachments" key.
    static const auto info = j::record<T>(ITEM ".Issue",
        N(attachments, "Attachments"),
        N(date, "Date"),
        N(description, "Description"),
        N(id, "Id"),
        N(persistent, "Persistent"),
        N(userName, "UserName"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::Area::CheckList::CheckItem::Quantity::jsonRecord() {
    using T = PostAuditParamsRemote::Area::CheckList::CheckItem::Quantity;
    // The id bypasses N because its key is registered as optional with default null, while unit
    // and value are registered as required.
    static const auto info = j::record<T>(ITEM ".Quantity",
        j::nullableDefaultNull(&T::id, "id", "Id"),
        N(unit, "Unit"),
        N(value, "Value"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::Area::CheckList::CheckItem::jsonRecord() {
    using T = PostAuditParamsRemote::Area::CheckList::CheckItem;
    // The entries keep the member order of the struct, with "Id" ahead of the alphabetical rest; a
    // new key belongs at its alphabetical place.
    static const auto info = j::record<T>(ITEM,
        N(id, "Id"),
        N(checkListItemImpact, "CheckListItemImpact"),
        N(date, "Date"),
        N(description, "Description"),
        N(issues, "Issues"),
        N(name, "Name"),
        N(passThreshold, "PassThreshold"),
        N(quantity, "Quantity"),
        N(range, "Range"),
        N(score, "Score"),
        N(system, "System"),
        N(unlisted, "Unlisted"),
        N(workOrderIds, "WorkOrderIds"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::Area::CheckList::jsonRecord() {
    using T = PostAuditParamsRemote::Area::CheckList;
    // The member is `isUnlisted` but the key is "Unlisted", the same key that a check item fills
    // from its member `unlisted`.
    static const auto info = j::record<T>(BODY ".Area.CheckList",
        N(id, "Id"),
        N(checkListItems, "CheckListItems"),
        N(name, "Name"),
        N(sortOrder, "SortOrder"),
        N(isUnlisted, "Unlisted"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::Area::jsonRecord() {
    using T = PostAuditParamsRemote::Area;
    static const auto info = j::record<T>(BODY ".Area",
        N(checkLists, "CheckLists"),
        N(id, "Id"),
        N(name, "Name"),
        N(sortOrder, "SortOrder"));
    return info;
}

const j::RecordInfo& PostAuditParamsRemote::jsonRecord() {
    using T = PostAuditParamsRemote;
    // A new audit's id of 0 is not null, so it goes out as "Id":0, whereas an unset id leaves the
    // key out. Only `status` is registered with a null default.
    static const auto info = j::record<T>(BODY,
        N(id, "Id"),
        N(storeId, "StoreId"),
        N(templateTypeId, "TemplateTypeId"),
        N(startDate, "StartDate"),
        N(finishDate, "FinishDate"),
        N(sendEmails, "SendEmails"),
        N(emails, "Emails"),
        j::nullableDefaultNull(&T::status, "status", "Status"),
        N(areas, "Areas"),
        N(language, "Language"));
    return info;
}

#undef N
#undef ITEM
#undef BODY

}  // namespace qorsdk::remote
