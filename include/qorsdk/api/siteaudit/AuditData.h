#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An audit in progress or waiting to be posted, one per audit row of the offline store.
struct AuditData {
    std::int64_t auditInfoId = 0;  // the audit's key in the offline store
    std::int32_t locationId = 0;
    std::int32_t serverId = 0;  // the audit's id on the server, as stored with it
    std::string locationName{};
    std::string storeId{};  // empty when the audit row has none, as the next five
    std::string city{};
    std::string address{};
    std::string state{};
    std::string zip{};
    std::string country{};
    std::int32_t templateId = 0;
    std::string templateName{};
    std::string emails{};  // the report's addresses joined with "," (no blank)
    bool isSendOnEmails = false;
    std::string startDate{};  // as stored
    std::string timeZone{};
    std::int32_t itemsCount = 0;  // check items not rated yet; 0 when read without that count
    QORSDK_RECORD(AuditData)
};

}  // namespace qorsdk
