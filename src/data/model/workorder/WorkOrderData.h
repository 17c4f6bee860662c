/*
 * Plain value types for one work order: the outer record holds its own numbers and texts and
 * embeds the trade, status, problem and not-to-exceed blocks by value, so copying a work order
 * copies all it holds. Its members start from zeros, empty texts, false or an empty optional, so a
 * default-built record is fully defined before anything fills it.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One work order as the service describes it. Dates are the service's texts.
struct WorkOrderData {
    struct Trade {
        std::int32_t id = 0;
        std::string primaryTrade{};
        std::string trade{};
        QORSDK_RECORD(Trade)
    };

    struct Status {
        std::string extended{};  // the extended status
        std::int32_t id = 0;
        std::string primary{};   // the primary status
        QORSDK_RECORD(Status)
    };

    struct Problem {
        std::string code{};
        std::string description{};
        std::string source{};
        QORSDK_RECORD(Problem)
    };

    /// The not-to-exceed block.
    struct Nte {
        std::int32_t currencyId = 0;
        float nteValue = 0;
        // An empty optional means that no amount was set, which stays distinct from an amount of
        // 0; nteValue above has no such state and starts as 0.
        std::optional<float> price{};
        std::optional<float> tax{};
        std::optional<float> tax2{};
        std::string tax2Type{};  // kind of the second tax
        QORSDK_RECORD(Nte)
    };

    // 0 is also the starting value, so an id that was never set looks the same as an id of 0.
    std::int32_t id = 0;
    std::string assignee{};
    std::string callDate{};
    std::string caller{};
    std::string categoryName{};
    std::string completeDate{};
    std::int32_t contractId = 0;
    std::int32_t createUserId = 0;
    std::string createUserIdentity{};
    std::int32_t locationId = 0;
    Nte nte{};
    Problem problem{};
    std::int32_t projectId = 0;
    std::int32_t providerId = 0;
    std::string providerPriorityName{};
    std::string purchaseOrderNumber{};
    std::string reassignDate{};
    std::int32_t recordId = 0;
    std::string scheduleDate{};
    Status status{};
    std::int32_t subscriberId = 0;
    std::string subscriberPriorityName{};
    Trade trade{};
    std::string updateDate{};
    std::int32_t updateUserId = 0;
    std::string updateUserIdentity{};
    std::string userIdentity{};
    std::int32_t weatherEventId = 0;  // the weather type's id
    std::string workOrderNumber{};
    std::string resolution{};
    std::string expirationDate{};
    std::string approvalCode{};
    bool isInvoiced = false;
    QORSDK_RECORD(WorkOrderData)
};

}  // namespace qorsdk
