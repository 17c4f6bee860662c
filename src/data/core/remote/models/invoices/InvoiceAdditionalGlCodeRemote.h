#pragma once
// One additional approval (GL) code of an invoice: an element of the details' list and of the
// additional-codes answer, which is a bare array of them.
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key reads as null when absent or null; 0 and "" are values and written back.
struct InvoiceAdditionalGlCodeRemote {
    std::optional<std::int32_t> id{};     // "SetupId": the code's definition in the client's setup
    std::optional<std::string> name{};    // "Header": its caption
    std::optional<std::string> value{};
    QORSDK_RECORD(InvoiceAdditionalGlCodeRemote)
};

}  // namespace qorsdk::remote
