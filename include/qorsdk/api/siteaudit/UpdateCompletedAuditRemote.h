#pragma once
// The service's answer to an audit sent again: a completed audit updated, or an open audit saved
// or completed. The host may build, copy, compare and print these records and read or write
// them with their `serializer()` under qorsdk::json::httpClientJson().
#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "IsSuccess" is required and always written.
struct UpdateCompletedAuditRemote {
    bool isSuccess = false;
    QORSDK_RECORD(UpdateCompletedAuditRemote)
    /// The one field table that reads, writes, compares, hashes and prints this record.
    static const json::RecordInfo& serializer() { return jsonRecord(); }
};

}  // namespace qorsdk::remote
