#pragma once
// The site-audit mappers between data records and the public models handed to the host, and
// the two conversions back (files chosen by the user become upload records; edited work-order
// templates become data records again). Stateless; none touches the store or the network.
#include <string>
#include <vector>

#include "data/model/siteaudit/AuditAreaData.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/AuditCheckListData.h"
#include "data/model/siteaudit/CheckItemCommentData.h"
#include "data/model/siteaudit/CommentAttachmentData.h"
#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/SearchHistoryItemData.h"
#include "data/model/siteaudit/StatisticItemShortData.h"
#include "data/model/siteaudit/completedaudits/CompletedSiteAuditData.h"
#include "data/model/siteaudit/statisticitem/StatisticItemComponentsData.h"
#include "data/model/siteaudit/workorder/ExistedWorkOrderData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "data/model/workorder/WorkOrderData.h"
#include "qorsdk/api/siteaudit/Audit.h"
#include "qorsdk/api/siteaudit/AuditArea.h"
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/api/siteaudit/AuditCheckItem.h"
#include "qorsdk/api/siteaudit/AuditData.h"
#include "qorsdk/api/siteaudit/CheckItemComment.h"
#include "qorsdk/api/siteaudit/CommentAttachment.h"
#include "qorsdk/api/siteaudit/CompletedSiteAudit.h"
#include "qorsdk/api/siteaudit/ExistedWorkOrder.h"
#include "qorsdk/api/siteaudit/SearchHistoryItem.h"
#include "qorsdk/api/siteaudit/StatisticItemComponents.h"
#include "qorsdk/api/siteaudit/WorkOrderAttachment.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"

namespace qorsdk {

/// Each element of `in` through `convert`, in order.
template <class Out, class In, class Convert>
std::vector<Out> convertSiteAuditList(const std::vector<In>& in, const Convert& convert) {
    std::vector<Out> out;
    out.reserve(in.size());
    for (const In& element : in) out.push_back(convert(element));
    return out;
}

/// Its conversion runs inside `AuditCheckItemMapper::map`.
class StatisticItemShortMapper {
public:
    AuditCheckItem::StatisticItemShort map(const StatisticItemShortData& item) const;
};

/// Its conversion runs inside the two work-order conversions of `ExistedWorkOrderMapper`.
class WorkOrderAttachmentMapper {
public:
    WorkOrderAttachmentInfo map(const WorkOrderAttachmentInfoData& info) const;
};

class ExistedWorkOrderMapper {
public:
    ExistedWorkOrderMapper() = default;
    explicit ExistedWorkOrderMapper(WorkOrderAttachmentMapper attachmentMapper);

    /// A work order read from the server, raised from the check item `checkItemId`.
    ExistedWorkOrder::Uploaded map(const WorkOrderData& workOrder, const std::vector<WorkOrderAttachmentInfoData>& attachments,
                                   const std::string& checkItemId) const;
    /// A work order stored with a check item; a not-loaded one carries no failure.
    ExistedWorkOrder mapStored(const ExistedWorkOrderData& stored) const;

private:
    WorkOrderAttachmentMapper attachmentMapper_;
};

class CommentAttachmentMapper {
public:
    CommentAttachment map(const CommentAttachmentData& attachment) const;
    CommentAttachmentData mapToData(const CommentAttachment& attachment) const;
};

class CheckItemCommentMapper {
public:
    CheckItemCommentMapper() = default;
    explicit CheckItemCommentMapper(CommentAttachmentMapper attachmentMapper);

    /// An absent attachment list stays absent.
    CheckItemComment map(const CheckItemCommentData& comment) const;

private:
    CommentAttachmentMapper attachmentMapper_;
};

class WorkOrderTemplateMapper {
public:
    /// The stored server id and check item are not carried.
    WorkOrderTemplate map(const WorkOrderTemplateData& data) const;
    /// With id 0, server id 0 and no check item: the callers fill these in.
    WorkOrderTemplateData mapToData(const WorkOrderTemplate& model) const;
};

class AuditCheckItemMapper {
public:
    AuditCheckItemMapper(StatisticItemShortMapper statisticItemShortMapper = {}, CheckItemCommentMapper commentMapper = {},
                         WorkOrderTemplateMapper workOrderTemplateMapper = {},
                         ExistedWorkOrderMapper existedWorkOrderMapper = {});

