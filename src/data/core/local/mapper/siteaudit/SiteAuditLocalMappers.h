#pragma once
// Conversions between the site-audit tables' rows and the data records. Stateless, no input or
// output, never failing.
#include <cstdint>
#include <string>
#include <vector>

#include "data/model/siteaudit/AuditAreaData.h"
#include "data/model/siteaudit/AuditCheckItemData.h"
#include "data/model/siteaudit/CheckItemCommentData.h"
#include "data/model/siteaudit/CommentAttachmentData.h"
#include "data/model/siteaudit/local/templates/AuditCheckItemTemplateData.h"
#include "data/model/siteaudit/workorder/WorkOrderTemplateData.h"
#include "db/siteaudit/AuditAreaLocal.h"
#include "db/siteaudit/AuditCheckItemLocal.h"
#include "db/siteaudit/AuditCheckItemTemplateLocal.h"
#include "db/siteaudit/AuditInfoLocal.h"
#include "db/siteaudit/CheckItemCommentLocal.h"
#include "db/siteaudit/CommentAttachmentLocal.h"
#include "db/siteaudit/SiteAuditWorkOrderTemplateLocal.h"
#include "db/siteaudit/StatisticItemRows.h"
#include "qorsdk/api/siteaudit/AuditData.h"

namespace qorsdk {

/// The rating system stored under `id`; UNKNOWN for an id no entry has.
AuditCheckItemRatingSystemData findAuditCheckItemRatingSystemData(std::int32_t id) noexcept;

/// The rating that a stored score stands for under a rating system and a range.
RatingValueData ratingValueOf(AuditCheckItemRatingSystemData system, std::int32_t score,
                              const std::vector<std::int32_t>& range);

class AuditInfoLocalMapper {
public:
    /// Absent location texts become "", the addresses are joined by "," and the count is cut
    /// to its low 32 bits (0 when absent).
    AuditData mapLocalToData(const AuditInfoWithItemsCountByUserId& row) const;
    AuditData mapLocalToData(const AuditInfoWithItemsCount& row) const;
    /// With a count of 0.
    AuditData mapLocalToData(const AuditInfoLocal& row) const;
    /// Without check lists.
    AuditAreaData mapLocalToData(const AuditAreaLocal& row) const;
};

class AuditCheckItemLocalMapper {
public:
    /// Takes the rows by value: rows handed over with std::move give up their texts.
    AuditCheckItemData mapLocalToData(AuditCheckItemLocal row, std::vector<SiteAuditStatisticItemLocal> statisticItems,
                                      std::vector<CheckItemCommentData> comments) const;
};

class AuditCheckItemTemplateLocalMapper {
public:
    /// Keyed "templateId=<templateId>_name=<name>", so that saving a template again replaces it.
    AuditCheckItemTemplateLocal mapToLocal(std::int32_t checkListTemplateId, std::int32_t templateId,
                                           const AuditCheckItemTemplateData& itemTemplate) const;
};

class CheckItemCommentLocalMapper {
public:
    /// Without attachments: the caller adds them.
    CheckItemCommentData mapToData(CheckItemCommentLocal row) const;
};

class CommentAttachmentLocalMapper {
public:
    CommentAttachmentData map(CommentAttachmentLocal row) const;
};

class WorkOrderLocalMapper {
public:
    /// A new row with a fresh random id and server id -1 (not on the service yet).
    SiteAuditWorkOrderTemplateLocal mapToLocal(const std::string& checkItemId,
                                               const WorkOrderTemplateData& workOrder) const;
};

}  // namespace qorsdk
