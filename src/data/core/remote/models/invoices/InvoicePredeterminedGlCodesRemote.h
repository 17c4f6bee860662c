#pragma once
// The predetermined approval (GL) codes of a trade.
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Items" reads as null when absent or null; an empty list stays apart from it.
struct InvoicePredeterminedGlCodesRemote {
    /// One code; both keys optional.
    struct PredeterminedGlCodeRemote {
        std::optional<std::string> id{};    // "Header"
        std::optional<std::string> name{};  // "Value"
        QORSDK_RECORD(PredeterminedGlCodeRemote)
    };

    std::optional<std::vector<PredeterminedGlCodeRemote>> predeterminedGlCodes{};  // "Items"
    QORSDK_RECORD(InvoicePredeterminedGlCodesRemote)
};

}  // namespace qorsdk::remote
