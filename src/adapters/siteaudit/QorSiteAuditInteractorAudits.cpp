// The site-audit facade: search history, the audits in progress and their lifecycle, check
// lists and check items, templates, posting and the audits on the service, and the streams of
// the offline store.
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

// ---- Search history, audits in progress, change marks, the local audit lifecycle

void QorSiteAuditInteractor::addSearchHistoryItem(SearchHistoryItemParams item, QoCallback<Unit> callback) {
    // The parameter object is moved into the capture once and then read as a const value, so the
    // caller's copy is spent only if the caller chose to move it in.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, item = std::move(item)] { return feature->addSearchHistoryItem(item); });
}

// Seven strings stand side by side from locationName to country, so exchanging city and address,
// for instance, compiles and stores wrong data silently. storeId is text here, although the
// service request lookups of this class take a 32-bit store id. The time stamp comes from the
// caller; no clock is read.
void QorSiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                std::string locationName, std::string storeId, std::string city,
                                                std::string address, std::string state, std::string zip,
                                                std::string country, std::int32_t templateId,
                                                std::string templateName, std::string timeZone,
                                                QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, currentTimeStamp, locationId, locationName = std::move(locationName),
                storeId = std::move(storeId), city = std::move(city), address = std::move(address),
                state = std::move(state), zip = std::move(zip), country = std::move(country), templateId,
                templateName = std::move(templateName), timeZone = std::move(timeZone)] {
                   return feature->createNewAuditInfo(currentTimeStamp, locationId, locationName, storeId, city,
                                                      address, state, zip, country, templateId, templateName,
                                                      timeZone);
               });
}

// Overload with a creation date for the check items as a thirteenth value before the callback. The
// shorter form does not fill in a date and call this one; each forwards to the feature overload
// with the same arguments, so a change in one has to be repeated in the other.
void QorSiteAuditInteractor::createNewAuditInfo(std::int64_t currentTimeStamp, std::int32_t locationId,
                                                std::string locationName, std::string storeId, std::string city,
                                                std::string address, std::string state, std::string zip,
                                                std::string country, std::int32_t templateId,
                                                std::string templateName, std::string timeZone,
                                                std::string checkItemCreatedDate, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, currentTimeStamp, locationId, locationName = std::move(locationName),
                storeId = std::move(storeId), city = std::move(city), address = std::move(address),
                state = std::move(state), zip = std::move(zip), country = std::move(country), templateId,
                templateName = std::move(templateName), timeZone = std::move(timeZone),
                checkItemCreatedDate = std::move(checkItemCreatedDate)] {
                   // The extra argument at the end is what selects the longer feature overload.
                   // Dropping it would still compile and would quietly fall back to the shorter
                   // one.
                   return feature->createNewAuditInfo(currentTimeStamp, locationId, locationName, storeId, city,
                                                      address, state, zip, country, templateId, templateName,
                                                      timeZone, checkItemCreatedDate);
               });
}

// Takes the 64-bit id and delivers an AuditInfoExistence, whereas the list queries deliver Audit
// records. The callback must inspect that value instead of treating success as proof that a record
// was found.
void QorSiteAuditInteractor::getAuditInfoById(std::int64_t auditInfoId, QoCallback<AuditInfoExistence> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoId] { return feature->getAuditInfoById(auditInfoId); });
}

// Location and template id have the same integer type, so their order matters: (5, 9) and (9, 5)
// are both accepted and ask different questions. The flag is forwarded as is, and any filtering on
// it is done by the feature.
void QorSiteAuditInteractor::getAuditInfoByLocationAndTemplateId(std::int32_t locationId, std::int32_t templateId,
                                                                 bool isSearchCompletedAlso,
                                                                 QoCallback<std::vector<Audit>> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, locationId, templateId, isSearchCompletedAlso] {
        return feature->getAuditInfoByLocationAndTemplateId(locationId, templateId, isSearchCompletedAlso);
    });
}

