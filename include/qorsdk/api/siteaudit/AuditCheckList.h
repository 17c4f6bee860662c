#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One check list of an area, with its counters.
struct AuditCheckList {
    std::string checkListId{};
    std::string name{};
    std::int32_t restOfCheckItems = 0;  // still untouched and not taken out of the audit
    std::int32_t serverId = 0;          // as the store reports it with the list
    std::int32_t countCheckItems = 0;   // all its check items, taken-out ones included
    std::int32_t sortOrder = 0;
    bool isUnlisted = false;            // taken out of the audit
    QORSDK_RECORD(AuditCheckList)
};

}  // namespace qorsdk
