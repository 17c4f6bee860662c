#pragma once
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The answer to asking whether an audit can be created for a location and template.
struct CheckAuditInfoData {
    bool isSuccess = false;
    bool isOpenAuditMaxCount = false;
    bool isOpenAuditExists = false;
    QORSDK_RECORD(CheckAuditInfoData)
};

}  // namespace qorsdk
