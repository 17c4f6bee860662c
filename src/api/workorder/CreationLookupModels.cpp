// Field tables of the public answers of the work-order creation lookups and of the proposals.
#include "qorsdk/api/workorder/ApprovalCodes.h"
#include "qorsdk/api/workorder/NoteEmail.h"
#include "qorsdk/api/workorder/Proposal.h"

namespace qorsdk {

namespace j = json;
// Describes the lookup and proposal records to the json layer, one table per type. The tables are
// independent statics, each built on the first call of its jsonRecord() and shared by reference
// afterwards. F relies on the alias T declared in the same function and uses the member's spelling
// as the field name.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.workorder.model." Name

const j::RecordInfo& ApprovalCodes::Option::jsonRecord() {
    using T = ApprovalCodes::Option;
    static const auto info = j::record<T>(MODEL("ApprovalCodes.Option"), F(id), F(additionalApprovalCodeId), F(optionValue));
    return info;
}

// defaultOption and defaultOptionId are separate fields, as are category and categoryId; nothing
// here derives one from the other.
const j::RecordInfo& ApprovalCodes::ApprovalCode::jsonRecord() {
    using T = ApprovalCodes::ApprovalCode;
    static const auto info = j::record<T>(MODEL("ApprovalCodes.ApprovalCode"),
        F(id),
        F(category),
        F(categoryId),
        F(code),
        F(defaultOption),
        F(defaultOptionId),
        F(editableAtLineItemLevel),
        F(isEnabled),
        F(locationId),
        F(locationName),
        F(locationStoreId),
        F(name),
        F(options),
        F(orderNumber),
        F(subscriberId),
        F(type));
    return info;
}

// errorCode and message sit beside approvalCodes in the same record, so an answer can carry an
// error text as well as a list.
const j::RecordInfo& ApprovalCodes::jsonRecord() {
    using T = ApprovalCodes;
    static const auto info = j::record<T>(MODEL("ApprovalCodes"), F(approvalCodes), F(errorCode), F(message));
    return info;
}

const j::RecordInfo& NoteEmail::jsonRecord() {
    using T = NoteEmail;
    static const auto info =
        j::record<T>(MODEL("NoteEmail"), F(id), F(email), F(name), F(isDeletable), F(isAc), F(isFm));
    return info;
}

const j::RecordInfo& Proposal::jsonRecord() {
    using T = Proposal;
    static const auto info =
        j::record<T>(MODEL("Proposal"), F(id), F(proposalNumber), F(createdDate), F(status), F(workOrderId));
    return info;
}

#undef MODEL
#undef F

}  // namespace qorsdk
