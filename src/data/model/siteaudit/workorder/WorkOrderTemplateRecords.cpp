// Field tables of the prepared work order and of the work orders already on the server.
#include "data/model/siteaudit/SharedFieldTables.h"
#include "data/model/siteaudit/workorder/ExistedWorkOrderData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// T must be the alias of the record being described; pointing it at another type with equal member
// names would compile and describe the wrong record.
#define F(member) j::plain(&T::member, #member)
// Joins two adjacent string literals at compile time, so the argument has to be a literal:
// DATA("WorkOrderTemplateData.Status") yields one text ending in
// workorder.WorkOrderTemplateData.Status, while a variable does not compile.
#define DATA(Name) "com.velmora.qorsdk.data.model.siteaudit.workorder." Name

const j::RecordInfo& WorkOrderTemplateData::jsonRecord() {
    using T = WorkOrderTemplateData;
    // Only the three members that stay 0 or empty when the record is built from the public model
    // are passed here; the helper is left to bring in the others.
    static const auto info = sa::workOrderTemplateFields<T>(DATA("WorkOrderTemplateData"), F(id), F(serverId), F(checkItemId));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::ContractInfo::jsonRecord() {
    using T = WorkOrderTemplateData::ContractInfo;
    static const auto info = sa::contractInfoFields<T>(DATA("WorkOrderTemplateData.ContractInfo"));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::AdditionalField::jsonRecord() {
    using T = WorkOrderTemplateData::AdditionalField;
    // One table serves both additionalFields and interactiveTroubleshootingFields, since both are
    // vectors of this type.
    static const auto info = j::record<T>(DATA("WorkOrderTemplateData.AdditionalField"), F(name), F(value));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::IssueRequestInfo::jsonRecord() {
    using T = WorkOrderTemplateData::IssueRequestInfo;
    static const auto info = sa::issueRequestInfoFields<T>(DATA("WorkOrderTemplateData.IssueRequestInfo"));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::Attachment::jsonRecord() {
    using T = WorkOrderTemplateData::Attachment;
    static const auto info = sa::workOrderAttachmentFields<T>(DATA("WorkOrderTemplateData.Attachment"));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::Status::jsonRecord() {
    using T = WorkOrderTemplateData::Status;
    static const auto info = j::record<T>(DATA("WorkOrderTemplateData.Status"), F(primary), F(extended));
    return info;
}

const j::RecordInfo& WorkOrderTemplateData::AdditionalApprovalCode::jsonRecord() {
    using T = WorkOrderTemplateData::AdditionalApprovalCode;
    static const auto info = j::record<T>(DATA("WorkOrderTemplateData.AdditionalApprovalCode"), F(title), F(value));
    return info;
}

const j::RecordInfo& ExistedWorkOrderDataUploaded::jsonRecord() {
    using T = ExistedWorkOrderDataUploaded;
    // The registered name follows the alias ExistedWorkOrderData::Uploaded, not the struct's own
    // name. Both id and serverId are listed; with id left at 0 by the repository, serverId is the
    // one that tells work orders apart.
    static const auto info = j::record<T>(DATA("ExistedWorkOrderData.Uploaded"),
        F(id),
        F(serverId),
        F(checkItemId),
        F(scheduledDate),
        F(priority),
        F(trade),
        F(description),
        F(category),
        F(problemCode),
        F(tradeId),
        F(attachments));
    return info;
}

const j::RecordInfo& ExistedWorkOrderDataNotUploaded::jsonRecord() {
    using T = ExistedWorkOrderDataNotUploaded;
    // These two members are also what ExistedWorkOrderData reads through std::visit, so both
    // alternatives must keep them with identical types or its accessors stop compiling.
    static const auto info = j::record<T>(DATA("ExistedWorkOrderData.NotUploaded"), F(serverId), F(checkItemId));
    return info;
}

}  // namespace qorsdk

#undef F
#undef DATA
