#pragma once
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An attachment of a work order on the server.
struct WorkOrderAttachmentInfo {
    std::int32_t id = 0;
    std::string description{};
    std::string name{};        // the file's name
    std::string timeStamp{};   // when it was attached
    std::string uri{};         // where the file is
    std::string urlResized{};  // where its resized copy is
    QORSDK_RECORD(WorkOrderAttachmentInfo)
};

}  // namespace qorsdk
