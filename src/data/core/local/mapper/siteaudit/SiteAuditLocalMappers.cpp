/*
 * Turns site-audit rows into data records, and check-item and work-order templates into new rows.
 * The audit overloads share one field copy and differ in whether an items count is added. A check
 * item's rating is not read from a column of its own: it is worked out from the stored system id,
 * the score and the range. The mappers keep no state between calls. Several take their row by
 * value and move its texts out, so a field has to be read before the line that moves it.
 */
#include "data/core/local/mapper/siteaudit/SiteAuditLocalMappers.h"

#include <algorithm>

#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

namespace {

// The comma goes in front of each address but the first, so an empty list gives "" and {"a", "b"}
// gives "a,b" with no trailing comma.
std::string joinEmails(const std::vector<std::string>& emails) {
    std::string joined;
    for (std::size_t i = 0; i < emails.size(); ++i) {
        if (i > 0) joined += ',';
        joined += emails[i];
    }
    return joined;
}

// The fields every audit row shares; `itemsCount` is left to the caller.
template <class Row>
AuditData auditData(const Row& row) {
    // Works for any row type that has these member names, which is how joined rows and the plain
    // table row share one copy. A row type that lacks one of them fails to compile.
    AuditData audit;
    audit.auditInfoId = row.auditInfoId;
    audit.locationId = row.locationId;
    audit.serverId = row.serverId;
    audit.locationName = row.locationName;
    audit.storeId = row.storeId.value_or("");
    audit.city = row.city.value_or("");
    audit.address = row.address.value_or("");
    audit.state = row.state.value_or("");
    audit.zip = row.zip.value_or("");
    audit.country = row.country.value_or("");
    audit.templateId = row.templateId;
    audit.templateName = row.templateName;
    audit.emails = joinEmails(row.emails);
    audit.isSendOnEmails = row.isSendEmail;
    audit.startDate = row.startDate;
    audit.timeZone = row.timeZone;
    return audit;
}

// Kept apart from `auditData` so that a row type without an `itemsCount` can still use the shared
// copy.
template <class Row>
AuditData countedAuditData(const Row& row) {
    AuditData audit = auditData(row);
    // The step through the unsigned type makes the cut to 32 bits explicit: 4294967297 (2^32 + 1)
    // becomes 1, and 4294967295 becomes -1.
    audit.itemsCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(row.itemsCount.value_or(0)));
    return audit;
}

// The rating at `position` of `ratings`, Untouched past its end.
RatingValueData ratingAt(std::size_t position, std::initializer_list<RatingValueData> ratings) {
    // The bounds check comes before the read, so any position is allowed, even the huge one that
    // stands for "not in the range". The chosen rating is copied out, since the array behind the
    // list lives no longer than the caller's expression.
    return position < ratings.size() ? ratings.begin()[position] : RatingValueData(RatingValueData::Untouched::shared());
}

}  // namespace

// Searches the entries one by one for the stored id. An unknown id does not fail the conversion:
// `ratingValueOf` then gives Untouched, or NA for a score of -2.
AuditCheckItemRatingSystemData findAuditCheckItemRatingSystemData(std::int32_t id) noexcept {
    for (AuditCheckItemRatingSystemData entry : values(AuditCheckItemRatingSystemData{}))
        if (value(entry) == id) return entry;
    return AuditCheckItemRatingSystemData::UNKNOWN;
}

// Pass/fail and weighted ratings go by the place of the score in `range`, not by its size. With
// WEIGHTED and the range {0, 5, 10}, a score of 5 is at position 1 and gives Good, while 7 is not
// in the range and gives Untouched.
RatingValueData ratingValueOf(AuditCheckItemRatingSystemData system, std::int32_t score,
                              const std::vector<std::int32_t>& range) {
    using R = RatingValueData;
    // The two marks are settled before the lookup and for every system, so a range that happens to
    // hold -1 or -2 cannot turn them into a step.
    if (score == -2) return R(R::NA::shared());
    if (score == -1) return R(R::Untouched::shared());
    // A score that is not in the range has no step: past the end of every list of ratings.
    const auto found = std::find(range.begin(), range.end(), score);
    const std::size_t position =
        found == range.end() ? std::size_t(-1) : static_cast<std::size_t>(found - range.begin());
    switch (system) {
    case AuditCheckItemRatingSystemData::PASS_FAIL:
        return ratingAt(position, {R(R::Fail::shared()), R(R::Checked::shared())});
    case AuditCheckItemRatingSystemData::WEIGHTED:
        return ratingAt(position, {R(R::Fail::shared()), R(R::Good::shared()), R(R::Great::shared())});
    // Numeric and percentage ratings carry the score itself, so one that is missing from the range
    // is kept as it is.
    case AuditCheckItemRatingSystemData::NUMERIC:
        return R(R::Numeric{score});
    case AuditCheckItemRatingSystemData::PERCENTAGE:
        return R(R::Percentage{score});
    case AuditCheckItemRatingSystemData::UNKNOWN:
        break;
    }
    return R(R::Untouched::shared());
}

AuditData AuditInfoLocalMapper::mapLocalToData(const AuditInfoWithItemsCountByUserId& row) const {
    return countedAuditData(row);
}

AuditData AuditInfoLocalMapper::mapLocalToData(const AuditInfoWithItemsCount& row) const {
    return countedAuditData(row);
}

