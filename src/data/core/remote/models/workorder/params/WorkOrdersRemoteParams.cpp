// Field tables of the work-order list search body and its criteria. The criteria's fields are
// nullable without a default: absent reads as null under the HTTP client's settings.
#include "data/core/remote/models/workorder/params/WorkOrdersRemoteParams.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;
using P = WorkOrdersRemoteParams;

// A macro, because adjacent string literals are joined at compile time: QORSDK_PACKAGE ".CallDate"
// becomes one literal ending in "WorkOrdersRemoteParams.CallDate", which a named pointer constant
// could not do. Used bare, it names the body record itself.
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.workorder.params.WorkOrdersRemoteParams"

namespace {

// The tables of the kinds that share a layout.
template <class T>
const j::RecordInfo& dateTable(const char* serialName) {
    // Each `T` gets its own static, so the two date criteria have separate tables in spite of
    // their equal layout. `serialName` counts only on the first call for a given `T`; a different
    // name passed later for the same type would have no effect.
    static const auto info = j::record<T>(serialName,
                                          j::nullable(&T::dateFrom, "dateFrom", "DateFrom"),
                                          j::nullable(&T::dateTo, "dateTo", "DateTo"),
                                          j::nullable(&T::isAllowNull, "isAllowNull", "AllowNull"));
    return info;
}

// Fits a record with a single `value` member whatever that member's type is: the text lists, the
// id lists and the optional bool of `IsInvoiced` all use it.
template <class T>
const j::RecordInfo& valueTable(const char* serialName) {
    static const auto info = j::record<T>(serialName, j::nullable(&T::value, "value", "Value"));
    return info;
}

}  // namespace

// The type argument and the name suffix are written separately and nothing checks that they agree,
// so change both together.
const j::RecordInfo& P::CallDate::jsonRecord() { return dateTable<CallDate>(QORSDK_PACKAGE ".CallDate"); }
const j::RecordInfo& P::ScheduleDate::jsonRecord() { return dateTable<ScheduleDate>(QORSDK_PACKAGE ".ScheduleDate"); }

// The bounds are independent: `valueFrom` 100 with a null `valueTo` writes {"ValueFrom":100}.
// Nothing here checks that the lower bound is not above the upper one.
const j::RecordInfo& P::NotToExceedAmount::jsonRecord() {
    using T = NotToExceedAmount;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".NotToExceedAmount",
                                          j::nullable(&T::valueFrom, "valueFrom", "ValueFrom"),
                                          j::nullable(&T::valueTo, "valueTo", "ValueTo"));
    return info;
}

const j::RecordInfo& P::Categories::jsonRecord() { return valueTable<Categories>(QORSDK_PACKAGE ".Categories"); }
const j::RecordInfo& P::Priorities::jsonRecord() { return valueTable<Priorities>(QORSDK_PACKAGE ".Priorities"); }
const j::RecordInfo& P::PurchaseOrderNumbers::jsonRecord() {
    return valueTable<PurchaseOrderNumbers>(QORSDK_PACKAGE ".PurchaseOrderNumbers");
}
const j::RecordInfo& P::WorkOrderNumbers::jsonRecord() {
    return valueTable<WorkOrderNumbers>(QORSDK_PACKAGE ".WorkOrderNumbers");
}
const j::RecordInfo& P::WeatherType::jsonRecord() { return valueTable<WeatherType>(QORSDK_PACKAGE ".WeatherType"); }
const j::RecordInfo& P::ProviderIds::jsonRecord() { return valueTable<ProviderIds>(QORSDK_PACKAGE ".ProviderIds"); }
const j::RecordInfo& P::WorkOrderIds::jsonRecord() { return valueTable<WorkOrderIds>(QORSDK_PACKAGE ".WorkOrderIds"); }
// The name passed here belongs to the record type; the key "WeatherTypeIds" is set separately in
// the body's table, so changing one does not change the other.
const j::RecordInfo& P::WeatherTypeId::jsonRecord() {
    return valueTable<WeatherTypeId>(QORSDK_PACKAGE ".WeatherTypeId");
}
// The value is a bool, not a list: false is a filter of its own and is written as {"Value":false},
// while null writes an empty object.
const j::RecordInfo& P::IsInvoiced::jsonRecord() { return valueTable<IsInvoiced>(QORSDK_PACKAGE ".IsInvoiced"); }

// Either list may be used alone: `locationIds` of 5 and null with a null `storeIds` writes
// {"LocationIds":[5,null]}.
const j::RecordInfo& P::Locations::jsonRecord() {
    using T = Locations;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".Locations",
                                          j::nullable(&T::locationIds, "locationIds", "LocationIds"),
                                          j::nullable(&T::storeIds, "storeIds", "StoreIds"));
    return info;
}

// Describes one entry, not the whole criterion: the body holds a list of these, so two statuses
// make two objects. Unlike in the other criteria, both fields default to null.
const j::RecordInfo& P::WorkOrderStatuses::jsonRecord() {
    using T = WorkOrderStatuses;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".WorkOrderStatuses",
                                          j::nullableDefaultNull(&T::primary, "primary", "Primary"),
                                          j::nullableDefaultNull(&T::extended, "extended", "Extended"));
    return info;
}

const j::RecordInfo& P::Trades::jsonRecord() {
    using T = Trades;
    static const auto info = j::record<T>(QORSDK_PACKAGE ".Trades",
                                          j::nullable(&T::useFullTextSearch, "useFullTextSearch", "UseFullTextSearch"),
                                          j::nullable(&T::value, "value", "Value"));
    return info;
}

// A criterion left null adds no key, so an untouched object writes {}. With only `isInvoiced` set,
// to a `value` of false, the body is {"IsInvoiced":{"Value":false}}.
const j::RecordInfo& P::jsonRecord() {
    using T = WorkOrdersRemoteParams;
    // The order of these entries is the order of the keys in the body, so moving one changes the
    // text that is sent.
    static const auto info =
        j::record<T>(QORSDK_PACKAGE,
                     j::nullableDefaultNull(&T::callDate, "callDate", "CallDate"),
                     j::nullableDefaultNull(&T::categories, "categories", "Categories"),
                     j::nullableDefaultNull(&T::locations, "locations", "Locations"),
                     j::nullableDefaultNull(&T::notToExceedAmount, "notToExceedAmount", "NotToExceedAmount"),
                     j::nullableDefaultNull(&T::priorities, "priorities", "Priorities"),
                     j::nullableDefaultNull(&T::providerIds, "providerIds", "ProviderIds"),
                     j::nullableDefaultNull(&T::purchaseOrderNumbers, "purchaseOrderNumbers", "PurchaseOrderNumbers"),
                     j::nullableDefaultNull(&T::scheduleDate, "scheduleDate", "ScheduleDate"),
                     j::nullableDefaultNull(&T::workOrderStatuses, "workOrderStatuses", "WorkOrderStatuses"),
                     j::nullableDefaultNull(&T::trades, "trades", "Trades"),
                     j::nullableDefaultNull(&T::workOrderIds, "workOrderIds", "WorkOrderIds"),
                     j::nullableDefaultNull(&T::workOrderNumbers, "workOrderNumbers", "WorkOrderNumbers"),
                     j::nullableDefaultNull(&T::weatherTypeIds, "weatherTypeIds", "WeatherTypeIds"),
                     j::nullableDefaultNull(&T::weatherTypes, "weatherTypes", "WeatherType"),
                     j::nullableDefaultNull(&T::isInvoiced, "isInvoiced", "IsInvoiced"));
    return info;
}

#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote
