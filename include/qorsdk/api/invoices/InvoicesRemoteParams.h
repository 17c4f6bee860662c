#pragma once
// The body of the invoice list request, which also serves the search by invoice number. The
// host may build, copy, compare and print these records and read or write them with their
// `serializer()` under qorsdk::json::httpClientJson(); nothing in the library takes them from
// the host.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// No member has a default: every non-null member is required on reading and always written
/// (an empty list as []), a null member is left out.
struct InvoicesRemoteParams {
    /// The order of the page: a field ("Amount", "InvoiceDate", "Trade", "Status") and a
    /// direction ("Asc", "Desc").
    struct SortBy {
        std::string field{};
        std::string direction{};
        QORSDK_RECORD(SortBy)
        /// The one field table that reads, writes, compares, hashes and prints this record.
        static const json::RecordInfo& serializer() { return jsonRecord(); }
    };

    /// Which invoices the page is taken from.
    struct Filter {
        std::int32_t monthsAgo = 0;                  // "DateRange": a count of months back
        std::optional<std::string> amountFrom{};     // the amount texts are sent as they are
        std::optional<std::string> amountTo{};
        std::vector<std::string> status{};
        std::optional<std::int32_t> assignedToId{};
        std::vector<std::string> districts{};
        std::vector<std::string> trades{};           // "Trade": trade names
        std::vector<std::string> categories{};       // "Category": category names
        std::vector<std::int32_t> providers{};       // "Provider": provider ids
        std::optional<std::string> invoiceNumber{};
        QORSDK_RECORD(Filter)
        /// The one field table that reads, writes, compares, hashes and prints this record.
        static const json::RecordInfo& serializer() { return jsonRecord(); }
    };

    std::int32_t limit = 0;
    std::int32_t offset = 0;
    std::optional<SortBy> sortBy{};
    Filter filter{};
    QORSDK_RECORD(InvoicesRemoteParams)
    /// The one field table that reads, writes, compares, hashes and prints this record.
    static const json::RecordInfo& serializer() { return jsonRecord(); }
};

}  // namespace qorsdk::remote
