#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One completed audit as the server lists it.
struct CompletedSiteAudit {
    /// The audited location.
    struct Location {
        std::int32_t id = 0;
        std::string storeId{};
        std::string name{};
        std::string city{};
        std::string state{};
        std::string zip{};
        std::string address{};
        std::string countryCode{};
        QORSDK_RECORD(Location)
    };

    std::int32_t id = 0;
    std::string startDate{};
    std::string endDate{};
    std::string locationName{};
    Location location{};
    /// Id and name of its audit template ("template" in the text form, written "(id, name)");
    /// 0 and empty text when the server named none.
    std::pair<std::int32_t, std::string> template_{};
    std::string userName{};  // who performed it
    std::int32_t status = 0;
    std::int32_t unauditedItems = 0;
    QORSDK_RECORD(CompletedSiteAudit)
};

}  // namespace qorsdk
