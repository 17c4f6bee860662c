/*
 * Translates the host's filter selectors into the optional criteria of the search body, and the
 * paging choice into a number pair. Each selector is asked for its restricting alternative; when
 * it holds another one, the criterion stays unset. The small helpers wrap list elements and date
 * bounds in optionals, as the body's types expect. Paging is mapped by a separate method and is
 * not part of the body.
 */
#include "data/mapper/workorder/WorkOrdersParamsMapper.h"

#include <string>
#include <vector>

#include "tools/TextBlank.h"

namespace qorsdk {

using Params = remote::WorkOrdersRemoteParams;

namespace {

// The range constructor wraps each string in an optional, so no element is ever absent, and an
// empty string stays an element.
Params::TextList texts(const std::vector<std::string>& values) {
    return std::vector<std::optional<std::string>>(values.begin(), values.end());
}

Params::IdList ids(const std::vector<std::int32_t>& values) {
    return std::vector<std::optional<std::int32_t>>(values.begin(), values.end());
}

// Only the decision looks at white space; a text that is kept is returned untrimmed.
std::optional<std::string> unlessBlank(const std::string& text) {
    if (isBlank(text)) return std::nullopt;
    return text;
}

// The call-date and schedule-date criteria share their layout.
template <class Criterion>
std::optional<Criterion> dates(const WorkOrderDatesParams& selector) {
    // Null when the selector does not restrict by date. When it does, a criterion results even if
    // both bounds are blank, so `isAllowNull` still gets through.
    const auto* date = selector.getIf<WorkOrderDatesParams::Date>();
    if (date == nullptr) return std::nullopt;
    return Criterion{.dateFrom = unlessBlank(date->dateFrom),
                     .dateTo = unlessBlank(date->dateTo),
                     .isAllowNull = date->isAllowNull};
}

}  // namespace

Params WorkOrdersParamsMapper::map(const WorkOrdersFilters& filters) const {
    Params params;

    // Two selectors feed one list. Each title becomes an entry of its own with just one side set:
    // primary "OPEN" and extended "WAITING" give two entries, not one combined entry.
    std::vector<Params::WorkOrderStatuses> statuses;
    if (const auto* primary = filters.statuses.getIf<WorkOrderStatusesParams::Statuses>())
        for (const std::string& title : primary->titles) statuses.push_back({.primary = title});
    if (const auto* extended = filters.extendedStatuses.getIf<WorkOrderStatusesParams::Statuses>())
        for (const std::string& title : extended->titles) statuses.push_back({.extended = title});
    // Assigned without a condition, so the list is present even when it is empty, unlike the
    // criteria below.
    params.workOrderStatuses = std::move(statuses);

    params.callDate = dates<Params::CallDate>(filters.callDate);
    params.scheduleDate = dates<Params::ScheduleDate>(filters.scheduleDate);
    // The test is on the selector's alternative, not on the list's size: a selector with no ids
    // still sets a criterion, which holds an empty list.
    if (const auto* s = filters.workOrderIds.getIf<WorkOrderIdsParams::Ids>())
        params.workOrderIds = Params::WorkOrderIds{.value = ids(s->ids)};
    if (const auto* s = filters.locations.getIf<WorkOrderLocationsParams::Locations>())
        params.locations = Params::Locations{.locationIds = ids(s->locationIds), .storeIds = texts(s->storeIds)};
    if (const auto* s = filters.trades.getIf<WorkOrderTradesParams::Trades>())
        params.trades = Params::Trades{.useFullTextSearch = s->isUseFullTextSearch, .value = texts(s->titles)};
    if (const auto* s = filters.providers.getIf<WorkOrderProvidersParams::Providers>())
        params.providerIds = Params::ProviderIds{.value = ids(s->ids)};
    if (const auto* s = filters.priorities.getIf<WorkOrderPrioritiesParams::Priorities>())
        params.priorities = Params::Priorities{.value = texts(s->titles)};
    if (const auto* s = filters.categories.getIf<WorkOrderCategoriesParams::Categories>())
        params.categories = Params::Categories{.value = texts(s->titles)};
    if (const auto* s = filters.workOrderNumbers.getIf<WorkOrderNumbersParams::WorkOrderNumbers>())
        params.workOrderNumbers = Params::WorkOrderNumbers{.value = texts(s->titles)};
    if (const auto* s = filters.purchase.getIf<WorkOrderPurchaseNumbersParams::PurchaseNumbers>())
        params.purchaseOrderNumbers = Params::PurchaseOrderNumbers{.value = texts(s->titles)};
    if (const auto* s = filters.notToExceedAmount.getIf<WorkOrderNotToExceedAmount::Data>())
        params.notToExceedAmount = Params::NotToExceedAmount{.valueFrom = s->valueFrom, .valueTo = s->valueTo};
    if (const auto* s = filters.weatherTypeIds.getIf<WeatherTypeIdsParams::WeatherTypeIds>())
        params.weatherTypeIds = Params::WeatherTypeId{.value = ids(s->weatherTypeIds)};
    if (const auto* s = filters.weatherTypes.getIf<WeatherTypesParams::WeatherTypes>())
        params.weatherTypes = Params::WeatherType{.value = texts(s->weatherTypes)};
    // The criterion's presence is separate from its value, so a selector holding false sends false
    // rather than nothing.
    if (const auto* s = filters.isInvoiced.getIf<WorkOrderInvoicedStatusParams::Invoiced>())
        params.isInvoiced = Params::IsInvoiced{.value = s->isInvoiced};
    return params;
}

std::optional<std::pair<std::int32_t, std::int32_t>> WorkOrdersParamsMapper::mapPagination(
    const WorkOrdersPagination& pagination) const {
    // The first page with 100 entries. The host's own pair below gets no range check, so (0, 500)
    // would pass through as it is.
    if (pagination.is<WorkOrdersPagination::DefaultForLargeData>()) return std::pair<std::int32_t, std::int32_t>(1, 100);
    if (const auto* page = pagination.getIf<WorkOrdersPagination::Pagination>())
        return std::pair<std::int32_t, std::int32_t>(page->startPage, page->pageSize);
    return std::nullopt;
}

}  // namespace qorsdk
