#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One attachment of an existing work order, as the work order's attachment listing gives it.
struct WorkOrderAttachmentInfoData {
    std::int32_t id = 0;  // the attachment's id on the server
    std::string description{};
    std::string name{};       // the file name
    std::string timeStamp{};  // when it was added, as the server writes it
    std::string uri{};
    std::string urlResized{};  // the resized file; empty as the listing gives it
    QORSDK_RECORD(WorkOrderAttachmentInfoData)
};

}  // namespace qorsdk
