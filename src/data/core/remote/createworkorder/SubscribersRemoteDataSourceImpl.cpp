/*
 * Turns three subscriber lookups into GET requests and their decoded answers into the values
 * callers receive. Each coroutine asks the URL provider for an address, passes the request with
 * the shared client and exception mapper to receiveMapped, and converts the answer once that await
 * has finished. The address and subsidiary lookups use mapper_ through this after the suspension,
 * so the data source must outlive the tasks it handed out.
 */
#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/createworkorder/NoteAddressRemote.h"
#include "data/core/remote/models/createworkorder/TradesRemote.h"

namespace qorsdk {

SubscribersRemoteDataSourceImpl::SubscribersRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
    SubscriberRemoteMapper mapper, std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), mapper_(mapper),
      exceptionMapper_(std::move(exceptionMapper)) {}

Task<std::vector<NoteEmailData>> SubscribersRemoteDataSourceImpl::getNoteEmailAddresses(
    std::int32_t subscriberId, std::int32_t setupId, std::int32_t locationId, std::int32_t providerId,
    std::string trade) {
    // The four ids travel as decimal text in the query. The trade is moved because this is its
    // last use.
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideNoteAddresses(),
                          .query = {{"subscriberId", std::to_string(subscriberId)},
                                    {"setupId", std::to_string(setupId)},
                                    {"locationId", std::to_string(locationId)},
                                    {"providerId", std::to_string(providerId)},
                                    {"trade", std::move(trade)}}};
    const auto answer = co_await receiveMapped<remote::NoteAddressRemote>(client_, exceptionMapper_, std::move(request));
    std::vector<NoteEmailData> addresses;
    // Both groups land in one list, primary addresses first and each group in answer order.
    // Nothing removes duplicates, so an address in both groups is returned twice. With 2 primary
    // and 3 notes entries, room for 5 is reserved once.
    addresses.reserve(answer.primaryEmails.size() + answer.notesEmails.size());
    for (const auto& entry : answer.primaryEmails) addresses.push_back(mapper_.mapNoteEmail(entry));
    for (const auto& entry : answer.notesEmails) addresses.push_back(mapper_.mapNoteEmail(entry));
    co_return addresses;
}

Task<std::vector<SubscriberData>> SubscribersRemoteDataSourceImpl::getSubsidiaries() {
    RemoteRequest request{.method = http::HttpMethod::Get, .url = urlProvider_->provideCurrentSubsidiaries()};
    const auto answer =
        co_await receiveMapped<std::vector<remote::SubscriberRemote>>(client_, exceptionMapper_, std::move(request));
    co_return mapper_.map(answer);
}

Task<LinkedMap<std::int32_t, std::string>> SubscribersRemoteDataSourceImpl::getTrades() {
    RemoteRequest request{.method = http::HttpMethod::Get, .url = urlProvider_->provideSubsidiariesTrades()};
    // Not const, unlike the answers above: moving the map out of a const object would silently
    // copy it.
    auto answer = co_await receiveMapped<remote::TradesRemote>(client_, exceptionMapper_, std::move(request));
    co_return std::move(answer.trades);
}

}  // namespace qorsdk
