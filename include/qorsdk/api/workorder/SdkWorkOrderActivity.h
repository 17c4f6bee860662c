#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One work activity of a work order: a visit with its check-in and check-out times.
struct SdkWorkOrderActivity {
    /// The user who did the work.
    struct User {
        std::int32_t id = 0;
        std::string userName{};  // login name
        std::string name{};      // display name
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
    std::string timeIn{};   // the service's date-time text, unparsed
    std::string timeOut{};  // likewise
    std::string userId{};   // the acting user's id, a text
    std::int32_t workOrderId = 0;
    std::string workType{};
    std::optional<User> user{};  // null when the service names no user
    QORSDK_RECORD(SdkWorkOrderActivity)
};

}  // namespace qorsdk
