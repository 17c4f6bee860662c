#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A search to be saved for the signed-in user.
struct SearchHistoryItemParams {
    std::string date{};
    std::string text{};
    QORSDK_RECORD(SearchHistoryItemParams)
};

}  // namespace qorsdk
