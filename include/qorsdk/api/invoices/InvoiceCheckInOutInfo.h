#pragma once
// How an invoice compares with the technicians' check-in and check-out records of its work order.
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceCheckInOutInfo {
    /// One check-in/out record; the times and date as the service sends them.
    struct CheckInOutHours {
        std::int32_t id = 0;
        float totalTime = 0;
        std::int32_t numberOfTechs = 0;
        std::string checkInTime{};
        std::string checkOutTime{};
        std::string workDate{};
        float hours = 0;
        float premHours = 0;
        std::string userName{};
        std::int32_t lineNumber = 0;
        std::int32_t workType = 0;
        QORSDK_RECORD(CheckInOutHours)
    };

    std::vector<CheckInOutHours> checkInOutHours{};
    bool isMismatched = false;
    std::string mismatchReason{};
    float totalTime = 0;  // the sum of the records' total times
    QORSDK_RECORD(InvoiceCheckInOutInfo)
};

}  // namespace qorsdk
