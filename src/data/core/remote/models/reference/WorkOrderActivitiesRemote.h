#pragma once
// The work activities recorded on one work order.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// One work activity; only "Id" is required. The three flags are null, true or false.
struct WorkOrderActivityRemote {
    /// The user recorded on the activity; every key is optional.
    struct User {
        std::optional<std::int32_t> id{};
        std::optional<std::string> userName{};
        std::optional<std::string> name{};
        std::optional<std::string> email{};
        QORSDK_RECORD(User)
    };

    std::int32_t id = 0;
    std::optional<std::string> callerId{};
    std::optional<bool> hasCheckInInfo{};
    std::optional<bool> hasCheckListResponse{};
    std::optional<bool> isTimeEdited{};
    std::optional<std::string> name{};
    std::optional<std::string> resolutionCode{};
    std::optional<std::string> timeIn{};
    std::optional<std::string> timeOut{};
    std::optional<std::string> userId{};
    std::optional<std::int32_t> workOrderId{};
    std::optional<std::string> workType{};
    std::optional<User> user{};
    QORSDK_RECORD(WorkOrderActivityRemote)
};

/// The answer envelope of the work-activities request.
struct WorkOrderActivitiesRemote {
    std::optional<std::vector<WorkOrderActivityRemote>> items{};
    QORSDK_RECORD(WorkOrderActivitiesRemote)
};

}  // namespace qorsdk::remote
