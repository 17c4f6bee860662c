// Field tables of the record variants of the work-order list selectors (equality, hash and
// text form; the selectors have no JSON form).
#include "qorsdk/api/workorder/WeatherTypeIdsParams.h"
#include "qorsdk/api/workorder/WeatherTypesParams.h"
#include "qorsdk/api/workorder/WorkOrderCategoriesParams.h"
#include "qorsdk/api/workorder/WorkOrderDatesParams.h"
#include "qorsdk/api/workorder/WorkOrderIdsParams.h"
#include "qorsdk/api/workorder/WorkOrderInvoicedStatusParams.h"
#include "qorsdk/api/workorder/WorkOrderLocationsParams.h"
#include "qorsdk/api/workorder/WorkOrderNotToExceedAmount.h"
#include "qorsdk/api/workorder/WorkOrderNumbersParams.h"
#include "qorsdk/api/workorder/WorkOrderPrioritiesParams.h"
#include "qorsdk/api/workorder/WorkOrderProvidersParams.h"
#include "qorsdk/api/workorder/WorkOrderPurchaseNumbersParams.h"
#include "qorsdk/api/workorder/WorkOrderStatusesParams.h"
#include "qorsdk/api/workorder/WorkOrderTradesParams.h"
#include "qorsdk/api/workorder/WorkOrdersPagination.h"

namespace qorsdk {

namespace j = json;

// Supplies the field tables behind the selector variants that hold data. A selector's table is
// created on the first jsonRecord() call and shared afterwards, and it lists the members that make
// up the selector's content, so a new member has to be added here as well as in the type. The
// package text ends with a dot and is joined to the record name as an adjacent literal, which is
// why no operator stands between them.
#define QORSDK_PACKAGE "com.velmora.qorsdk.api.features.workorder.model.params."
// Expects the alias T in the calling function. F(titles) in the first table becomes
// j::plain(&WorkOrderCategoriesParamsCategories::titles, "titles").
#define F(member) j::plain(&T::member, #member)

// The C++ type is flat, but the record name splits it into selector and variant:
// WorkOrderCategoriesParamsCategories is registered as "WorkOrderCategoriesParams.Categories". The
// split is typed by hand and must be kept when a variant is added.
const j::RecordInfo& WorkOrderCategoriesParamsCategories::jsonRecord() {
    using T = WorkOrderCategoriesParamsCategories;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderCategoriesParams.Categories", F(titles));
    return info;
}

// isAllowNull belongs to the table along with both ends of the range, so two selectors with the
// same dates but different flags have different content.
const j::RecordInfo& WorkOrderDatesParamsDate::jsonRecord() {
    using T = WorkOrderDatesParamsDate;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderDatesParams.Date",
                                          F(dateFrom), F(dateTo), F(isAllowNull));
    return info;
}

const j::RecordInfo& WorkOrderIdsParamsIds::jsonRecord() {
    using T = WorkOrderIdsParamsIds;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderIdsParams.Ids", F(ids));
    return info;
}

// locationIds and storeIds are two lists in one selector, kept apart by field name.
const j::RecordInfo& WorkOrderLocationsParamsLocations::jsonRecord() {
    using T = WorkOrderLocationsParamsLocations;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderLocationsParams.Locations",
                                          F(locationIds), F(storeIds));
    return info;
}

// The range ends are named valueFrom and valueTo. Their order is not checked here.
const j::RecordInfo& WorkOrderNotToExceedAmountData::jsonRecord() {
    using T = WorkOrderNotToExceedAmountData;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderNotToExceedAmount.Data", F(valueFrom), F(valueTo));
    return info;
}

// The field is called titles although the selector is about numbers; the purchase-number selector
// does the same.
const j::RecordInfo& WorkOrderNumbersParamsWorkOrderNumbers::jsonRecord() {
    using T = WorkOrderNumbersParamsWorkOrderNumbers;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderNumbersParams.WorkOrderNumbers", F(titles));
    return info;
}

const j::RecordInfo& WorkOrderPrioritiesParamsPriorities::jsonRecord() {
    using T = WorkOrderPrioritiesParamsPriorities;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderPrioritiesParams.Priorities", F(titles));
    return info;
}

// Has the same single field ids as WorkOrderIdsParamsIds, so only the record name tells the two
// tables apart.
const j::RecordInfo& WorkOrderProvidersParamsProviders::jsonRecord() {
    using T = WorkOrderProvidersParamsProviders;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderProvidersParams.Providers", F(ids));
    return info;
}

const j::RecordInfo& WorkOrderPurchaseNumbersParamsPurchaseNumbers::jsonRecord() {
    using T = WorkOrderPurchaseNumbersParamsPurchaseNumbers;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderPurchaseNumbersParams.PurchaseNumbers", F(titles));
    return info;
}

// Categories, numbers, priorities, purchase numbers and statuses all consist of a single titles
// field. Copying one of these functions means changing the return scope, the alias T and the
// record name together.
const j::RecordInfo& WorkOrderStatusesParamsStatuses::jsonRecord() {
    using T = WorkOrderStatusesParamsStatuses;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderStatusesParams.Statuses", F(titles));
    return info;
}

// The one titles selector with a second field: the same titles with and without
// isUseFullTextSearch are different selections.
const j::RecordInfo& WorkOrderTradesParamsTrades::jsonRecord() {
    using T = WorkOrderTradesParamsTrades;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderTradesParams.Trades",
                                          F(titles), F(isUseFullTextSearch));
    return info;
}

// Selects by weatherTypeIds, while the next selector holds weatherTypes; they are separate types
// with separate tables.
const j::RecordInfo& WeatherTypeIdsParamsWeatherTypeIds::jsonRecord() {
    using T = WeatherTypeIdsParamsWeatherTypeIds;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WeatherTypeIdsParams.WeatherTypeIds", F(weatherTypeIds));
    return info;
}

const j::RecordInfo& WeatherTypesParamsWeatherTypes::jsonRecord() {
    using T = WeatherTypesParamsWeatherTypes;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WeatherTypesParams.WeatherTypes", F(weatherTypes));
    return info;
}

const j::RecordInfo& WorkOrderInvoicedStatusParamsInvoiced::jsonRecord() {
    using T = WorkOrderInvoicedStatusParamsInvoiced;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderInvoicedStatusParams.Invoiced", F(isInvoiced));
    return info;
}

// Holds startPage and pageSize as given; neither a first page number nor a size limit is applied
// here.
const j::RecordInfo& WorkOrdersPaginationPagination::jsonRecord() {
    using T = WorkOrdersPaginationPagination;
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrdersPagination.Pagination",
                                          F(startPage), F(pageSize));
    return info;
}

#undef F
#undef QORSDK_PACKAGE

}  // namespace qorsdk
