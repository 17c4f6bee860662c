#pragma once
// A reason that a user may give when rejecting an invoice.
#include <cstdint>
#include <string>

#include "qorsdk/api/invoices/InvoiceRejectionReasonType.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// Compares and hashes over every field; its text form is its description alone, the text shown
/// to the user.
struct InvoiceRejectionReason {
    std::int32_t id = 0;
    std::int32_t subscriberId = 0;
    std::string description{};
    bool retired = false;
    InvoiceRejectionReasonType reasonType{};
    bool isCommentRequired = false;  // true exactly for `OTHER` reasons

    static const ::qorsdk::json::RecordInfo& jsonRecord();
    bool operator==(const InvoiceRejectionReason& other) const noexcept {
        return ::qorsdk::json::detail::recordEquals(jsonRecord(), this, &other);
    }
    std::int32_t hashCode() const noexcept { return ::qorsdk::json::detail::recordHash(jsonRecord(), this); }
    std::string toString() const { return description; }
};

}  // namespace qorsdk
