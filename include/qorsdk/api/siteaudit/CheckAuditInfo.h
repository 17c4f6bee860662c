#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Whether a new audit may be started for a location and template.
struct CheckAuditInfo {
    bool isCanBeCreated = false;
    bool isOpenAuditMaxCount = false;  // the most open audits allowed already exist
    bool isOpenAuditExists = false;
    QORSDK_RECORD(CheckAuditInfo)
};

}  // namespace qorsdk
