#pragma once
// The header of one audit held on the device (table AuditInfoLocal), and the two projections
// that add the audit's number of check items nobody has rated yet.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/core/local/adapters/ColumnAdapter.h"
#include "db/siteaudit/SiteAuditTableQueries.h"

/// The columns of AuditInfoLocal in column order.
#define QORSDK_AUDIT_INFO_COLUMNS(X, SEP)                                                                   \
    X(auditInfoId) SEP() X(serverId) SEP() X(userId) SEP() X(templateId) SEP() X(templateName) SEP()      \
    X(locationId) SEP() X(locationName) SEP() X(startDate) SEP() X(timeZone) SEP() X(endDate) SEP()       \
    X(isSendEmail) SEP() X(emails) SEP() X(city) SEP() X(state) SEP() X(zip) SEP() X(country) SEP()       \
    X(isDataChange) SEP() X(address) SEP() X(storeId)

/// The columns of the two count projections: the audit's columns, then the two counts.
#define QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT_COLUMNS(X, SEP) \
    QORSDK_AUDIT_INFO_COLUMNS(X, SEP) SEP() X(checkListItemsCount) SEP() X(itemsCount)

// The members of an audit header, shared by the row record and the projections.
#define QORSDK_AUDIT_INFO_MEMBERS                                                        \
    std::int64_t auditInfoId = 0; /* the audit's local id, given by the caller */          \
    std::int32_t serverId = 0;                                                           \
    std::int32_t userId = 0;                                                             \
    std::int32_t templateId = 0;                                                         \
    std::string templateName{};                                                          \
    std::int32_t locationId = 0;                                                         \
    std::string locationName{};                                                          \
    std::string startDate{};                                                             \
    std::string timeZone{};                                                              \
    std::optional<std::string> endDate{};                                                \
    bool isSendEmail = false;                                                            \
    std::vector<std::string> emails{}; /* one JSON text in the table */                  \
    std::optional<std::string> city{};                                                   \
    std::optional<std::string> state{};                                                  \
    std::optional<std::string> zip{};                                                    \
    std::optional<std::string> country{};                                                \
    bool isDataChange = false; /* the audit has local changes */                         \
    std::optional<std::string> address{};                                                \
    std::optional<std::string> storeId{};

namespace qorsdk {

struct AuditInfoLocal {
    /// The column adapter of `emails`.
    struct Adapter {
        std::shared_ptr<const ColumnAdapter<std::vector<std::string>>> emailsAdapter;
    };

    QORSDK_AUDIT_INFO_MEMBERS
    QORSDK_ROW_RECORD(AuditInfoLocal)
    QORSDK_ROW_COLUMNS(QORSDK_AUDIT_INFO_COLUMNS)
};

// An audit with at least one check list, with the untouched-item count of one of its check
// lists (`checkListItemsCount`) and of the whole audit (`itemsCount`): the result of the count
// of one audit, and of every audit of a user.
#define QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT(Type)                          \
    struct Type {                                                         \
        QORSDK_AUDIT_INFO_MEMBERS                                         \
        std::int64_t checkListItemsCount = 0;                             \
        std::optional<std::int64_t> itemsCount{};                         \
        QORSDK_ROW_RECORD(Type)                                           \
        QORSDK_ROW_COLUMNS(QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT_COLUMNS)    \
    };
QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT(AuditInfoWithItemsCount)
QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT(AuditInfoWithItemsCountByUserId)
#undef QORSDK_AUDIT_INFO_WITH_ITEMS_COUNT

}  // namespace qorsdk

#undef QORSDK_AUDIT_INFO_MEMBERS
