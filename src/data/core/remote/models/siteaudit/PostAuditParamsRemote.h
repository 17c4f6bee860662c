#pragma once
// The body in which an audit leaves the device (posted, re-sent as completed, created, saved or
// completed as an open audit): its header and the tree of its areas, check lists, check items,
// issues, attachment references and quantities. Only ever written.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Every member may be null and a null member is not written. "Status" is the only key
/// registered as optional (default null); the others are registered as required, yet an absent
/// key reads as null under the client's JSON settings. A copy with `status` replaced keeps
/// every other member.
struct PostAuditParamsRemote {
    /// One area with its check lists; "CheckLists" comes first.
    struct Area {
        /// One check list with its check items; "Unlisted" comes last.
        struct CheckList {
            /// One check item: "Id" first, then the other keys in alphabetical order.
            struct CheckItem {
                /// A comment on the check item with references to its uploaded files.
                struct Issue {
                    /// A reference to one file of the comment, by the name the service gave it.
                    struct Attachment {
                        std::optional<std::string> fileName{};
                        std::optional<std::int32_t> id{};  // the offline store's own key
                        std::optional<std::string> remoteName{};
                        QORSDK_RECORD(Attachment)
                    };

                    std::optional<std::vector<Attachment>> attachments{};
                    std::optional<std::string> date{};
                    std::optional<std::string> description{};
                    std::optional<std::int32_t> id{};  // the offline store's own key
                    std::optional<bool> persistent{};
                    std::optional<std::string> userName{};
                    QORSDK_RECORD(Issue)
                };

                /// The quantity recorded on the check item; "Id" is optional with the default null.
                struct Quantity {
                    std::optional<std::int32_t> id{};
                    std::optional<std::string> unit{};
                    std::optional<std::int32_t> value{};
                    QORSDK_RECORD(Quantity)
                };

                std::optional<std::int32_t> id{};
                std::optional<std::string> checkListItemImpact{};
                std::optional<std::string> date{};
                std::optional<std::string> description{};
                std::optional<std::vector<Issue>> issues{};
                std::optional<std::string> name{};
                std::optional<std::int32_t> passThreshold{};
                std::optional<Quantity> quantity{};
                std::optional<std::vector<std::int32_t>> range{};
                std::optional<std::int32_t> score{};
                std::optional<std::int32_t> system{};
                std::optional<bool> unlisted{};
                std::optional<std::vector<std::int32_t>> workOrderIds{};
                QORSDK_RECORD(CheckItem)
            };

            std::optional<std::int32_t> id{};
            std::optional<std::vector<CheckItem>> checkListItems{};
            std::optional<std::string> name{};
            std::optional<std::int32_t> sortOrder{};
            std::optional<bool> isUnlisted{};  // "Unlisted"
            QORSDK_RECORD(CheckList)
        };

        std::optional<std::vector<CheckList>> checkLists{};
        std::optional<std::int32_t> id{};
        std::optional<std::string> name{};
        std::optional<std::int32_t> sortOrder{};
        QORSDK_RECORD(Area)
    };

    std::optional<std::int32_t> id{};              // the audit's server id, 0 before the service stored it
    std::optional<std::int32_t> storeId{};         // the location's id
    std::optional<std::int32_t> templateTypeId{};
    std::optional<std::string> startDate{};
    std::optional<std::string> finishDate{};
    std::optional<bool> sendEmails{};
    std::optional<std::string> emails{};           // addresses joined by ","
    std::optional<std::int32_t> status{};          // 1 open, 2 completing an open audit
    std::optional<std::vector<Area>> areas{};
    std::optional<std::string> language{};
    QORSDK_RECORD(PostAuditParamsRemote)
};

}  // namespace qorsdk::remote
