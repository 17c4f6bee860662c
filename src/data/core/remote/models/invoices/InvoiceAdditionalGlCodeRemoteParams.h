#pragma once
// One additional approval (GL) code in the body of an invoice's status change.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key is required and always written.
struct InvoiceAdditionalGlCodeRemoteParams {
    std::int32_t id = 0;  // "SetupId": the code's definition in the client's setup
    std::string name{};   // "Header": its caption
    std::string value{};
    QORSDK_RECORD(InvoiceAdditionalGlCodeRemoteParams)
};

}  // namespace qorsdk::remote
