#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One audit kept in the offline store.
struct Audit {
    std::int64_t auditId = 0;  // the audit's local id, the key of the offline store
    std::int32_t serverId = 0;
    std::int32_t locationId = 0;
    std::string locationName{};
    std::string storeId{};  // empty when the store holds none, as the next five
    std::string city{};
    std::string address{};
    std::string state{};
    std::string zip{};
    std::string country{};
    std::int32_t templateId = 0;
    std::string templateName{};
    std::string emails{};  // the report's addresses, comma-separated
    bool isSendOnEmails = false;
    std::string startDate{};
    std::string timeZone{};
    std::int32_t itemsCount = 0;  // check items still untouched; 0 from a read that does not count them
    QORSDK_RECORD(Audit)
};

}  // namespace qorsdk