// One-time read with the same query argument and element type as subscribeOnCurrentAuditInfo. This
// one reports through a QoCallback, the other through a FlowCallback.
void QorSiteAuditInteractor::getCurrentAuditInfo(std::string query, QoCallback<std::vector<Audit>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, query = std::move(query)] { return feature->getCurrentAuditInfo(query); });
}

// The item count and the query are passed on without a range check, so a count of 0 or a negative
// one is left for the feature to interpret. subscribeOnSearchHistory takes the same pair in the
// same order.
void QorSiteAuditInteractor::getSearchHistory(std::int32_t countOfLastItems, std::string searchQuery,
                                              QoCallback<std::vector<SearchHistoryItem>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, countOfLastItems, searchQuery = std::move(searchQuery)] {
                   return feature->getSearchHistory(countOfLastItems, searchQuery);
               });
}

// The audit id is 32-bit here, while the operations on an audit in progress, such as
// removeAuditInfo, take 64 bits. Values above 2147483647 do not fit, so do not feed one kind of id
// into the other. The callback carries a bool, so a successful call still has an answer to read.
void QorSiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                    std::string locationName, std::int32_t templateId,
                                                    std::string templateName, std::string timeZone,
                                                    QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, locationId, locationName = std::move(locationName), templateId,
                templateName = std::move(templateName), timeZone = std::move(timeZone)] {
                   return feature->loadCompletedAuditById(auditId, locationId, locationName, templateId,
                                                          templateName, timeZone);
               });
}

// Same load with isSitePlanningStatus added. The two overloads differ only in that flag, and the
// shorter one leaves its treatment to the feature instead of passing false from here.
void QorSiteAuditInteractor::loadCompletedAuditById(std::int32_t auditId, std::int32_t locationId,
                                                    std::string locationName, std::int32_t templateId,
                                                    std::string templateName, std::string timeZone,
                                                    bool isSitePlanningStatus, QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, locationId, locationName = std::move(locationName), templateId,
                templateName = std::move(templateName), timeZone = std::move(timeZone), isSitePlanningStatus] {
                   return feature->loadCompletedAuditById(auditId, locationId, locationName, templateId,
                                                          templateName, timeZone, isSitePlanningStatus);
               });
}

// Takes exactly the arguments of the shorter loadCompletedAuditById, so nothing in the types
// separates loading an open audit from loading a completed one. The caller has to know which kind
// the id refers to.
void QorSiteAuditInteractor::loadOpenAuditById(std::int32_t auditId, std::int32_t locationId,
                                               std::string locationName, std::int32_t templateId,
                                               std::string templateName, std::string timeZone,
                                               QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, locationId, locationName = std::move(locationName), templateId,
                templateName = std::move(templateName), timeZone = std::move(timeZone)] {
                   return feature->loadOpenAuditById(auditId, locationId, locationName, templateId, templateName,
                                                     timeZone);
               });
}

// Forms a pair with makeAuditAsUnchanged; both take the 64-bit id and nothing else. The operations
// in this class do not call it themselves, so a caller that relies on the mark decides when to set
// it.
void QorSiteAuditInteractor::makeAuditAsChanged(std::int64_t auditId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId] { return feature->makeAuditAsChanged(auditId); });
}

// The reverse of makeAuditAsChanged, again with no state kept in the facade. If both are issued
// for the same audit, do not assume from this code alone which one takes effect last; wait for the
// first callback before starting the second.
void QorSiteAuditInteractor::makeAuditAsUnchanged(std::int64_t auditId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId] { return feature->makeAuditAsUnchanged(auditId); });
}

// Takes the 64-bit id of an audit in progress. deleteOpenAudit looks alike but takes a 32-bit id,
// so an implicit conversion from this kind of id to that one could lose the upper bits.
void QorSiteAuditInteractor::removeAuditInfo(std::int64_t auditId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId] { return feature->removeAuditInfo(auditId); });
}

// ---- Check lists, check items and their values

void QorSiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                  AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                  std::string description, std::vector<std::int32_t> range,
                                                  std::int32_t passThreshold, QoCallback<Unit> callback) {
    // The range vector and the threshold are forwarded separately, and nothing here checks that
    // the threshold lies within the range. With a range of {1, 5} and a threshold of 8, the
    // feature receives exactly those values.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditCheckListId = std::move(auditCheckListId),
                auditCheckItemName = std::move(auditCheckItemName), auditCheckItemRatingSystem,
                description = std::move(description), range = std::move(range), passThreshold] {
                   return feature->createAuditCheckItem(auditCheckListId, auditCheckItemName,
                                                        auditCheckItemRatingSystem, description, range, passThreshold);
               });
}

// Adds the creation date after passThreshold. Both overloads repeat the same captures and argument
// order, so a new property of a check item has to be added in both places.
void QorSiteAuditInteractor::createAuditCheckItem(std::string auditCheckListId, std::string auditCheckItemName,
                                                  AuditCheckItemRatingSystem auditCheckItemRatingSystem,
                                                  std::string description, std::vector<std::int32_t> range,
                                                  std::int32_t passThreshold, std::string checkItemCreatedDate,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditCheckListId = std::move(auditCheckListId),
                auditCheckItemName = std::move(auditCheckItemName), auditCheckItemRatingSystem,
                description = std::move(description), range = std::move(range), passThreshold,
                checkItemCreatedDate = std::move(checkItemCreatedDate)] {
                   // The date must stay last, matching the feature overload with seven arguments;
                   // without it the call would resolve to the one with six.
                   return feature->createAuditCheckItem(auditCheckListId, auditCheckItemName,
                                                        auditCheckItemRatingSystem, description, range, passThreshold,
                                                        checkItemCreatedDate);
               });
}

// Delivers a string through the callback, unlike createAuditCheckItem, which delivers Unit. The
// area id and the list name are both strings, so their order is the caller's responsibility.
void QorSiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                  QoCallback<std::string> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditAreaId = std::move(auditAreaId),
                auditCheckListName = std::move(auditCheckListName)] {
                   return feature->createAuditCheckList(auditAreaId, auditCheckListName);
               });
}

// Same creation with an explicit position. sortOrder is not compared with existing lists, so two
// lists given the order 3 are passed on without complaint.
void QorSiteAuditInteractor::createAuditCheckList(std::string auditAreaId, std::string auditCheckListName,
                                                  std::int32_t sortOrder, QoCallback<std::string> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditAreaId = std::move(auditAreaId),
                auditCheckListName = std::move(auditCheckListName), sortOrder] {
                   return feature->createAuditCheckList(auditAreaId, auditCheckListName, sortOrder);
               });
}

// Creates lists for one area of a template in a single feature call. The whole params vector
// travels at once, so there is one callback for the batch and no separate outcome for each list.
void QorSiteAuditInteractor::createAuditCheckListWithCheckItems(
    std::int32_t auditInfoTemplateId, std::string auditAreaId,
    std::vector<AuditCheckListTemplateWithSortOrderParams> params, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoTemplateId, auditAreaId = std::move(auditAreaId),
                params = std::move(params)] {
                   return feature->createAuditCheckListWithCheckItems(auditInfoTemplateId, auditAreaId, params);
               });
}

// This overload has no template or area id of its own and uses a different parameter type,
// AuditCheckListTemplateParams. Overload resolution depends on that, so an empty vector written as
// bare braces works only because the argument counts differ as well.
void QorSiteAuditInteractor::createAuditCheckListWithCheckItems(std::vector<AuditCheckListTemplateParams> params,
                                                                QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, params = std::move(params)] {
        return feature->createAuditCheckListWithCheckItems(params);
    });
}

// Although it is a getter, it takes a current date, which is forwarded with the id. Both are
// strings, so swapping them compiles.
void QorSiteAuditInteractor::getCheckItemById(std::string checkItemId, std::string currentDate,
                                              QoCallback<AuditCheckItem> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), currentDate = std::move(currentDate)] {
                   return feature->getCheckItemById(checkItemId, currentDate);
               });
}

