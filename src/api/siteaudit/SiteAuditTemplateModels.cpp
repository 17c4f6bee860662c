// Field tables of the public rating, statistic-item, template and work-order-template models,
// and the members of the work order that failed to load, which carries its failure.
#include "data/model/siteaudit/SharedFieldTables.h"
#include "qorsdk/api/siteaudit/AuditCheckItemTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplate.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplateParams.h"
#include "qorsdk/api/siteaudit/AuditCheckListTemplateWithSortOrderParams.h"
#include "qorsdk/api/siteaudit/AuditInfoTemplate.h"
#include "qorsdk/api/siteaudit/ExistedWorkOrder.h"
#include "qorsdk/api/siteaudit/RatingValue.h"
#include "qorsdk/api/siteaudit/StatisticItemComponents.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// Builds the field tables that describe the site-audit models to the json layer, and gives the
// not-uploaded work order its equality, hash and text by hand. A jsonRecord() call creates its
// table in a function-local static on the first call, which C++ makes thread-safe, and later calls
// return a reference to the same object, valid until program exit. Fields are listed here through
// F or come from the shared helpers in sa. F needs a local alias T and turns the member's name
// into the field's name, so renaming a C++ member also renames its field.
#define F(member) j::plain(&T::member, #member)
// Joins the package prefix and Name as adjacent string literals, so Name must itself be a literal;
// a variable or a std::string would not compile.
#define MODEL(Name) "com.velmora.qorsdk.api.features.siteaudit.model." Name

// F(number) expands here to j::plain(&RatingValueNumeric::number, "number"). The record name is
// written by hand with a dot, "RatingValue.Numeric", so it does not follow a rename of the flat
// C++ type.
const j::RecordInfo& RatingValueNumeric::jsonRecord() {
    using T = RatingValueNumeric;
    static const auto info = j::record<T>(MODEL("RatingValue.Numeric"), F(number));
    return info;
}

const j::RecordInfo& RatingValuePercentage::jsonRecord() {
    using T = RatingValuePercentage;
    static const auto info = j::record<T>(MODEL("RatingValue.Percentage"), F(percent));
    return info;
}

// The field list comes from the shared template, instantiated for this type; only the record name
// is chosen here. A change to that template reaches every other type it is instantiated with.
const j::RecordInfo& StatisticItemComponents::jsonRecord() {
    using T = StatisticItemComponents;
    static const auto info = sa::statisticItemComponentsFields<T>(MODEL("StatisticItemComponents"));
    return info;
}

const j::RecordInfo& StatisticItemWorkOrder::jsonRecord() {
    using T = StatisticItemWorkOrder;
    static const auto info = sa::statisticItemWorkOrderFields<T>(MODEL("StatisticItemWorkOrder"));
    return info;
}

const j::RecordInfo& StatisticItemComment::jsonRecord() {
    using T = StatisticItemComment;
    static const auto info = sa::statisticItemCommentFields<T>(MODEL("StatisticItemComment"));
    return info;
}

const j::RecordInfo& StatisticItemQuantity::jsonRecord() {
    using T = StatisticItemQuantity;
    static const auto info = sa::statisticItemQuantityFields<T>(MODEL("StatisticItemQuantity"));
    return info;
}

// Unlike the other statistic items, this one lists its fields in place, so a new member needs its
// own F entry here.
const j::RecordInfo& StatisticItemAttachment::jsonRecord() {
    using T = StatisticItemAttachment;
    static const auto info =
        j::record<T>(MODEL("StatisticItemAttachment"), F(id), F(serverId), F(url), F(mimeType), F(fileName));
    return info;
}

const j::RecordInfo& AuditInfoTemplate::jsonRecord() {
    using T = AuditInfoTemplate;
    static const auto info = j::record<T>(MODEL("AuditInfoTemplate"), F(id), F(name));
    return info;
}

const j::RecordInfo& AuditCheckListTemplate::jsonRecord() {
    using T = AuditCheckListTemplate;
    static const auto info = sa::auditCheckListTemplateFields<T>(MODEL("AuditCheckListTemplate"));
    return info;
}

const j::RecordInfo& AuditCheckItemTemplate::jsonRecord() {
    using T = AuditCheckItemTemplate;
    static const auto info = sa::auditCheckItemTemplateFields<T>(MODEL("AuditCheckItemTemplate"));
    return info;
}

const j::RecordInfo& AuditCheckListTemplateParams::jsonRecord() {
    using T = AuditCheckListTemplateParams;
    static const auto info = j::record<T>(MODEL("AuditCheckListTemplateParams"),
        F(auditInfoTemplateId),
        F(checkListTemplateId),
        F(auditAreaId),
        F(auditCheckListName));
    return info;
}

