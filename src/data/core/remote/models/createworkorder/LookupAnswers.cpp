// Field tables of the answers of the work-order creation lookups: GL code, note addresses,
// trades and approval codes.
#include "data/core/remote/models/createworkorder/ApprovalCodesRemote.h"
#include "data/core/remote/models/createworkorder/GlCodeRemote.h"
#include "data/core/remote/models/createworkorder/NoteAddressRemote.h"
#include "data/core/remote/models/createworkorder/TradesRemote.h"

namespace qorsdk::remote {

namespace j = json;
// Puts the common prefix before a record name by joining adjacent literals, so the argument must
// itself be a string literal: ANSWER("TradesRemote") ends in "createworkorder.TradesRemote". The
// macro is undefined again at the end of the file.
#define ANSWER(Name) "com.velmora.qorsdk.data.core.remote.models.response.createworkorder." Name

// As in the other functions here, the table is a local static, built once on the first call and
// returned by reference.
const j::RecordInfo& GlCodeRemote::jsonRecord() {
    using T = GlCodeRemote;
    // An absent "GlCode" reads as null, so having no code is a normal result and not a failed
    // read.
    static const auto info = j::record<T>(ANSWER("GlCodeRemote"), j::nullableDefaultNull(&T::glCode, "glCode", "GlCode"));
    return info;
}

// Describes one element of the two address lists.
const j::RecordInfo& NoteAddressRemote::NoteEmail::jsonRecord() {
    using T = NoteAddressRemote::NoteEmail;
    // The last two keys end in two capitals, "IsAC" and "IsFM", so they can't be derived from
    // `isAc` and `isFm` by raising the first letter.
    static const auto info = j::record<T>(ANSWER("NoteAddressRemote.NoteEmail"),
                                          j::nullable(&T::id, "id", "Id"),
                                          j::required(&T::email, "email", "Email"),
                                          j::nullable(&T::name, "name", "Name"),
                                          j::required(&T::isDeletable, "isDeletable", "IsDeletable"),
                                          j::required(&T::isAc, "isAc", "IsAC"),
                                          j::required(&T::isFm, "isFm", "IsFM"));
    return info;
}

// Both lists share the element type described above.
const j::RecordInfo& NoteAddressRemote::jsonRecord() {
    using T = NoteAddressRemote;
    // Both arrays must be present; a list with no addresses has to arrive as [] and not be left
    // out.
    static const auto info = j::record<T>(ANSWER("NoteAddressRemote"),
                                          j::required(&T::primaryEmails, "primaryEmails", "PrimaryEmails"),
                                          j::required(&T::notesEmails, "notesEmails", "NotesEmails"));
    return info;
}

// Describes the answer that holds the trade map.
const j::RecordInfo& TradesRemote::jsonRecord() {
    using T = TradesRemote;
    // The object's member names become integer keys: {"Trades":{"12":"Plumbing"}} gives one entry,
    // 12 to "Plumbing".
    static const auto info = j::record<T>(ANSWER("TradesRemote"), j::required(&T::trades, "trades", "Trades"));
    return info;
}

// Describes one element of an approval code's "Options" array.
const j::RecordInfo& ApprovalCodesRemote::Option::jsonRecord() {
    using T = ApprovalCodesRemote::Option;
    // All three entries are nullable, so even an empty object reads as an option; users of it must
    // check `id` and `optionValue` before relying on them.
    static const auto info =
        j::record<T>(ANSWER("ApprovalCodesRemote.Option"),
                     j::nullable(&T::additionalApprovalCodeId, "additionalApprovalCodeId", "AdditionalApprovalCodeId"),
                     j::nullable(&T::id, "id", "Id"),
                     j::nullable(&T::optionValue, "optionValue", "OptionValue"));
    return info;
}

// Describes one element of "ApprovalCodes".
const j::RecordInfo& ApprovalCodesRemote::ApprovalCode::jsonRecord() {
    using T = ApprovalCodesRemote::ApprovalCode;
    // Only "Id" and "Name" are required, and an element without either fails to read. `options`
    // may be null as well as empty, so check it before looping, even when `valueFormat` is 1.
    static const auto info =
        j::record<T>(ANSWER("ApprovalCodesRemote.ApprovalCode"),
                     j::required(&T::id, "id", "Id"),
                     j::nullable(&T::category, "category", "Category"),
                     j::nullable(&T::categoryId, "categoryId", "CategoryId"),
                     j::nullable(&T::code, "code", "Code"),
                     j::nullable(&T::defaultOption, "defaultOption", "DefaultOption"),
                     j::nullable(&T::defaultOptionId, "defaultOptionId", "DefaultOptionId"),
                     j::nullable(&T::editableAtLineItemLevel, "editableAtLineItemLevel", "EditableAtLineItemLevel"),
                     j::nullable(&T::isEnabled, "isEnabled", "IsEnabled"),
                     j::nullable(&T::locationId, "locationId", "LocationId"),
                     j::nullable(&T::locationName, "locationName", "LocationName"),
                     j::nullable(&T::locationStoreId, "locationStoreId", "LocationStoreId"),
                     j::required(&T::name, "name", "Name"),
                     j::nullable(&T::options, "options", "Options"),
                     j::nullable(&T::orderNumber, "orderNumber", "OrderNumber"),
                     j::nullable(&T::subscriberId, "subscriberId", "SubscriberId"),
                     j::nullable(&T::valueFormat, "valueFormat", "ValueFormat"));
    return info;
}

// Describes the outer answer, which can carry codes, an error or both.
const j::RecordInfo& ApprovalCodesRemote::jsonRecord() {
    using T = ApprovalCodesRemote;
    // Nothing is required here, so an answer such as {"ErrorCode":5} reads successfully with
    // `approvalCodes` null. A successful read is therefore no proof of a usable list; look at
    // `errorCode` too.
    static const auto info = j::record<T>(ANSWER("ApprovalCodesRemote"),
                                          j::nullable(&T::approvalCodes, "approvalCodes", "ApprovalCodes"),
                                          j::nullable(&T::errorCode, "errorCode", "ErrorCode"),
                                          j::nullable(&T::message, "message", "Message"));
    return info;
}

#undef ANSWER

}  // namespace qorsdk::remote
