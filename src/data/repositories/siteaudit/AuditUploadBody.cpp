// The upload body of an audit built from the offline store.
#include "data/repositories/siteaudit/AuditUploadBody.h"

namespace qorsdk {

// The parameters are taken by value because the coroutine suspends at each store read: its frame
// owns the audit, the links and the source until the body is complete.
Task<remote::PostAuditParamsRemote> mapAuditUploadBody(std::shared_ptr<SiteAuditLocalDataSource> localDataSource,
                                                       AuditCheckListRemoteParamsMapper checkListMapper,
                                                       AuditData audit, std::vector<WorkOrderLink> workOrderLinks,
                                                       std::string finishDate, std::string language,
                                                       bool isSitePlanningStatus) {
    using Area = remote::PostAuditParamsRemote::Area;
    // The store is searched by the local audit id, while the body below carries the server id. The
    // two must not be mixed up.
    const std::vector<AuditAreaData> storedAreas = co_await localDataSource->getAreasWithCheckLists(audit.auditInfoId);
    std::vector<Area> areas;
    areas.reserve(storedAreas.size());
    for (const AuditAreaData& area : storedAreas) {
        std::vector<Area::CheckList> checkLists;
        checkLists.reserve(area.checkLists.size());
        for (const AuditCheckListData& checkList : area.checkLists) {
            // One read per check list, awaited in turn, which keeps the store order. The key is
            // again the local one; the mapper puts the check list's server id into the body.
            const std::vector<AuditCheckItemData> items =
                co_await localDataSource->getAllItemsByAuditCheckListId(checkList.checkListId);
            // The full list of links is handed over each time; the item mapper picks those that
            // belong to its item.
            checkLists.push_back(checkListMapper.map(checkList, items, workOrderLinks, isSitePlanningStatus));
        }
        // The service takes no area without check lists.
        if (checkLists.empty()) continue;
        // The names are copied since the stored areas are const; only the freshly built check
        // lists are moved.
        areas.push_back(
            {.checkLists = std::move(checkLists), .id = area.serverId, .name = area.name, .sortOrder = area.sortOrder});
    }
    // Decides both the flag and the address text, so stored addresses stay out of the body when
    // the flag is off.
    const bool sendEmails = audit.isSendOnEmails;
    co_return remote::PostAuditParamsRemote{.id = audit.serverId,
                                            .storeId = audit.locationId,
                                            .templateTypeId = audit.templateId,
                                            .startDate = audit.startDate,
                                            .finishDate = std::move(finishDate),
                                            .sendEmails = sendEmails,
                                            .emails = sendEmails ? audit.emails : std::string(),
                                            .status = std::nullopt,
                                            .areas = std::move(areas),
                                            .language = std::move(language)};
}

}  // namespace qorsdk