    /// The stored item with `workOrderTemplates`, the templates prepared on it. The stored
    /// server id, score, sort order and quantity id are not carried.
    AuditCheckItem map(const AuditCheckItemData& item, const std::vector<WorkOrderTemplateData>& workOrderTemplates) const;

private:
    StatisticItemShortMapper statisticItemShortMapper_;
    CheckItemCommentMapper commentMapper_;
    WorkOrderTemplateMapper workOrderTemplateMapper_;
    ExistedWorkOrderMapper existedWorkOrderMapper_;
};

class AuditInfoMapper {
public:
    Audit map(const AuditData& audit) const;
};

/// Upload records of the files to send.
class AuditAttachmentMapper {
public:
    /// A file the user chose: new (id 0, no server id), not posted, with its bytes.
    CommonAttachmentData mapToData(const AuditAttachment& attachment) const;
    /// A stored work-order attachment: posted, its server id as decimal text ("0" when it has
    /// none), no bytes.
    CommonAttachmentData mapToCommonAttachmentData(const WorkOrderAttachment& attachment) const;
};

class CompletedSiteAuditMapper {
public:
    CompletedSiteAudit map(const CompletedSiteAuditData& audit) const;
};

class StatisticItemAttachmentMapper {
public:
    /// The MIME type follows from the file name.
    StatisticItemAttachment map(const StatisticItemAttachmentData& attachment) const;
};

/// Its conversion runs inside `StatisticItemComponentsMapper::map`.
class StatisticItemCommentMapper {
public:
    StatisticItemCommentMapper() = default;
    explicit StatisticItemCommentMapper(StatisticItemAttachmentMapper attachmentMapper);
    StatisticItemComment map(const StatisticItemCommentData& comment) const;

private:
    StatisticItemAttachmentMapper attachmentMapper_;
};

/// Its conversion runs inside `StatisticItemComponentsMapper::map`.
class StatisticItemWorkOrderMapper {
public:
    StatisticItemWorkOrderMapper() = default;
    explicit StatisticItemWorkOrderMapper(StatisticItemAttachmentMapper attachmentMapper);
    StatisticItemWorkOrder map(const StatisticItemWorkOrderData& workOrder) const;

private:
    StatisticItemAttachmentMapper attachmentMapper_;
};

/// Its conversion runs inside `StatisticItemComponentsMapper::map`.
class StatisticItemQuantityMapper {
public:
    StatisticItemQuantity map(const StatisticItemQuantityData& quantity) const;
};

class StatisticItemComponentsMapper {
public:
    StatisticItemComponentsMapper(StatisticItemCommentMapper commentMapper = {},
                                  StatisticItemQuantityMapper quantityMapper = {},
                                  StatisticItemWorkOrderMapper workOrderMapper = {});

    /// An absent quantity stays absent.
    StatisticItemComponents map(const StatisticItemComponentsData& components) const;

private:
    StatisticItemCommentMapper commentMapper_;
    StatisticItemQuantityMapper quantityMapper_;
    StatisticItemWorkOrderMapper workOrderMapper_;
};

/// The stored entry without its row id.
class SearchHistoryItemMapper {
public:
    SearchHistoryItem map(const SearchHistoryItemData& item) const;
};

/// Every field by name (the two records declare the counters in different orders).
class AuditCheckListMapper {
public:
    AuditCheckList map(const AuditCheckListData& checkList) const;
};

/// The area without its server id, its check lists in the order given.
class AuditAreaMapper {
public:
    AuditAreaMapper() = default;
    explicit AuditAreaMapper(AuditCheckListMapper checkListMapper);
    AuditArea map(const AuditAreaData& area) const;

private:
    AuditCheckListMapper checkListMapper_;
};

}  // namespace qorsdk
