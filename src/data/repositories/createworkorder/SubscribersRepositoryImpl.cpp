/*
 * Looks up codes, note addresses, trades and subsidiaries. Codes and note addresses are asked from
 * the remote sources on each call and not stored here; subsidiaries and trades are fetched by
 * loadSubsidiaries and reloadTrades and saved to the local source. getTrades and getTradeIds read
 * only from there, so until reloadTrades has run they give just what that source already holds.
 */
#include "data/repositories/createworkorder/SubscribersRepositoryImpl.h"

namespace qorsdk {

SubscribersRepositoryImpl::SubscribersRepositoryImpl(std::shared_ptr<GlCodesRemoteDataSource> glCodesRemote,
                                                     std::shared_ptr<SubscribersRemoteDataSource> subscribersRemote,
                                                     std::shared_ptr<SubscribersLocalDataSource> subscribersLocal,
                                                     SubscriberMapper subscriberMapper,
                                                     ApprovalCodesMapper approvalCodesMapper)
    : glCodesRemote_(std::move(glCodesRemote)), subscribersRemote_(std::move(subscribersRemote)),
      subscribersLocal_(std::move(subscribersLocal)), subscriberMapper_(subscriberMapper),
      approvalCodesMapper_(approvalCodesMapper) {}

Task<ApprovalCodes> SubscribersRepositoryImpl::getApprovalCodes(std::int32_t locationId, std::string category) {
    const ApprovalCodesData data = co_await glCodesRemote_->getApprovalCodes(locationId, std::move(category));
    co_return approvalCodesMapper_.map(data);
}

Task<std::string> SubscribersRepositoryImpl::getGlCode(std::int32_t subscriberId, std::int32_t locationId,
                                                       std::string trade, std::string category) {
    co_return co_await glCodesRemote_->getGlCode(subscriberId, locationId, std::move(trade), std::move(category));
}

Task<std::vector<NoteEmail>> SubscribersRepositoryImpl::getNoteEmailAddresses(std::int32_t subscriberId,
                                                                              std::int32_t setupId,
                                                                              std::int32_t locationId,
                                                                              std::int32_t providerId,
                                                                              std::string trade) {
    const std::vector<NoteEmailData> data =
        co_await subscribersRemote_->getNoteEmailAddresses(subscriberId, setupId, locationId, providerId, std::move(trade));
    // The whole list goes to the mapper in one call, so an empty list takes the same path as a
    // filled one.
    co_return subscriberMapper_.map(data);
}

Task<std::vector<std::int32_t>> SubscribersRepositoryImpl::getTradeIds() {
    // Goes through getTrades and so starts no request: without held trades the result is empty,
    // and held trades 4 and 9 give the ids 4 and 9 in the map's own order.
    const LinkedMap<std::int32_t, std::string> trades = co_await getTrades();
    std::vector<std::int32_t> ids;
    ids.reserve(trades.size());
    for (const auto& [id, name] : trades) ids.push_back(id);
    co_return ids;
}

Task<LinkedMap<std::int32_t, std::string>> SubscribersRepositoryImpl::getTrades() {
    co_return co_await subscribersLocal_->getTrades();
}

Task<void> SubscribersRepositoryImpl::loadSubsidiaries() {
    // If this request throws, the save is not reached and the stored subsidiaries stay.
    std::vector<SubscriberData> subsidiaries = co_await subscribersRemote_->getSubsidiaries();
    co_await subscribersLocal_->saveSubsidiaries(std::move(subsidiaries));
}

Task<void> SubscribersRepositoryImpl::reloadTrades() {
    // Asks the service even when trades are already held, unlike
    // CategoriesRepositoryImpl::getCategories(subscriberId).
    LinkedMap<std::int32_t, std::string> trades = co_await subscribersRemote_->getTrades();
    co_await subscribersLocal_->saveTrades(std::move(trades));
}

}  // namespace qorsdk
