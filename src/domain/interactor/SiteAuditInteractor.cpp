// The site-audit interactor: search history, change marks, the local audit lifecycle, check lists and check items,
// templates.
#include "domain/interactor/SiteAuditInteractor.h"

#include "data/repositories/siteaudit/SiteAuditPendingOperation.h"

// Until the operations below are built they fail at once; their parameters are unused.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace qorsdk {

SiteAuditInteractor::SiteAuditInteractor(std::shared_ptr<SiteAuditRepository> siteAuditRepository,
                                         std::shared_ptr<SiteAuditCompletedAuditsRepository> completedAuditsRepository,
                                         std::shared_ptr<SiteAuditTemplatesRepository> templatesRepository,
                                         std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase,
                                         std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<FailureMapper> failureMapper)
    : siteAuditRepository_(std::move(siteAuditRepository)),
      completedAuditsRepository_(std::move(completedAuditsRepository)),
      templatesRepository_(std::move(templatesRepository)),
      userFeaturesUseCase_(std::move(userFeaturesUseCase)),
      userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)) {}

Task<void> SiteAuditInteractor::addSearchHistoryItem(SearchHistoryItemParams item) {
    throw pendingOperation("addSearchHistoryItem");
}

Task<void> SiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                     AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                     std::string description, std::vector<std::int32_t> range,
                                                     std::int32_t passThreshold) {
    throw pendingOperation("createAuditCheckItem");
}

Task<void> SiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                     AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                     std::string description, std::vector<std::int32_t> range,
                                                     std::int32_t passThreshold, std::string checkItemCreatedDate) {
    throw pendingOperation("createAuditCheckItem");
}

Task<std::string> SiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName) {
    throw pendingOperation("createAuditCheckList");
}

Task<std::string> SiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                            std::int32_t sortOrder) {
    throw pendingOperation("createAuditCheckList");
}

Task<void> SiteAuditInteractor::createAuditCheckListWithCheckItems(
    std::int32_t auditInfoTemplateId, std::string auditAreaId,
    std::vector<AuditCheckListTemplateWithSortOrderParams> params) {
    throw pendingOperation("createAuditCheckListWithCheckItems");
}

Task<void> SiteAuditInteractor::createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params) {
    throw pendingOperation("createAuditCheckListWithCheckItems");
}

Task<void> SiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                   std::string locationName, std::string storeId, std::string city,
                                                   std::string address, std::string state, std::string zip,
                                                   std::string country, std::int32_t templateId,
                                                   std::string templateName, std::string timeZone) {
    throw pendingOperation("createNewAuditInfo");
}

Task<void> SiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                   std::string locationName, std::string storeId, std::string city,
                                                   std::string address, std::string state, std::string zip,
                                                   std::string country, std::int32_t templateId,
                                                   std::string templateName, std::string timeZone,
                                                   std::string checkItemCreatedDate) {
    throw pendingOperation("createNewAuditInfo");
}

Task<AuditInfoExistence> SiteAuditInteractor::getAuditInfoById(std::int64_t auditInfoId) {
    throw pendingOperation("getAuditInfoById");
}

Task<std::vector<Audit>> SiteAuditInteractor::getAuditInfoByLocationAndTemplateId(std::int32_t locationId,
                                                                                  std::int32_t templateId,
                                                                                  bool isSearchCompletedAlso) {
    throw pendingOperation("getAuditInfoByLocationAndTemplateId");
}

Task<Result<std::vector<AuditInfoTemplate>>> SiteAuditInteractor::getAuditInfoTemplates(std::int32_t locationId) {
    throw pendingOperation("getAuditInfoTemplates");
}

Task<AuditCheckItem> SiteAuditInteractor::getCheckItemById(std::string checkItemId, std::string currentDate) {
    throw pendingOperation("getCheckItemById");
}

Task<Result<std::vector<AuditCheckItemTemplate>>> SiteAuditInteractor::getCheckItemTemplates(std::int32_t auditInfoId) {
    throw pendingOperation("getCheckItemTemplates");
}

Task<Result<std::vector<AuditCheckItemTemplate>>> SiteAuditInteractor::getCheckItemTemplates(
    std::int32_t auditInfoId, std::optional<std::int32_t> checkListTemplateId) {
    throw pendingOperation("getCheckItemTemplates");
}

