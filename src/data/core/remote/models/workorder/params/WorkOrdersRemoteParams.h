#pragma once
// The JSON body of the work-order list search: one criterion record per key, each left out
// of the body while it is null. Paging and order travel beside the body, never inside it.
//
// Inside a criterion no field has a default: a non-null value is always written (false, 0,
// an empty list), a null one is left out, and a null list element is written as null.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct WorkOrdersRemoteParams {
    using TextList = std::optional<std::vector<std::optional<std::string>>>;
    using IdList = std::optional<std::vector<std::optional<std::int32_t>>>;

    /// A range of call dates; the texts are sent unparsed. "AllowNull" carries `isAllowNull`.
    struct CallDate {
        std::optional<std::string> dateFrom{};
        std::optional<std::string> dateTo{};
        std::optional<bool> isAllowNull{};
        QORSDK_RECORD(CallDate)
    };
    /// A range of scheduled dates; the same layout as `CallDate`, another kind.
    struct ScheduleDate {
        std::optional<std::string> dateFrom{};
        std::optional<std::string> dateTo{};
        std::optional<bool> isAllowNull{};
        QORSDK_RECORD(ScheduleDate)
    };
    /// A range of not-to-exceed amounts, whole numbers.
    struct NotToExceedAmount {
        std::optional<std::int32_t> valueFrom{};
        std::optional<std::int32_t> valueTo{};
        QORSDK_RECORD(NotToExceedAmount)
    };

    // Text-list criteria: "Value" holds the texts in the host's order.
    struct Categories {
        TextList value{};
        QORSDK_RECORD(Categories)
    };
    struct Priorities {
        TextList value{};
        QORSDK_RECORD(Priorities)
    };
    struct PurchaseOrderNumbers {
        TextList value{};
        QORSDK_RECORD(PurchaseOrderNumbers)
    };
    struct WorkOrderNumbers {
        TextList value{};
        QORSDK_RECORD(WorkOrderNumbers)
    };
    /// Weather types by name; the body holds it under "WeatherType".
    struct WeatherType {
        TextList value{};
        QORSDK_RECORD(WeatherType)
    };

    // Id-list criteria: "Value" holds the ids in the host's order.
    struct ProviderIds {
        IdList value{};
        QORSDK_RECORD(ProviderIds)
    };
    struct WorkOrderIds {
        IdList value{};
        QORSDK_RECORD(WorkOrderIds)
    };
    /// Weather types by id; the body holds it under "WeatherTypeIds".
    struct WeatherTypeId {
        IdList value{};
        QORSDK_RECORD(WeatherTypeId)
    };

    /// Invoiced work orders (true) or those not invoiced (false).
    struct IsInvoiced {
        std::optional<bool> value{};
        QORSDK_RECORD(IsInvoiced)
    };

    /// Locations by id and stores by their identifier (a text).
    struct Locations {
        IdList locationIds{};
        TextList storeIds{};
        QORSDK_RECORD(Locations)
    };

    /// One status entry: a primary or an extended status title.
    struct WorkOrderStatuses {
        std::optional<std::string> primary{};
        std::optional<std::string> extended{};
        QORSDK_RECORD(WorkOrderStatuses)
    };

    /// Trade titles; "UseFullTextSearch" asks the service for a full-text match.
    struct Trades {
        std::optional<bool> useFullTextSearch{};
        TextList value{};
        QORSDK_RECORD(Trades)
    };

    // The body, in the order its keys are written (not alphabetical).
    std::optional<CallDate> callDate{};
    std::optional<Categories> categories{};
    std::optional<Locations> locations{};
    std::optional<NotToExceedAmount> notToExceedAmount{};
    std::optional<Priorities> priorities{};
    std::optional<ProviderIds> providerIds{};
    std::optional<PurchaseOrderNumbers> purchaseOrderNumbers{};
    std::optional<ScheduleDate> scheduleDate{};
    std::optional<std::vector<WorkOrderStatuses>> workOrderStatuses{};
    std::optional<Trades> trades{};
    std::optional<WorkOrderIds> workOrderIds{};
    std::optional<WorkOrderNumbers> workOrderNumbers{};
    std::optional<WeatherTypeId> weatherTypeIds{};  // "WeatherTypeIds"
    std::optional<WeatherType> weatherTypes{};      // "WeatherType"
    std::optional<IsInvoiced> isInvoiced{};
    QORSDK_RECORD(WorkOrdersRemoteParams)
};

}  // namespace qorsdk::remote
