/*
 * Defines the field tables that drive reading, writing, comparing and printing of the test
 * records. Each table is a function-local static, built on the first call and returned by
 * reference afterwards. The order of its entries is the order of fields in JSON output, text form,
 * hash and lists of missing fields, so moving an entry breaks expected texts.
 */
#include "TestRecords.h"

namespace qorsdk::test {

namespace j = qorsdk::json;

const j::RecordInfo& OrderRemote::Nte::jsonRecord() {
    using T = OrderRemote::Nte;
    // The text form uses the last part of the serial name, here Nte.
    static const auto info = j::record<T>("com.example.OrderRemote.Nte",
                                          j::nullableDefaultNull(&T::currencyId, "currencyId", "CurrencyId"),
                                          j::nullableDefaultNull(&T::price, "price", "Price"));
    return info;
}

const j::RecordInfo& OrderRemote::jsonRecord() {
    using T = OrderRemote;
    // The id is required although its member starts at 0, so a missing Id fails instead of reading
    // as 0.
    static const auto info = j::record<T>("com.example.OrderRemote",
                                          j::nullableDefaultNull(&T::assignee, "assignee", "Assignee"),
                                          j::required(&T::id, "id", "Id"),
                                          j::nullableDefaultNull(&T::nte, "nte", "Nte"),
                                          j::nullableDefaultNull(&T::workOrderNumber, "workOrderNumber", "WorkOrderNumber"),
                                          j::nullableDefaultNull(&T::isInvoiced, "isInvoiced", "IsInvoiced"));
    return info;
}

const j::RecordInfo& CasesRemote::jsonRecord() {
    using T = CasesRemote;
    // The second name replaces the one in the text form, while errors still show the serial name.
    // No key is given, so the member name serves as key. Defaults such as 7 and 5 come from the
    // member initialisers.
    static const auto info = j::record<T>({"com.example.CasesRemote", "Cases"},
                                          j::required(&T::req, "req"),
                                          j::withDefault(&T::count, "count"),
                                          j::nullable(&T::plainNullable, "plainNullable"),
                                          j::nullableDefaultNull(&T::nullDefault, "nullDefault"),
                                          j::nullableWithDefault(&T::rank, "rank"),
                                          j::withDefault(&T::tags, "tags"),
                                          j::withDefault(&T::longs, "longs"),
                                          j::withDefault(&T::ratios, "ratios"),
                                          j::withDefault(&T::names, "names"),
                                          j::nullableDefaultNull(&T::level, "level"),
                                          j::withDefault(&T::flag, "flag"));
    return info;
}

const j::RecordInfo& AltRemote::jsonRecord() {
    using T = AltRemote;
    // After the member name comes the main key, then the alternatives accepted when reading.
    static const auto info = j::record<T>("com.example.AltRemote",
                                          j::required(&T::code, "code", "code", "Code", "errorCode"),
                                          j::required(&T::message, "message", "message", "title"));
    return info;
}

const j::RecordInfo& PlainData::jsonRecord() {
    using T = PlainData;
    // Plain entries have no JSON key.
    static const auto info = j::record<T>("com.example.PlainData", j::plain(&T::bytes, "bytes"), j::plain(&T::source, "source"));
    return info;
}

}  // namespace qorsdk::test