// Delivers Unit, so the loaded templates are not part of the answer. getCheckItemTemplates is the
// operation here that returns AuditCheckItemTemplate records to the caller.
void QorSiteAuditInteractor::loadCheckItemsTemplatesForCheckListTemplates(std::int32_t templateId,
                                                                          std::int32_t checkListTemplateId,
                                                                          QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, templateId, checkListTemplateId] {
        return feature->loadCheckItemsTemplatesForCheckListTemplates(templateId, checkListTemplateId);
    });
}

// Needs only the item id. Removing a list, by contrast, also takes the current date, so the two
// are not interchangeable in generic calling code.
void QorSiteAuditInteractor::removeAuditCheckItem(std::string auditCheckItemId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, auditCheckItemId = std::move(auditCheckItemId)] {
        return feature->removeAuditCheckItem(auditCheckItemId);
    });
}

// One feature call removes the list; this layer does not first remove the items one by one. The
// date comes from the caller and is forwarded unparsed.
void QorSiteAuditInteractor::removeAuditCheckList(std::string auditCheckListId, std::string currentDate,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditCheckListId = std::move(auditCheckListId),
                currentDate = std::move(currentDate)] {
                   return feature->removeAuditCheckList(auditCheckListId, currentDate);
               });
}

// Clears a value by check item id, without naming which quantity. Its counterpart setQuantityValue
// takes the same id and date with the pair between them.
void QorSiteAuditInteractor::removeQuantityValue(std::string checkItemId, std::string currentDate,
                                                 QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), currentDate = std::move(currentDate)] {
                   return feature->removeQuantityValue(checkItemId, currentDate);
               });
}

// The quantity travels as one pair of text and number, which keeps the two halves together through
// the capture. A pair such as ("m", 4) arrives at the feature as the same pair, without
// conversion.
void QorSiteAuditInteractor::setQuantityValue(std::string checkItemId, std::pair<std::string, std::int32_t> quantity,
                                              std::string currentDate, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), quantity = std::move(quantity),
                currentDate = std::move(currentDate)] {
                   return feature->setQuantityValue(checkItemId, quantity, currentDate);
               });
}

// The facade takes the rating value before the date, but the feature expects the date before the
// value.
void QorSiteAuditInteractor::setRatingValue(std::string checkItemId, RatingValue value, std::string currentDate,
                                            QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, checkItemId = std::move(checkItemId), value = std::move(value),
                currentDate = std::move(currentDate)] {
                   // The last two arguments are deliberately in a different order from the
                   // signature above. Keep this when editing: copying the parameter list straight
                   // into the call would not match the feature method.
                   return feature->setRatingValue(checkItemId, currentDate, value);
               });
}

// Changes the name only; the sort order accepted by createAuditCheckList has no place in this
// operation. No current date is taken either, unlike removeAuditCheckList.
void QorSiteAuditInteractor::updateAuditCheckList(std::string auditCheckListId, std::string auditCheckListName,
                                                  QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditCheckListId = std::move(auditCheckListId),
                auditCheckListName = std::move(auditCheckListName)] {
                   return feature->updateAuditCheckList(auditCheckListId, auditCheckListName);
               });
}

// ---- Templates

void QorSiteAuditInteractor::getAuditInfoTemplates(std::int32_t locationId,
                                                   QoCallback<std::vector<AuditInfoTemplate>> callback) {
    // The four template getters of this section go through wrapKotlinResult, while the check list
    // operations before them use wrapResult. A new getter should follow the feature method it
    // calls, not simply copy the nearest neighbour.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId] { return feature->getAuditInfoTemplates(locationId); });
}

// Asks by template only. It calls the feature overload with one argument and does not go through
// the optional variant below with an empty value.
void QorSiteAuditInteractor::getCheckItemTemplates(std::int32_t templateId,
                                                   QoCallback<std::vector<AuditCheckItemTemplate>> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, templateId] { return feature->getCheckItemTemplates(templateId); });
}

