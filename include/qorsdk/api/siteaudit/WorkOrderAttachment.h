#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One stored attachment of a prepared work order (`WorkOrderTemplate`).
struct WorkOrderAttachment {
    std::int32_t id = 0;                       // local id
    std::int32_t workOrderTemplateId = 0;      // local id of its work-order template
    std::optional<std::int32_t> serverId{};    // absent until the server has it
    std::string fileName{};
    std::string filePath{};    // on the device
    std::string remoteName{};  // the file's name on the server
    std::string mimeType{};
    std::string description{};
    std::string url{};         // the stored file
    std::string urlResized{};  // its resized copy
    QORSDK_RECORD(WorkOrderAttachment)
};

}  // namespace qorsdk
