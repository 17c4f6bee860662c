// The observable reads of the offline store. Each stream watches one select: it emits at once
// and again after every write that tells that select, and at every emission reads the rows and
// whatever their assembly needs afresh, all from one state of the file. The stream holds a copy
// of the data source (which keeps the database alive), so it may outlive the object that handed
// it out.
#include <algorithm>
#include <memory>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "db/siteaudit/WorkOrderTemplateQueries.h"

namespace qorsdk {

// Turns a select and an assembling function into a stream; the subscribe methods below differ only
// in the two they pass. On an emission, the select runs and its rows go to the function together
// with the stream's own copy of the data source. The functions therefore take that copy as a
// parameter and must not capture this, which may be gone by then. What they capture, such as an
// id, they capture by value. Only the tables of the watched select trigger an emission: a write
// that touches just a table read during assembly does not.
template <class R, class Row, class Assemble>
Flow<R> SiteAuditLocalDataSourceImpl::watch(Query<Row> query, Assemble assemble) const {
    auto self = std::make_shared<const SiteAuditLocalDataSourceImpl>(*this);
    // Has to be taken before the query is moved into the lambda below.
    const TableSet tables = query.statement().tables();
    // Each emission reads its rows and their assembly in one read of the store.
    std::function<R()> read = [self, query = std::move(query), assemble] {
        // Capturing by reference is fine here because the result is returned from this same call.
        // Further selects made by the function fall inside the same read, so they match the rows.
        return self->database_->driver().read([&] { return assemble(*self, query.executeAsList()); });
    };
    return observe<R>(database_->sharedDriver(), tables, std::move(read));
}

Flow<std::vector<SearchHistoryItemData>> SiteAuditLocalDataSourceImpl::subscribeOnSearchHistory(std::int64_t userId) {
    // A user without history gets an empty list, not silence.
    return watch<std::vector<SearchHistoryItemData>>(
        searchHistory_.getByUserId(userId), [](const SiteAuditLocalDataSourceImpl&, const auto& rows) {
            std::vector<SearchHistoryItemData> items;
            items.reserve(rows.size());
            for (const SearchHistoryItemLocal& row : rows) items.push_back({row.id, row.userId, row.startDate, row.text});
            return items;
        });
}

Flow<bool> SiteAuditLocalDataSourceImpl::subscribeOnDateChangeFlag(std::int64_t auditInfoId) {
    // An audit that is not in the store counts as unchanged: the emptiness test comes first, so
    // front() is not called on an empty list and the stream yields false.
    return watch<bool>(audits_.getById(auditInfoId), [](const SiteAuditLocalDataSourceImpl&, const auto& rows) {
        return !rows.empty() && rows.front().isDataChange;
    });
}

Flow<std::vector<AuditData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditInfo(std::int32_t userId) {
    return watch<std::vector<AuditData>>(
        audits_.auditInfoWithItemsCountByUserId(userId),
        [userId](const SiteAuditLocalDataSourceImpl& self, const auto& counted) {
            // The counted rows and the full audit rows come from two selects for the same user,
            // and auditList combines them. Both run in one read, so a write cannot fall between
            // them.
            return self.auditList(counted, self.audits_.getByUserId(userId).executeAsList());
        });
}

Flow<std::vector<AuditAreaData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditAreas(std::int64_t auditInfoId) {
    return watch<std::vector<AuditAreaData>>(
        areas_.getAreaWithCheckList(auditInfoId),
        [auditInfoId](const SiteAuditLocalDataSourceImpl& self, const std::vector<GetAreaWithCheckList>& rows) {
            // The joined rows alone may lack areas, so the audit's plain area rows are read too
            // and fill the gaps at the end.
            const auto plain = self.areas_.getAreasByAuditId(auditInfoId).executeAsList();
            // One area per key, in the order of its first row; its check lists in row order.
            std::vector<std::pair<AuditAreaGroupByLocal, AuditAreaData>> groups;
            // Joined rows (A, L1), (B, L2), (A, L3) become A with L1 and L3, then B with L2. If
            // the plain rows are A, B and C, then C is appended last.
            for (const GetAreaWithCheckList& row : rows) {
                AuditAreaGroupByLocal key{row.auditAreaId, row.serverId, row.name, row.sortOrder};
                // A linear search over a vector keeps the groups in order of first appearance,
                // which a sorted map would lose.
                auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto& g) { return g.first == key; });
                if (group == groups.end())
                    group = groups.insert(groups.end(),
                                          {key, AuditAreaData{row.auditAreaId, row.serverId, row.name, row.sortOrder, {}}});
                // group is valid on both paths: insert returned the position of the new element,
                // even if the vector moved its storage.
                group->second.checkLists.push_back({row.serverId, row.checkListId, row.checkListName,
                                                    static_cast<std::int32_t>(row.checkListCount),
                                                    static_cast<std::int32_t>(row.restOfCheckItems),
                                                    row.checkListLocalSortOrder, row.isUnlisted});
            }
            std::vector<AuditAreaData> areas;
            areas.reserve(groups.size() + plain.size());
            for (auto& group : groups) areas.push_back(std::move(group.second));
            // Fixed before the plain rows are appended, so these are compared with the grouped
            // areas only and not with one another.
            const std::size_t grouped = areas.size();
            for (const AuditAreaLocal& row : plain) {
                // Computed anew for each row, as push_back invalidates the previous end iterator.
                const auto groupedEnd = areas.begin() + static_cast<std::ptrdiff_t>(grouped);
                const bool isGrouped = std::any_of(areas.begin(), groupedEnd, [&row](const AuditAreaData& area) {
                    return area.auditAreaId == row.auditAreaId;
                });
                // The areas added here follow the grouped ones whatever their sortOrder, since the
                // list is not sorted again.
                if (!isGrouped) areas.push_back(self.auditInfoMapper_.mapLocalToData(row));
            }
            return areas;
        });
}