Task<Result<std::vector<AuditCheckListTemplate>>> SiteAuditInteractor::getCheckListTemplates(std::int32_t auditInfoId) {
    throw pendingOperation("getCheckListTemplates");
}

Task<std::vector<Audit>> SiteAuditInteractor::getCurrentAuditInfo(std::string query) {
    throw pendingOperation("getCurrentAuditInfo");
}

Task<std::vector<SearchHistoryItem>> SiteAuditInteractor::getSearchHistory(std::int32_t countOfLastItems,
                                                                           std::string searchQuery) {
    throw pendingOperation("getSearchHistory");
}

Task<void> SiteAuditInteractor::loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId,
                                                                             std::int32_t checkListTemplateId) {
    throw pendingOperation("loadCheckItemsTemplatesForCheckListTemplates");
}

Task<bool> SiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                       std::string locationName, std::int32_t templateId,
                                                       std::string templateName, std::string timeZone) {
    throw pendingOperation("loadCompletedAuditById");
}

Task<bool> SiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                       std::string locationName, std::int32_t templateId,
                                                       std::string templateName, std::string timeZone,
                                                       bool isSitePlanningStatus) {
    throw pendingOperation("loadCompletedAuditById");
}

Task<bool> SiteAuditInteractor::loadOpenAuditById(std::int32_t auditId, std::int32_t locationId,
                                                  std::string locationName, std::int32_t templateId,
                                                  std::string templateName, std::string timeZone) {
    throw pendingOperation("loadOpenAuditById");
}

Task<void> SiteAuditInteractor::makeAuditAsChanged(std::int64_t auditId) {
    throw pendingOperation("makeAuditAsChanged");
}

Task<void> SiteAuditInteractor::makeAuditAsUnchanged(std::int64_t auditId) {
    throw pendingOperation("makeAuditAsUnchanged");
}

Task<void> SiteAuditInteractor::removeAuditCheckItem(std::string auditCheckItemId) {
    throw pendingOperation("removeAuditCheckItem");
}

Task<void> SiteAuditInteractor::removeAuditCheckList(std::string auditCheckListId, std::string currentDate) {
    throw pendingOperation("removeAuditCheckList");
}

Task<void> SiteAuditInteractor::removeAuditInfo(std::int64_t auditId) { throw pendingOperation("removeAuditInfo"); }

Task<void> SiteAuditInteractor::removeQuantityValue(std::string checkItemId, std::string currentDate) {
    throw pendingOperation("removeQuantityValue");
}

Task<void> SiteAuditInteractor::setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                                 std::string currentDate) {
    throw pendingOperation("setQuantityValue");
}

Task<void> SiteAuditInteractor::setRatingValue(std::string checkItemId, std::string currentDate, RatingValue value) {
    throw pendingOperation("setRatingValue");
}

Task<Flow<std::vector<AuditArea>>> SiteAuditInteractor::subscribeOnAuditAreas(std::int64_t auditId) {
    throw pendingOperation("subscribeOnAuditAreas");
}

Task<Flow<std::vector<AuditCheckItem>>> SiteAuditInteractor::subscribeOnAuditCheckItems(std::string checkListId) {
    throw pendingOperation("subscribeOnAuditCheckItems");
}

Task<Flow<std::vector<Audit>>> SiteAuditInteractor::subscribeOnCurrentAuditInfo() {
    throw pendingOperation("subscribeOnCurrentAuditInfo");
}

Task<Flow<std::vector<Audit>>> SiteAuditInteractor::subscribeOnCurrentAuditInfo(std::string query) {
    throw pendingOperation("subscribeOnCurrentAuditInfo");
}

Task<Flow<bool>> SiteAuditInteractor::subscribeOnDateChangeFlag(std::int64_t auditId) {
    throw pendingOperation("subscribeOnDateChangeFlag");
}

Task<Flow<std::vector<SearchHistoryItem>>> SiteAuditInteractor::subscribeOnSearchHistory(std::int32_t countOfLastItems,
                                                                                         std::string searchQuery) {
    throw pendingOperation("subscribeOnSearchHistory");
}

Task<void> SiteAuditInteractor::updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName) {
    throw pendingOperation("updateAuditCheckList");
}

}  // namespace qorsdk

#pragma GCC diagnostic pop
