/*
 * Declares the data source as a set of collaborators fixed at construction and three coroutine
 * lookups that use them. The client, URL provider and exception mapper are shared with other
 * owners, while the subscriber mapper is held by value.
 */
#pragma once
#include <memory>

#include "data/core/providers/SubscribersUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/createworkorder/SubscribersRemoteDataSource.h"
#include "data/mapper/account/SubscriberRemoteMapper.h"

namespace qorsdk::http {
// Declaring the client is enough here, since a shared_ptr member can name an incomplete type.
class HttpClient;
}

namespace qorsdk {

/// GET lookups under "/subscribers": each reads its address at the call, and every failure of
/// building, sending, reading or mapping goes through the exception mapper.
class SubscribersRemoteDataSourceImpl final : public SubscribersRemoteDataSource {
public:
    SubscribersRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                    std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
                                    SubscriberRemoteMapper mapper,
                                    std::shared_ptr<const HttpExceptionMapper> exceptionMapper);

    // The trade is taken by value so that the coroutine frame owns its text; a reference could
    // dangle once the caller's temporary is gone.
    Task<std::vector<NoteEmailData>> getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                           std::int32_t locationId, std::int32_t providerId,
                                                           std::string trade) override;
    Task<std::vector<SubscriberData>> getSubsidiaries() override;
    Task<LinkedMap<std::int32_t, std::string>> getTrades() override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider_;
    SubscriberRemoteMapper mapper_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
};

}  // namespace qorsdk
