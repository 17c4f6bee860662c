#pragma once
// Row records: one field per column, in column order, with value equality, hash and a
// multi-line text form generated from the record's field table:
//
//     TradeLocal [
//       id: 1
//       title: Plumbing
//     ]
//
// Declare the fields with `json::plain` in the record's table function and put
// QORSDK_ROW_RECORD(Type) inside the struct.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The multi-line text form of a row record.
std::string rowRecordText(const json::RecordInfo& info, const void* value);

}  // namespace qorsdk

#define QORSDK_ROW_RECORD(Type)                                                                               \
    static const ::qorsdk::json::RecordInfo& jsonRecord();                                                    \
    bool operator==(const Type& other) const noexcept {                                                       \
        return ::qorsdk::json::detail::recordEquals(jsonRecord(), this, &other);                              \
    }                                                                                                         \
    std::int32_t hashCode() const noexcept { return ::qorsdk::json::detail::recordHash(jsonRecord(), this); } \
    std::string toString() const { return ::qorsdk::rowRecordText(jsonRecord(), this); }