// Narrows the query to one check list template when an id is given. An empty optional is still
// forwarded as such, so the feature, not this layer, decides what a missing id means. An id of 0
// counts as given.
void QorSiteAuditInteractor::getCheckItemTemplates(std::int32_t templateId,
                                                   std::optional<std::int32_t> checkListTemplateId,
                                                   QoCallback<std::vector<AuditCheckItemTemplate>> callback) {
    // Integers and the optional integer are cheap to copy, so they are captured by plain value
    // without std::move; only strings, vectors and records are moved in these bodies.
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, templateId, checkListTemplateId] {
        return feature->getCheckItemTemplates(templateId, checkListTemplateId);
    });
}

// Returns the check list templates of a template; their ids are what the optional argument of the
// getter above is named after. Both getters take the template id first.
void QorSiteAuditInteractor::getCheckListTemplates(std::int32_t templateId,
                                                   QoCallback<std::vector<AuditCheckListTemplate>> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, templateId] { return feature->getCheckListTemplates(templateId); });
}

// ---- Posting and the audits on the service

void QorSiteAuditInteractor::completeOpenAudit(std::int64_t auditInfoId, std::string finishDate, std::string language,
                                               QoCallback<PostAuditInfo> callback) {
    // The audit is selected by the 64-bit local id, and the caller supplies both the finish date
    // and the language. These two are adjacent strings, so ("en", date) in place of (date, "en")
    // would be accepted by the compiler.
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoId, finishDate = std::move(finishDate), language = std::move(language)] {
                   return feature->completeOpenAudit(auditInfoId, finishDate, language);
               });
}

// Delivers PostCreatedAuditInfo, not the PostAuditInfo that the completing, posting and updating
// operations share, so callbacks cannot be reused between them. No finish date is taken, which
// fits an audit that stays open.
void QorSiteAuditInteractor::createOpenAudit(std::int64_t auditInfoId, std::string language, bool isUnmarkedAudit,
                                             QoCallback<PostCreatedAuditInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoId, language = std::move(language), isUnmarkedAudit] {
                   return feature->createOpenAudit(auditInfoId, language, isUnmarkedAudit);
               });
}

// This id is 32-bit, whereas createOpenAudit, updateOpenAudit and completeOpenAudit take a 64-bit
// auditInfoId. An id such as 4294967301 would be cut to 5 on common platforms, so never pass the
// local id here.
void QorSiteAuditInteractor::deleteOpenAudit(std::int32_t auditId, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId] { return feature->deleteOpenAudit(auditId); });
}

// The number of days goes to the feature unchanged: 30 is passed as 30, with no date computed from
// it and no lower bound applied.
void QorSiteAuditInteractor::getCompletedAudits(std::int32_t days,
                                                QoCallback<std::vector<CompletedSiteAudit>> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, days] { return feature->getCompletedAudits(days); });
}

// Searches without a text and searches with an empty text stay distinct, because the optional is
// forwarded as it is. The status is a plain integer, so an unknown code is not rejected here. The
// page index is not shifted either: 2 arrives as 2, and one call yields one page.
void QorSiteAuditInteractor::getFilteredAudits(std::optional<std::string> searchValue, std::int32_t status,
                                               std::int32_t pageIndex,
                                               QoCallback<std::vector<CompletedSiteAudit>> callback) {
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, searchValue = std::move(searchValue), status, pageIndex] {
                         return feature->getFilteredAudits(searchValue, status, pageIndex);
                     });
}

// Answers with a bool, so there are three outcomes to handle: true, false, or a failed call.
// completeOpenAudit and postAudit do not run this check from here; a caller who wants it has to
// ask first and wait for the answer.
void QorSiteAuditInteractor::isAllCheckItemsCompleted(std::int64_t auditInfoId, QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoId] { return feature->isAllCheckItemsCompleted(auditInfoId); });
}

// Delivers a CheckAuditInfo and not a bool, despite the form of the name. The question is asked
// separately from createNewAuditInfo and createOpenAudit, neither of which calls it from this
// class.
void QorSiteAuditInteractor::isAuditCanBeCreated(std::int32_t locationId, std::int32_t templateTypeId,
                                                 QoCallback<CheckAuditInfo> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, locationId, templateTypeId] {
        return feature->isAuditCanBeCreated(locationId, templateTypeId);
    });
}

