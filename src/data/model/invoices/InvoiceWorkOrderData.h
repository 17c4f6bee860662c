#pragma once
// The work order that an invoice bills.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/model/invoices/InvoiceUserActionData.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

struct InvoiceWorkOrderData {
    /// One technician's check-in/out record.
    struct CheckInOutHours {
        std::int32_t id = 0;
        float totalTime = 0;
        std::int32_t numberOfTechs = 0;
        std::string checkInTime{};
        std::string checkOutTime{};
        std::string workDate{};
        float hours = 0;
        float premHours = 0;  // premium hours
        std::string userName{};
        std::int32_t lineNumber = 0;
        std::int32_t workType = 0;
        QORSDK_RECORD(CheckInOutHours)
    };

    std::int32_t id = 0;  // numeric work-order id
    std::string trackingNumber{};
    std::string purchaseOrder{};
    std::string completedDate{};
    float nte = 0;  // not-to-exceed amount
    std::string description{};
    std::optional<InvoiceUserActionData> calledByUser{};
    /// Absent, not empty, when the service sent no records.
    std::optional<std::vector<CheckInOutHours>> checkInOutHours{};
    QORSDK_RECORD(InvoiceWorkOrderData)
};

}  // namespace qorsdk