AuditData AuditInfoLocalMapper::mapLocalToData(const AuditInfoLocal& row) const { return auditData(row); }

AuditAreaData AuditInfoLocalMapper::mapLocalToData(const AuditAreaLocal& row) const {
    return {row.auditAreaId, row.serverId, row.name, row.sortOrder, {}};
}

AuditCheckItemData AuditCheckItemLocalMapper::mapLocalToData(AuditCheckItemLocal row,
                                                             std::vector<SiteAuditStatisticItemLocal> statisticItems,
                                                             std::vector<CheckItemCommentData> comments) const {
    AuditCheckItemData item;
    item.serverId = row.serverId;
    item.auditCheckItemId = std::move(row.checkItemId);
    item.name = std::move(row.name);
    item.description = std::move(row.description);
    item.date = std::move(row.date);
    item.ratingSystem = findAuditCheckItemRatingSystemData(row.ratingSystem);
    // Needs the rating system set just above, and must run before `row.range` is moved out below:
    // a moved-from range may be empty, and pass/fail and weighted scores would then come out as
    // Untouched.
    item.ratingValue = ratingValueOf(item.ratingSystem, row.score, row.range);
    item.range = std::move(row.range);
    item.score = row.score;
    item.sortOrder = row.sortOrder;
    item.passThreshold = row.passThreshold;
    item.isUnlisted = row.isUnlisted;
    item.impact = std::move(row.impact);
    item.shortStatisticItems.reserve(statisticItems.size());
    for (SiteAuditStatisticItemLocal& s : statisticItems) {
        // Filled by position, so the order must follow the record's fields. A negative score
        // becomes an absent one while 0 stays 0; the item's own `score` above keeps its negative
        // marks.
        item.shortStatisticItems.push_back({s.id, std::move(s.auditCheckItemId), std::move(s.date), s.status,
                                            s.statusNumeric, s.isUseNumericRatingSystem, s.workOrderCount,
                                            s.commentsCount, s.attachmentsCount, s.quantityCount,
                                            s.score >= 0 ? std::optional<std::int32_t>(s.score) : std::nullopt,
                                            s.system, std::move(s.range)});
    }
    item.comments = std::move(comments);
    item.quantity = std::move(row.quantity);
    item.quantityId = row.quantityId;
    return item;
}

AuditCheckItemTemplateLocal AuditCheckItemTemplateLocalMapper::mapToLocal(
    std::int32_t checkListTemplateId, std::int32_t templateId, const AuditCheckItemTemplateData& itemTemplate) const {
    // The key is built from the template id and the name: template 12 with an item "Floor" gives
    // "templateId=12_name=Floor". The check-list template's id goes to its own column and is not
    // part of the key.
    return {"templateId=" + std::to_string(templateId) + "_name=" + itemTemplate.name,
            templateId,
            checkListTemplateId,
            itemTemplate.name,
            itemTemplate.description,
            value(itemTemplate.ratingSystem),
            itemTemplate.passThreshold,
            itemTemplate.range};
}

CheckItemCommentData CheckItemCommentLocalMapper::mapToData(CheckItemCommentLocal row) const {
    return {row.id,
            std::move(row.auditCheckItemId),
            row.serverId,
            std::move(row.description),
            row.isPersistent,
            std::nullopt,
            std::move(row.date),
            std::move(row.userName)};
}

CommentAttachmentData CommentAttachmentLocalMapper::map(CommentAttachmentLocal row) const {
    return {row.id,
            row.commentId,
            row.serverId,
            std::move(row.fileName),
            std::move(row.filePath),
            std::move(row.remoteName),
            std::move(row.mimeType),
            std::move(row.url).value_or(""),
            std::move(row.urlResized).value_or("")};
}

SiteAuditWorkOrderTemplateLocal WorkOrderLocalMapper::mapToLocal(const std::string& checkItemId,
                                                                 const WorkOrderTemplateData& w) const {
    SiteAuditWorkOrderTemplateLocal row;
    // The text of a new UUID is hashed to get the row's id, so mapping the same template twice
    // gives two separate rows rather than a replacement.
    row.id = hashText(http::randomUUID());
    row.serverId = -1;
    row.auditCheckItemId = checkItemId;
    row.assetId = w.assetId;
    row.purchaseNumber = w.purchaseNumber;
    row.description = w.description;
    row.scheduledDate = w.scheduledDate;
    row.priority = w.priority;
    row.callerName = w.callerName;
    row.problemCode = w.problemCode;
    row.callDate = w.callDate;
    row.comment = w.comment;
    row.nte = w.nte;
    row.currencyId = w.currencyId;
    row.problemSource = w.problemSource;
    // The status is one value in the record but two columns in the row; both parts are needed to
    // build it again.
    row.primaryValue = w.status.primary;
    row.extended = w.status.extended;
    row.category = w.category;
    row.setupId = w.setupId;
    row.weatherTypeId = w.weatherTypeId;
    row.weatherTypeName = w.weatherTypeName;
    row.selection = w.selection;
    row.recallWorkOrderSelection = w.recallWorkOrderSelection;
    row.glCode = w.glCode;
    row.providerEmails = w.providerEmails;
    row.workOrderNumber = w.workOrderNumber;
    return row;
}

}  // namespace qorsdk
