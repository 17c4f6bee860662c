// Field tables of the records that describe an audit as the offline store holds it, and the
// value members of the downloaded attachment body.
#include "data/model/siteaudit/AttachmentBodyData.h"
#include "data/model/siteaudit/AttachmentUrlData.h"
#include "data/model/siteaudit/AuditAreaData.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/FileBytes.h"
#include "data/model/siteaudit/SearchHistoryItemData.h"
#include "data/model/siteaudit/SharedFieldTables.h"
#include "data/model/siteaudit/statisticitem/StatisticItemComponentsData.h"
#include "qorsdk/api/siteaudit/AuditData.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// Works only where an alias T names the record, which is why each jsonRecord begins with one. The
// name is the member's own spelling: F(zip) gives plain(&T::zip, "zip"), so renaming a member
// changes the name in the table.
#define F(member) j::plain(&T::member, #member)
// Joins adjacent literals, so Name must be a string literal, not a variable. A dotted argument
// such as "statisticitem.StatisticItemCommentData" places the type in a subpackage.
#define DATA(Name) "com.velmora.qorsdk.data.model.siteaudit." Name

// The type is declared among the api headers, but its name stays in the data package that DATA
// supplies.
const j::RecordInfo& AuditData::jsonRecord() {
    using T = AuditData;
    // A function-local static is built on the first call, once even when threads race for it, and
    // lives until the program ends. The reference returned below depends on that, as in the other
    // jsonRecord functions.
    static const auto info = j::record<T>(DATA("AuditData"),
        F(auditInfoId),
        F(locationId),
        F(serverId),
        F(locationName),
        F(storeId),
        F(city),
        F(address),
        F(state),
        F(zip),
        F(country),
        F(templateId),
        F(templateName),
        F(emails),
        F(isSendOnEmails),
        F(startDate),
        F(timeZone),
        F(itemsCount));
    return info;
}

const j::RecordInfo& AuditAreaData::jsonRecord() {
    using T = AuditAreaData;
    // checkLists is a single entry here; the fields of its elements are in the table of
    // AuditCheckListData.
    static const auto info =
        j::record<T>(DATA("AuditAreaData"), F(auditAreaId), F(serverId), F(name), F(sortOrder), F(checkLists));
    return info;
}

const j::RecordInfo& AuditCheckListData::jsonRecord() {
    using T = AuditCheckListData;
    static const auto info = j::record<T>(DATA("AuditCheckListData"),
        F(serverId),
        F(checkListId),
        F(name),
        F(countCheckItems),
        F(restOfCheckItems),
        F(sortOrder),
        F(isUnlisted));
    return info;
}

const j::RecordInfo& AuditCheckItemData::jsonRecord() {
    using T = AuditCheckItemData;
    // Both score and the ratingValue derived from it are entries, so code that changes score has
    // to renew ratingValue as well or the record contradicts itself: a score of -1 belongs with
    // Untouched.
    static const auto info = j::record<T>(DATA("AuditCheckItemData"),
        F(serverId),
        F(auditCheckItemId),
        F(name),
        F(description),
        F(date),
        F(ratingSystem),
        F(ratingValue),
        F(range),
        F(score),
        F(sortOrder),
        F(passThreshold),
        F(isUnlisted),
        F(impact),
        F(shortStatisticItems),
        F(comments),
        F(quantity),
        F(quantityId),
        F(existedWorkOrders));
    return info;
}

const j::RecordInfo& RatingValueDataNumeric::jsonRecord() {
    using T = RatingValueDataNumeric;
    // The name has the form of a nested type although the C++ struct stands alone. The six ratings
    // without fields have no table here; they are known by their kName.
    static const auto info = j::record<T>(DATA("RatingValueData.Numeric"), F(number));
    return info;
}

const j::RecordInfo& RatingValueDataPercentage::jsonRecord() {
    using T = RatingValueDataPercentage;
    static const auto info = j::record<T>(DATA("RatingValueData.Percentage"), F(percent));
    return info;
}

const j::RecordInfo& StatisticItemShortData::jsonRecord() {
    using T = StatisticItemShortData;
    // Only the name is given here. The field list is shared with the public model, so a new field
    // means changing SharedFieldTables.h and both types.
    static const auto info = sa::statisticItemShortFields<T>(DATA("StatisticItemShortData"));
    return info;
}

const j::RecordInfo& CheckItemCommentData::jsonRecord() {
    using T = CheckItemCommentData;
    static const auto info = j::record<T>(DATA("CheckItemCommentData"),
        F(id),
        F(auditCheckItemId),
        F(serverId),
        F(description),
        F(persistent),
        F(commentAttachments),
        F(date),
        F(userName));
    return info;
}

const j::RecordInfo& CommentAttachmentData::jsonRecord() {
    using T = CommentAttachmentData;
    static const auto info = sa::commentAttachmentFields<T>(DATA("CommentAttachmentData"));
    return info;
}

// Folds the three fields that the defaulted operator== compares. With id 2, a name hash of n and
// no bytes, the 31-fold gives (2 * 31 + n) * 31 + 1, the last 1 being the start value of
// fileBytesHash.
std::int32_t AttachmentBodyData::hashCode() const noexcept {
    return hashStep(hashStep(attachmentServerId, hashText(fileName)), detail::fileBytesHash(fileData));
}

// Prints the whole body. A byte takes up to six characters with its separator, as in "-128, ", so
// the text of a large download can be several times its size.
std::string AttachmentBodyData::toString() const {
    return "AttachmentBodyData(attachmentServerId=" + std::to_string(attachmentServerId) + ", fileName=" + fileName +
           ", fileData=" + detail::fileBytesText(fileData) + ")";
}

const j::RecordInfo& AttachmentUrlData::jsonRecord() {
    using T = AttachmentUrlData;
    static const auto info = j::record<T>(DATA("AttachmentUrlData"), F(id), F(url), F(urlResized));
    return info;
}

const j::RecordInfo& SearchHistoryItemData::jsonRecord() {
    using T = SearchHistoryItemData;
    static const auto info = j::record<T>(DATA("SearchHistoryItemData"), F(id), F(userId), F(date), F(text));
    return info;
}

const j::RecordInfo& StatisticItemComponentsData::jsonRecord() {
    using T = StatisticItemComponentsData;
    static const auto info = sa::statisticItemComponentsFields<T>(DATA("statisticitem.StatisticItemComponentsData"));
    return info;
}

const j::RecordInfo& StatisticItemWorkOrderData::jsonRecord() {
    using T = StatisticItemWorkOrderData;
    static const auto info = sa::statisticItemWorkOrderFields<T>(DATA("statisticitem.StatisticItemWorkOrderData"));
    return info;
}

const j::RecordInfo& StatisticItemCommentData::jsonRecord() {
    using T = StatisticItemCommentData;
    static const auto info = sa::statisticItemCommentFields<T>(DATA("statisticitem.StatisticItemCommentData"));
    return info;
}

const j::RecordInfo& StatisticItemQuantityData::jsonRecord() {
    using T = StatisticItemQuantityData;
    static const auto info = sa::statisticItemQuantityFields<T>(DATA("statisticitem.StatisticItemQuantityData"));
    return info;
}

const j::RecordInfo& StatisticItemAttachmentData::jsonRecord() {
    using T = StatisticItemAttachmentData;
    // Written out in place, unlike the other statisticitem tables, which use the shared lists.
    static const auto info =
        j::record<T>(DATA("statisticitem.StatisticItemAttachmentData"), F(id), F(serverId), F(url), F(fileName));
    return info;
}

}  // namespace qorsdk

#undef F
#undef DATA
