#pragma once
// One work order as the service sends it: the body of the details answer and the element of
// a list page. Only `Id` is required; every other key may be absent and then reads as null.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct WorkOrderRemote {
    /// The trade of the work order.
    struct Trade {
        std::optional<std::int32_t> id{};
        std::optional<std::string> primaryTrade{};
        std::optional<std::string> trade{};
        QORSDK_RECORD(Trade)
    };

    /// The status of the work order; its `Id` is required.
    struct Status {
        std::optional<std::string> extended{};
        std::int32_t id = 0;
        std::optional<std::string> primary{};
        QORSDK_RECORD(Status)
    };

    /// The problem of the work order.
    struct Problem {
        std::optional<std::string> code{};
        std::optional<std::string> description{};
        std::optional<std::string> source{};
        QORSDK_RECORD(Problem)
    };

    /// The not-to-exceed amounts, all in the block's one currency.
    struct Nte {
        std::optional<std::int32_t> currencyId{};
        std::optional<float> nteValue{};
        std::optional<float> price{};
        std::optional<float> tax{};
        std::optional<float> tax2{};
        std::optional<std::string> tax2Type{};
        QORSDK_RECORD(Nte)
    };

    std::optional<std::string> assignee{};
    std::optional<std::string> callDate{};
    std::optional<std::string> caller{};
    std::optional<std::string> categoryName{};
    std::optional<std::string> completeDate{};
    std::optional<std::int32_t> contractId{};
    std::optional<std::int32_t> createUserId{};
    std::optional<std::string> createUserIdentity{};
    std::int32_t id = 0;
    std::optional<std::int32_t> locationId{};
    std::optional<Nte> nte{};
    std::optional<Problem> problem{};
    std::optional<std::int32_t> projectId{};
    std::optional<std::int32_t> providerId{};
    std::optional<std::string> providerPriorityName{};
    std::optional<std::string> purchaseOrderNumber{};
    std::optional<std::string> reassignDate{};
    std::optional<std::int32_t> recordId{};
    std::optional<std::string> scheduleDate{};
    std::optional<Status> status{};
    std::optional<std::int32_t> subscriberId{};
    std::optional<std::string> subscriberPriorityName{};
    std::optional<Trade> trade{};
    std::optional<std::string> updateDate{};
    std::optional<std::int32_t> updateUserId{};
    std::optional<std::string> updateUserIdentity{};
    std::optional<std::string> userIdentity{};
    std::optional<std::int32_t> weatherEventId{};
    std::optional<std::string> workOrderNumber{};
    std::optional<std::string> resolution{};
    std::optional<std::string> expirationDate{};
    std::optional<std::string> approvalCode{};
    std::optional<bool> isInvoiced{};
    QORSDK_RECORD(WorkOrderRemote)
};

}  // namespace qorsdk::remote
