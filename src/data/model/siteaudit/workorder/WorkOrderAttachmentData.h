#pragma once
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One file of the answer to uploading an attachment to a work order.
struct WorkOrderAttachmentData {
    std::string id{};  // the file's id on the server
    std::string name{};
    std::string path{};  // the path on the server
    std::string description{};
    std::string url{};         // the full-size file
    std::string urlResized{};  // the resized file
    QORSDK_RECORD(WorkOrderAttachmentData)
};

}  // namespace qorsdk
