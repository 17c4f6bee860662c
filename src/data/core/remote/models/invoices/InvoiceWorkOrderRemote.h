#pragma once
// The work order behind an invoice, with the technicians' check-in hours. Its two identifiers
// cross keys: "TrackingNumber" holds `id`, "WoNumber" holds `trackingNumber`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/core/remote/models/invoices/InvoiceUserActionRemote.h"
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "TrackingNumber" is required; every other key reads as null when absent or null. An absent
/// check-in list (no summary at all) stays apart from an empty one (a summary without lines).
struct InvoiceWorkOrderRemote {
    /// One check-in line; only "Id" is required. The times and the date are the service's texts.
    struct CheckInHoursInfo {
        std::int32_t id = 0;
        std::optional<float> totalTime{};
        std::optional<std::int32_t> numberOfTechs{};
        std::optional<std::string> checkInTime{};
        std::optional<std::string> checkOutTime{};
        std::optional<std::string> workDate{};
        std::optional<float> hours{};
        std::optional<float> premHours{};
        std::optional<std::string> userName{};
        std::optional<std::int32_t> lineNumber{};
        std::optional<std::int32_t> workType{};
        QORSDK_RECORD(CheckInHoursInfo)
    };

    std::int32_t id = 0;                              // "TrackingNumber"
    std::optional<std::string> trackingNumber{};      // "WoNumber"
    std::optional<std::string> purchaseOrder{};
    std::optional<std::string> completedDate{};       // the service's text, unparsed
    std::optional<float> nte{};                       // not-to-exceed amount
    std::optional<std::string> description{};
    std::optional<InvoiceUserActionRemote> calledByUser{};
    std::optional<std::vector<CheckInHoursInfo>> checkInHoursInfo{};
    QORSDK_RECORD(InvoiceWorkOrderRemote)
};

}  // namespace qorsdk::remote
