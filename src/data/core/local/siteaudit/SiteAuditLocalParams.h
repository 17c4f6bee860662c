#pragma once
// What the site-audit repositories hand the offline store to save, and the grouping key of the
// area stream.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/local/SiteAuditIssueData.h"
#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// An audit header to save.
struct AuditInfoLocalParams {
    std::int32_t serverId = 0;  // 0 while the service does not know the audit
    std::int64_t auditInfoId = 0;
    std::int32_t userId = 0;
    std::int32_t templateId = 0;
    std::string templateName{};
    std::int32_t locationId = 0;
    std::string locationName{};
    std::string storeId{};
    std::string city{};
    std::string address{};
    std::string state{};
    std::string zip{};
    std::string country{};
    std::string startDate{};
    std::string timeZone{};
    std::optional<std::string> endDate{};
    bool isSendEmail = false;
    std::vector<std::string> emails{};
    bool isDataChange = false;
    QORSDK_RECORD(AuditInfoLocalParams)
};

/// An area to save.
struct AuditAreaInfoLocalParams {
    std::string auditAreaId{};
    std::int64_t auditInfoId = 0;
    std::int32_t serverId = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    QORSDK_RECORD(AuditAreaInfoLocalParams)
};

/// A check list to save. A custom list is deleted when the user removes it; any other is
/// unlisted.
struct AuditCheckListInfoLocalParams {
    std::string checkListId{};
    std::string auditAreaId{};
    std::string name{};
    std::int32_t sortOrder = 0;
    bool isCustom = false;
    bool isUnlisted = false;
    std::int32_t serverId = 0;
    QORSDK_RECORD(AuditCheckListInfoLocalParams)
};

/// A comment that the service holds for a check item.
struct SiteAuditIssueLocalParams {
    std::int32_t id = 0;  // the comment's id on the service
    std::string checkItemId{};
    std::string description{};
    std::string date{};
    bool persistent = false;
    std::string userName{};
    std::vector<SiteAuditIssueData::Attachment> attachments{};
    QORSDK_RECORD(SiteAuditIssueLocalParams)
};

/// A statistic item of a check item.
struct SiteAuditStatisticItemLocalParams {
    std::string checkItemId{};
    std::int32_t id = 0;
    std::string date{};
    std::int32_t status = 0;
    std::int32_t statusNumeric = 0;
    bool isUseNumericRatingSystem = false;
    std::int32_t workOrderCount = 0;
    std::int32_t commentsCount = 0;
    std::int32_t attachmentsCount = 0;
    std::int32_t quantityCount = 0;
    std::optional<std::int32_t> score{};  // stored as -1 when absent
    std::int32_t system = 0;
    std::vector<std::int32_t> range{};
    QORSDK_RECORD(SiteAuditStatisticItemLocalParams)
};

/// A check item to save with its issues and statistic items.
struct AuditCheckItemInfoLocalParams {
    std::string checkItemId{};
    std::string auditCheckListId{};
    std::string name{};
    std::string description{};
    std::string date{};
    std::string impact{};
    std::int32_t ratingSystem = 0;
    std::int32_t passThreshold = 0;
    std::int32_t status = 0;  // not stored
    std::int32_t score = -1;  // -1 not rated, -2 not applicable, else a score
    std::vector<std::int32_t> range{};
    std::int32_t sortOrder = 0;
    bool isUseNumericRatingSystem = false;  // not stored
    std::vector<SiteAuditIssueLocalParams> issues{};
    std::vector<SiteAuditStatisticItemLocalParams> statisticItems{};
    std::optional<std::pair<std::string, std::int32_t>> quantity{};
    std::int32_t quantityId = 0;
    bool isUnlisted = false;
    std::vector<std::int32_t> workOrderIds{};  // not stored
    std::int32_t serverId = 0;
    std::vector<std::int32_t> existedWorkOrderIds{};
    QORSDK_RECORD(AuditCheckItemInfoLocalParams)
};

/// A new comment.
struct CheckItemAddCommentLocalParams {
    std::string checkItemId{};
    std::optional<std::string> commentText{};
    bool isPersistent = false;
    std::string date{};
    std::string userName{};
    QORSDK_RECORD(CheckItemAddCommentLocalParams)
};

/// A change to a comment.
struct CheckItemUpdateCommentLocalParams {
    std::int32_t commentId = 0;
    std::optional<std::string> commentText{};
    bool isPersistent = false;
    std::optional<std::vector<CommonAttachmentData>> commentAttachments{};
    bool isReplaceAllAttachments = false;
    bool isPosted = false;
    QORSDK_RECORD(CheckItemUpdateCommentLocalParams)
};

/// An attachment of a statistic-item comment as the service lists it.
struct CommentAttachmentLocalParams {
    std::int32_t id = 0;
    std::string url{};
    std::string remoteName{};
    std::string fileName{};
    QORSDK_RECORD(CommentAttachmentLocalParams)
};

/// The grouping key of the area stream.
struct AuditAreaGroupByLocal {
    std::string auditAreaId{};
    std::int32_t serverId = 0;
    std::string name{};
    std::int32_t sortOrder = 0;
    QORSDK_RECORD(AuditAreaGroupByLocal)
};

struct CheckItemsSourceDataOpenAudit : detail::SelectorSingleton<CheckItemsSourceDataOpenAudit> {
    static constexpr std::string_view kName = "OpenAudit";
};
struct CheckItemsSourceDataCompletedAudit : detail::SelectorSingleton<CheckItemsSourceDataCompletedAudit> {
    static constexpr std::string_view kName = "CompletedAudit";
};
struct CheckItemsSourceDataNewCheckItem : detail::SelectorSingleton<CheckItemsSourceDataNewCheckItem> {
    static constexpr std::string_view kName = "NewCheckItem";
};

/// Where a check item comes from: an open audit, a completed one, or the user's new item.
class CheckItemsSourceData
    : public detail::SealedValue<CheckItemsSourceDataOpenAudit, CheckItemsSourceDataCompletedAudit,
                                 CheckItemsSourceDataNewCheckItem> {
public:
    using OpenAudit = CheckItemsSourceDataOpenAudit;
    using CompletedAudit = CheckItemsSourceDataCompletedAudit;
    using NewCheckItem = CheckItemsSourceDataNewCheckItem;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
