// The audit-tree mappers: the tree itself, its issues and its statistic summaries.
#include "data/core/remote/mapper/siteaudit/AuditInfoRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/RemoteLists.h"
#include "qorsdk/tools/Extensions.h"

namespace qorsdk {

using detail::mapEach;

namespace {

using RemoteCheckList = remote::AuditInfoRootRemote::CheckLists;
using RemoteCheckItem = RemoteCheckList::CheckListItems;
using CheckList = AuditInfoRootData::Area::CheckLists;
using CheckItem = CheckList::CheckItem;

// Marks an item as not yet rated. The site-planning answer uses the same number in another sense,
// so storedScore has to translate it there before it is stored.
constexpr std::int32_t kUntouchedScore = -1;
constexpr std::int32_t kNotApplicableScore = -2;

// Picks the score to store; the order of the tests matters. Site planning is decided first, so it
// also covers serverId 0: a score of 3 under serverId 0 stays 3 in site planning and becomes -1
// otherwise.
std::int32_t storedScore(const std::optional<std::int32_t>& score, std::int32_t serverId, bool isSitePlanningStatus) {
    if (isSitePlanningStatus) {
        if (!score) return kUntouchedScore;
        // An incoming -1 must move to -2 because an absent score has just taken -1; passed
        // through, the two cases could no longer be told apart. So absent gives -1, -1 gives -2
        // and 4 stays 4.
        return *score == kUntouchedScore ? kNotApplicableScore : *score;
    }
    // Tested before the score is looked at, so a new audit that arrives with a score of 5 still
    // starts at -1, and an absent score does not fall through to the -2 below.
    if (serverId == 0) return kUntouchedScore;
    // Unlike in the site-planning branch, an incoming -1 passes unchanged here; only a missing
    // score turns into -2.
    return score.value_or(kNotApplicableScore);
}

}  // namespace

// The score keeps its optional, so a reader can still tell no score from a score of 0, a
// difference the defaulted counts lose. The -1 and -2 rules of storedScore are not applied to
// these summaries.
SiteAuditStatisticItemData StatisticItemsRemoteMapper::map(const remote::SiteAuditStatisticItemRemote& remote) const {
    return {
        .checkItemId = remote.checkItemId.value_or(0),
        .date = remote.date.value_or(""),
        .status = remote.status.value_or(0),
        .statusNumeric = remote.statusNumeric.value_or(0),
        .useNumericRatingSystem = remote.useNumericRatingSystem.value_or(false),
        .workOrderCount = remote.workOrderCount.value_or(0),
        .commentsCount = remote.commentsCount.value_or(0),
        .attachmentsCount = remote.attachmentsCount.value_or(0),
        .quantityCount = remote.quantityCount.value_or(0),
        .score = remote.score,
        .system = remote.system.value_or(0),
        .range = remote.range.value_or(std::vector<std::int32_t>{}),
    };
}

// The pointer must not be null, since map dereferences it without a test. Sharing it lets one
// statistic mapper serve this class and AuditInfoRemoteMapper.
SiteAuditIssueRemoteMapper::SiteAuditIssueRemoteMapper(std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper)
    : statisticItemsRemoteMapper_(std::move(statisticItemsRemoteMapper)) {}

SiteAuditIssueData SiteAuditIssueRemoteMapper::map(const remote::SiteAuditIssueRemote& remote) const {
    const auto attachment = [](const remote::SiteAuditIssueRemote::Attachment& file) {
        return SiteAuditIssueData::Attachment{
            .id = file.id,
            .name = file.name.value_or(""),
            .description = file.description.value_or(""),
            .timestamp = file.timestamp.value_or(""),
            .uri = file.uri.value_or(""),
            .noteId = file.noteId.value_or(0),
            .type = file.type.value_or(0),
            .path = file.path.value_or(""),
            .remoteName = file.remoteName.value_or(""),
            .fileName = file.fileName.value_or(""),
            .contentUrl = file.contentUrl.value_or(""),
        };
    };
    // Dereferenced before the lists are looked at, so the mapper is needed even for an issue
    // without statistic items.
    const auto& statistics = *statisticItemsRemoteMapper_;
    return {
        .id = remote.id.value_or(0),
        .date = remote.date.value_or(""),
        .description = remote.description.value_or(""),
        .persistent = remote.persistent.value_or(false),
        .userName = remote.userName.value_or(""),
        .attachments = mapEach(remote.attachments, attachment),
        .statisticItems = mapEach(remote.statisticItems, [&](const auto& item) { return statistics.map(item); }),
    };
}

// Both pointers must be set, as map dereferences them at its start. The issue mapper uses its own
// statistic mapper for the summaries inside issues; the one given here converts those directly on
// check items.
AuditInfoRemoteMapper::AuditInfoRemoteMapper(std::shared_ptr<const SiteAuditIssueRemoteMapper> siteAuditIssueRemoteMapper,
                                             std::shared_ptr<const StatisticItemsRemoteMapper> statisticItemsRemoteMapper)
    : siteAuditIssueRemoteMapper_(std::move(siteAuditIssueRemoteMapper)),
      statisticItemsRemoteMapper_(std::move(statisticItemsRemoteMapper)) {}

// Builds the tree through nested lambdas: area calls checkList, which calls checkItem, each handed
// to mapEach. They capture by reference, which is sound because every conversion finishes before
// this call returns. serverId is both stored at the root and used to choose the scoring rule of
// each item.
AuditInfoRootData AuditInfoRemoteMapper::map(std::int32_t serverId, const remote::AuditInfoRootRemote& remote,
                                             const std::optional<std::string>& date, bool isSitePlanningStatus) const {
    // An empty text counts as no date, so it cannot wipe the items' own dates. The flag also
    // guards the dereference of date further down.
    const bool overrideDate = date && !date->empty();
    const auto& issues = *siteAuditIssueRemoteMapper_;
    const auto& statistics = *statisticItemsRemoteMapper_;

    const auto checkItem = [&](const RemoteCheckItem& item) {
        // Stays empty when the item has no quantity, so that differs from a quantity of zero: a
        // value of 5 without unit gives ("", 5), no quantity gives nothing.
        std::optional<std::pair<std::string, std::int32_t>> quantity;
        if (item.quantity) quantity.emplace(item.quantity->unit.value_or(""), item.quantity->value.value_or(0));
        // quantityId is read from the source item, not from the local quantity, which has been
        // moved from by then.
        return CheckItem{
            .serverId = item.id.value_or(0),
            .name = item.name.value_or(""),
            .description = item.description.value_or(""),
            .score = storedScore(item.score, serverId, isSitePlanningStatus),
            .system = item.system.value_or(0),
            .status = item.status.value_or(0),
            .date = overrideDate ? *date : item.date.value_or(""),
            .isUnlisted = false,
            .isUseNumericRatingSystem = item.useNumericRatingSystem.value_or(false),
            .impact = item.checkListItemImpact.value_or(""),
            .passThreshold = item.passThreshold.value_or(0),
            .range = item.range.value_or(std::vector<std::int32_t>{}),
            .quantity = std::move(quantity),
            .quantityId = item.quantity ? item.quantity->id.value_or(0) : 0,
            .issues = mapEach(item.issues, [&](const auto& issue) { return issues.map(issue); }),
            .statisticItems = mapEach(item.statisticItems, [&](const auto& statistic) { return statistics.map(statistic); }),
            .workOrderIds = item.workOrderIds.value_or(std::vector<std::int32_t>{}),
        };
    };
    // sortOrder is copied but not applied: the lists stay in the order of the answer, as do the
    // areas below.
    const auto checkList = [&](const RemoteCheckList& list) {
        return CheckList{
            .serverId = list.id.value_or(0),
            .name = list.name.value_or(""),
            .templateName = list.templateName.value_or(""),
            .isUnlisted = false,
            .sortOrder = list.sortOrder.value_or(0),
            .checkListItems = mapEach(list.checkListItems, checkItem),
        };
    };
    const auto area = [&](const remote::AuditInfoRootRemote::AuditAreas& remoteArea) {
        return AuditInfoRootData::Area{
            .serverId = remoteArea.id,
            .auditAreaId = std::to_string(remoteArea.id),
            .name = remoteArea.name.value_or(""),
            .sortOrder = remoteArea.sortOrder.value_or(0),
            .checkLists = mapEach(remoteArea.checkLists, checkList),
        };
    };
    return {
        .serverId = serverId,
        .emails = splitEmails(remote.emails.value_or("")),
        .startDate = remote.startDate,
        .areas = mapEach(remote.auditAreas, area),
    };
}

}  // namespace qorsdk
