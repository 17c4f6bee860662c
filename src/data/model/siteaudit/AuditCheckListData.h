#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A check list of an area, with its counters.
struct AuditCheckListData {
    std::int32_t serverId = 0;
    std::string checkListId{};  // the key in the offline store
    std::string name{};
    std::int32_t countCheckItems = 0;
    std::int32_t restOfCheckItems = 0;  // not unlisted and still not rated
    std::int32_t sortOrder = 0;
    bool isUnlisted = false;
    QORSDK_RECORD(AuditCheckListData)
};

}  // namespace qorsdk
