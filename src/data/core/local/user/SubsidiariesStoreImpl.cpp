/*
 * Passes each subsidiaries call on to the subscribers data source and keeps no state besides the
 * shared pointer to it. The writing calls await the other source, so they finish after it does,
 * while the subscription hands back its flow directly.
 */
#include "data/core/local/user/SubsidiariesStoreImpl.h"

#include <utility>

namespace qorsdk {

SubsidiariesStoreImpl::SubsidiariesStoreImpl(std::shared_ptr<SubscribersLocalDataSource> subscribers)
    : subscribers_(std::move(subscribers)) {}

Task<void> SubsidiariesStoreImpl::saveSubsidiaries(std::vector<SubscriberData> subsidiaries) {
    co_await subscribers_->saveSubsidiaries(std::move(subsidiaries));
}

Task<void> SubsidiariesStoreImpl::deleteSubsidiaries() { co_await subscribers_->deleteSubsidiaries(); }

Task<void> SubsidiariesStoreImpl::setCurrentSubscriber(std::int32_t subscriberId) {
    co_await subscribers_->setCurrentSubscriber(subscriberId);
}

Flow<std::vector<SubscriberData>> SubsidiariesStoreImpl::subscribeSubsidiaries() {
    return subscribers_->subscribeSubsidiaries();
}

}  // namespace qorsdk