Flow<std::vector<AuditCheckItemData>> SiteAuditLocalDataSourceImpl::subscribeOnAuditCheckItems(std::string checkListId) {
    // The rows are taken by value so that they can be moved on into the assembly without copying
    // the list.
    return watch<std::vector<AuditCheckItemData>>(
        checkItems_.getItemsByAuditCheckListId(checkListId),
        [](const SiteAuditLocalDataSourceImpl& self, auto rows) { return self.assembleCheckItems(std::move(rows)); });
}

Flow<std::vector<CheckItemCommentData>> SiteAuditLocalDataSourceImpl::subscribeOnCheckItemComments(
    std::string checkItemId) {
    return watch<std::vector<CheckItemCommentData>>(
        comments_.getCommentsByCheckItemId(checkItemId),
        [](const SiteAuditLocalDataSourceImpl& self, auto rows) { return self.assembleComments(std::move(rows)); });
}

Flow<std::vector<CheckItemCommentData>> SiteAuditLocalDataSourceImpl::subscribeOnAllComments() {
    // Shares its assembly with the stream for one check item, so a change to assembleComments
    // affects both.
    return watch<std::vector<CheckItemCommentData>>(
        comments_.getAll(),
        [](const SiteAuditLocalDataSourceImpl& self, auto rows) { return self.assembleComments(std::move(rows)); });
}

Flow<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::subscribeOnWorkOrderTemplates(
    std::string checkItemId) {
    return watch<std::vector<WorkOrderTemplateData>>(
        queries<WorkOrderTemplateQueries>().getByCheckItemId(checkItemId),
        [](const SiteAuditLocalDataSourceImpl& self, const auto& rows) { return self.assembleWorkOrderTemplates(rows); });
}

Flow<std::vector<CommentAttachmentData>> SiteAuditLocalDataSourceImpl::subscribeOnCommentAttachments() {
    return watch<std::vector<CommentAttachmentData>>(
        commentAttachments_.getAll(),
        [](const SiteAuditLocalDataSourceImpl& self, auto rows) {
            return self.assembleCommentAttachments(std::move(rows));
        });
}

Flow<std::vector<CommentAttachmentData>> SiteAuditLocalDataSourceImpl::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId) {
    // Differs from the stream of all attachments only in its select; the id is bound into the
    // query, so the lambda needs no capture.
    return watch<std::vector<CommentAttachmentData>>(
        commentAttachments_.getAttachmentsByCommentId(commentId),
        [](const SiteAuditLocalDataSourceImpl& self, auto rows) {
            return self.assembleCommentAttachments(std::move(rows));
        });
}

}  // namespace qorsdk
