#pragma once
// An additional GL code of an invoice: a header and its value.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Received with the invoice details and update information; passed in with the status actions
/// and GL-code changes, where `id`, `name` and `value` become the setup id, header and value of
/// an additional approval code.
struct InvoiceAdditionalGlCode {
    std::int32_t id = 0;  // setup id
    std::string name{};   // header (label)
    std::string value{};
    QORSDK_RECORD(InvoiceAdditionalGlCode)
};

}  // namespace qorsdk