// Takes no arguments, so the body captures nothing but the feature pointer.
void QorSiteAuditInteractor::isNeedShowEmails(QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->isNeedShowEmails(); });
}

// Has the same arguments and result type as completeOpenAudit; only the feature method differs.
// Choosing between the two is therefore up to the caller, and a mistake shows up at run time, not
// while compiling.
void QorSiteAuditInteractor::postAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                       QoCallback<PostAuditInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, finishDate = std::move(finishDate), language = std::move(language)] {
                   return feature->postAudit(auditId, finishDate, language);
               });
}

// Two booleans follow each other, isNeedToDelete and then isUnmarkedAudit. Calling with (true,
// false) and (false, true) both compile and mean different things, so check the order at each call
// site.
void QorSiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                                  bool isNeedToDelete, bool isUnmarkedAudit,
                                                  QoCallback<PostAuditInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, finishDate = std::move(finishDate), language = std::move(language),
                isNeedToDelete, isUnmarkedAudit] {
                   return feature->updateCompletedAudit(auditId, finishDate, language, isNeedToDelete,
                                                        isUnmarkedAudit);
               });
}

// Adds a third boolean after the other two. A caller who means to set only the site planning flag
// must still pass all three in order, for example (false, false, true).
void QorSiteAuditInteractor::updateCompletedAudit(std::int64_t auditId, std::string finishDate, std::string language,
                                                  bool isNeedToDelete, bool isUnmarkedAudit,
                                                  bool isSitePlanningStatus, QoCallback<PostAuditInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditId, finishDate = std::move(finishDate), language = std::move(language),
                isNeedToDelete, isUnmarkedAudit, isSitePlanningStatus] {
                   // The third flag selects the longer feature overload. The shorter facade method
                   // does not route through here with a default, so changes to shared arguments
                   // belong in both.
                   return feature->updateCompletedAudit(auditId, finishDate, language, isNeedToDelete,
                                                        isUnmarkedAudit, isSitePlanningStatus);
               });
}

// The addresses are one string, not a list. It is forwarded whole, without splitting, trimming or
// format checks, so the expected separator is a matter between the caller and the feature.
void QorSiteAuditInteractor::updateEmails(std::int64_t auditInfoId, std::string emails, QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, auditInfoId, emails = std::move(emails)] {
        return feature->updateEmails(auditInfoId, emails);
    });
}

// Takes the same two booleans in the same order as updateCompletedAudit but no finish date. It
// reports a PostAuditInfo, as the completed variant does.
void QorSiteAuditInteractor::updateOpenAudit(std::int64_t auditInfoId, std::string language, bool isNeedToDelete,
                                             bool isUnmarkedAudit, QoCallback<PostAuditInfo> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, auditInfoId, language = std::move(language), isNeedToDelete, isUnmarkedAudit] {
                   return feature->updateOpenAudit(auditInfoId, language, isNeedToDelete, isUnmarkedAudit);
               });
}

// Stores only the flag. The addresses are set through updateEmails, and neither operation calls
// the other, so a caller who needs both must issue both.
void QorSiteAuditInteractor::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail,
                                                   QoCallback<Unit> callback) {
    wrapResult(scope_, std::move(callback), [feature = feature_, auditInfoId, isSendEmail] {
        return feature->updateSendOnEmailFlag(auditInfoId, isSendEmail);
    });
}

// ---- Streams of the offline store

void QorSiteAuditInteractor::subscribeOnAllComments(FlowCallback<std::vector<CheckItemComment>> callback) {
    // Streams use wrapFlow with a FlowCallback in place of a single-result callback. The body only
    // obtains the stream from the feature; passing its values on is the wrapper's part. This one
    // covers all comments and takes no filter.
    wrapFlow(scope_, std::move(callback), [feature = feature_] { return feature->subscribeOnAllComments(); });
}

// The 64-bit audit id is captured by value, so the stream request does not depend on anything the
// caller keeps alive.
void QorSiteAuditInteractor::subscribeOnAuditAreas(std::int64_t auditId,
                                                   FlowCallback<std::vector<AuditArea>> callback) {
    wrapFlow(scope_, std::move(callback),
             [feature = feature_, auditId] { return feature->subscribeOnAuditAreas(auditId); });
}

