// Creators of the root subscribers remote module: the subsidiaries, trades and note addresses.
#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"
#include "data/mapper/account/SubscriberRemoteMapper.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

SubscriberRemoteMapper RootContainer::subscriberRemoteMapper() { return {}; }

std::shared_ptr<SubscribersRemoteDataSource> RootContainer::subscribersRemoteDataSource() {
    return singletons_.get<SubscribersRemoteDataSource>([this] {
        return std::make_shared<SubscribersRemoteDataSourceImpl>(httpClient(), subscribersUrlProviderDelegate(),
                                                                 subscriberRemoteMapper(), httpExceptionMapper());
    });
}

}  // namespace qorsdk
