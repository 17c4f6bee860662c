#pragma once
// The service's answer to whether a new audit may be started for a location and an audit
// template type. The host may build, copy, compare and print these records and read or write
// them with their `serializer()` under qorsdk::json::httpClientJson().
#include <optional>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every key may be absent and reads as null; a null flag is not written.
struct CheckAuditInfoRemote {
    std::optional<bool> isSuccess{};  // "Success": the audit may be created
    std::optional<bool> isOpenAuditMaxCount{};
    std::optional<bool> isOpenAuditExists{};
    QORSDK_RECORD(CheckAuditInfoRemote)
    /// The one field table that reads, writes, compares, hashes and prints this record.
    static const json::RecordInfo& serializer() { return jsonRecord(); }
};

}  // namespace qorsdk::remote
