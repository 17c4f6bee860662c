#pragma once
// The label of an invoice, keyed after the entity ("LabelId", "LabelText").
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "LabelId" is required; "LabelText" reads as null when absent or null.
struct InvoiceLabelRemote {
    std::int32_t id = 0;
    std::optional<std::string> name{};
    QORSDK_RECORD(InvoiceLabelRemote)
};

}  // namespace qorsdk::remote