// Overlaps with AuditCheckListTemplateParams in checkListTemplateId and auditCheckListName, but
// carries sortOrder and isCustom in place of the audit template and area ids. The two lists are
// separate and have to be edited separately.
const j::RecordInfo& AuditCheckListTemplateWithSortOrderParams::jsonRecord() {
    using T = AuditCheckListTemplateWithSortOrderParams;
    static const auto info = j::record<T>(MODEL("AuditCheckListTemplateWithSortOrderParams"),
        F(checkListTemplateId),
        F(auditCheckListName),
        F(sortOrder),
        F(isCustom));
    return info;
}

// The shared helper takes further fields after the record name; id is handed in that way, so it
// belongs to this type's call and not to the helper's fixed arguments.
const j::RecordInfo& WorkOrderTemplate::jsonRecord() {
    using T = WorkOrderTemplate;
    static const auto info = sa::workOrderTemplateFields<T>(MODEL("WorkOrderTemplate"), F(id));
    return info;
}

const j::RecordInfo& WorkOrderTemplate::ContractInfo::jsonRecord() {
    using T = WorkOrderTemplate::ContractInfo;
    static const auto info = sa::contractInfoFields<T>(MODEL("WorkOrderTemplate.ContractInfo"));
    return info;
}

const j::RecordInfo& WorkOrderTemplate::AdditionalField::jsonRecord() {
    using T = WorkOrderTemplate::AdditionalField;
    static const auto info = j::record<T>(MODEL("WorkOrderTemplate.AdditionalField"), F(name), F(value));
    return info;
}

const j::RecordInfo& WorkOrderTemplate::IssueRequestInfo::jsonRecord() {
    using T = WorkOrderTemplate::IssueRequestInfo;
    static const auto info = sa::issueRequestInfoFields<T>(MODEL("WorkOrderTemplate.IssueRequestInfo"));
    return info;
}

const j::RecordInfo& WorkOrderTemplate::Status::jsonRecord() {
    using T = WorkOrderTemplate::Status;
    static const auto info = j::record<T>(MODEL("WorkOrderTemplate.Status"), F(primary), F(extended));
    return info;
}

// The label field is title here, while AdditionalField above uses name for its own; the two value
// pairs are not interchangeable by field name.
const j::RecordInfo& WorkOrderTemplate::AdditionalApprovalCode::jsonRecord() {
    using T = WorkOrderTemplate::AdditionalApprovalCode;
    static const auto info = j::record<T>(MODEL("WorkOrderTemplate.AdditionalApprovalCode"), F(title), F(value));
    return info;
}

const j::RecordInfo& WorkOrderAttachmentInfo::jsonRecord() {
    using T = WorkOrderAttachmentInfo;
    static const auto info = sa::workOrderAttachmentInfoFields<T>(MODEL("WorkOrderAttachmentInfo"));
    return info;
}

// The uploaded variant is described wholly by a table. Its sibling below holds a failure instead
// of these details and has no table in this file, hence the handwritten members.
const j::RecordInfo& ExistedWorkOrderUploaded::jsonRecord() {
    using T = ExistedWorkOrderUploaded;
    static const auto info = j::record<T>(MODEL("ExistedWorkOrder.Uploaded"),
        F(serverId),
        F(checkItemId),
        F(priority),
        F(trade),
        F(scheduledDate),
        F(description),
        F(category),
        F(problemCode),
        F(tradeId),
        F(attachments));
    return info;
}

// The failure is compared through failuresEqual rather than ==. The cheap id comparisons come
// first, and && skips the failure when either id differs.
bool operator==(const ExistedWorkOrderNotUploaded& a, const ExistedWorkOrderNotUploaded& b) noexcept {
    return a.serverId == b.serverId && a.checkItemId == b.checkItemId && failuresEqual(a.throwable, b.throwable);
}

// Folds in the same three fields that operator== compares, which keeps equal values on equal
// hashes. A field added to one function must be added to the other.
std::int32_t ExistedWorkOrderNotUploaded::hashCode() const noexcept {
    return hashStep(hashStep(serverId, hashText(checkItemId)), failureHash(throwable));
}

// With serverId 7 and checkItemId "a1" the text starts "NotUploaded(serverId=7, checkItemId=a1,
// throwable=" and ends with the described failure and a closing bracket. std::to_string yields the
// std::string that the remaining + operators build on.
std::string ExistedWorkOrderNotUploaded::toString() const {
    return "NotUploaded(serverId=" + std::to_string(serverId) + ", checkItemId=" + checkItemId +
           ", throwable=" + describeFailure(throwable) + ")";
}

}  // namespace qorsdk

#undef F
#undef MODEL