// Keyed by the check list id, which is a string like the other check list ids in this class. Items
// of several lists need one subscription for each list.
void QorSiteAuditInteractor::subscribeOnAuditCheckItems(std::string checkListId,
                                                        FlowCallback<std::vector<AuditCheckItem>> callback) {
    wrapFlow(scope_, std::move(callback), [feature = feature_, checkListId = std::move(checkListId)] {
        return feature->subscribeOnAuditCheckItems(checkListId);
    });
}

// The narrowed form of subscribeOnAllComments, with the same element type. Since check item ids
// and check list ids are both strings, passing a list id here compiles.
void QorSiteAuditInteractor::subscribeOnCheckItemComments(std::string checkItemId,
                                                          FlowCallback<std::vector<CheckItemComment>> callback) {
    wrapFlow(scope_, std::move(callback), [feature = feature_, checkItemId = std::move(checkItemId)] {
        return feature->subscribeOnCheckItemComments(checkItemId);
    });
}

// Covers comment attachments without a comment id. Use the variant below to follow the files of a
// single comment instead of filtering this stream by hand.
void QorSiteAuditInteractor::subscribeOnCommentAttachments(FlowCallback<std::vector<CommentAttachment>> callback) {
    wrapFlow(scope_, std::move(callback), [feature = feature_] { return feature->subscribeOnCommentAttachments(); });
}

// Comment ids are 32-bit integers while check item ids are strings, so the key here cannot be
// mixed up with the one used by subscribeOnCheckItemComments.
void QorSiteAuditInteractor::subscribeOnCommentAttachmentsByCommentId(
    std::int32_t commentId, FlowCallback<std::vector<CommentAttachment>> callback) {
    wrapFlow(scope_, std::move(callback),
             [feature = feature_, commentId] { return feature->subscribeOnCommentAttachmentsByCommentId(commentId); });
}

// Streaming counterpart of getCurrentAuditInfo. The query is fixed when the subscription is made,
// because the body owns its own copy; a changed search text needs a new subscription.
void QorSiteAuditInteractor::subscribeOnCurrentAuditInfo(std::string query, FlowCallback<std::vector<Audit>> callback) {
    wrapFlow(scope_, std::move(callback),
             [feature = feature_, query = std::move(query)] { return feature->subscribeOnCurrentAuditInfo(query); });
}

// Emits bool values for one audit. The name of the feature method is the same, and its relation to
// makeAuditAsChanged and makeAuditAsUnchanged is not established in this layer.
void QorSiteAuditInteractor::subscribeOnDateChangeFlag(std::int64_t auditId, FlowCallback<bool> callback) {
    wrapFlow(scope_, std::move(callback),
             [feature = feature_, auditId] { return feature->subscribeOnDateChangeFlag(auditId); });
}

// Both the count and the query are fixed for the life of the subscription, in the same order as in
// getSearchHistory. Changing either one means subscribing again.
void QorSiteAuditInteractor::subscribeOnSearchHistory(std::int32_t countOfLastItems, std::string searchQuery,
                                                      FlowCallback<std::vector<SearchHistoryItem>> callback) {
    wrapFlow(scope_, std::move(callback),
             [feature = feature_, countOfLastItems, searchQuery = std::move(searchQuery)] {
                 return feature->subscribeOnSearchHistory(countOfLastItems, searchQuery);
             });
}

// Follows the work order templates of one check item. The operations that save, update and delete
// such templates take the same string id, so one id serves for both changing and observing them.
void QorSiteAuditInteractor::subscribeOnWorkOrderTemplates(std::string checkItemId,
                                                           FlowCallback<std::vector<WorkOrderTemplate>> callback) {
    wrapFlow(scope_, std::move(callback), [feature = feature_, checkItemId = std::move(checkItemId)] {
        return feature->subscribeOnWorkOrderTemplates(checkItemId);
    });
}

}  // namespace qorsdk
