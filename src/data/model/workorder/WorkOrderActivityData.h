/*
 * Holds one visit to a work order with its times, flags and codes; a default-built value has zero
 * ids, false flags, empty texts and no user.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One work activity (a technician's visit) of a work order.
struct WorkOrderActivityData {
    struct User {
        std::int32_t id = 0;
        std::string userName{};
        std::string name{};
        std::string email{};
        QORSDK_RECORD(User)
    };

    std::int32_t id = 0;
    std::string callerId{};
    bool hasCheckInInfo = false;
    bool hasCheckListResponse = false;
    bool isTimeEdited = false;
    std::string name{};
    std::string resolutionCode{};
    std::string timeIn{};
    std::string timeOut{};
    std::string userId{};  // a text
    std::int32_t workOrderId = 0;
    std::string workType{};
    // Absence is distinct from a default User: an empty optional holds no user, whereas User{} is
    // present with id 0.
    std::optional<User> user{};
    QORSDK_RECORD(WorkOrderActivityData)
};

}  // namespace qorsdk
