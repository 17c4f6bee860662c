#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One audit of the list of completed or of filtered audits.
struct CompletedSiteAuditData {
    /// The audit's location; every text empty and every number zero when the answer does not
    /// list it.
    struct Location {
        std::int32_t id = 0;
        std::int32_t subscriberId = 0;
        std::string storeId{};
        std::string name{};
        double latitude = 0;
        double longitude = 0;
        std::string address{};
        std::string city{};
        std::string state{};
        std::string region{};
        std::string district{};
        std::string zip{};
        std::string country{};
        std::string phone{};
        std::string contact{};
        std::string openDate{};
        std::string closeDate{};
        double distance = 0;
        QORSDK_RECORD(Location)
    };

    std::int32_t id = 0;
    std::string startDate{};
    std::string endDate{};
    std::string locationName{};  // store number, a blank and name, trimmed; empty when not listed
    Location location{};
    /// The template type (id, name), "template" in the text form; (0, "") when not listed.
    std::pair<std::int32_t, std::string> template_{};
    std::string userName{};
    std::int32_t status = 0;
    std::int32_t unauditedItems = 0;
    QORSDK_RECORD(CompletedSiteAuditData)
};

}  // namespace qorsdk
