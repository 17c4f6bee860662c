#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"

#include "data/core/remote/LookupRequests.h"
#include "data/core/remote/models/createworkorder/NoteAddressRemote.h"
#include "data/core/remote/models/createworkorder/TradesRemote.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

SubscribersRemoteDataSourceImpl::SubscribersRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
    SubscriberRemoteMapper mapper, std::shared_ptr<const HttpExceptionMapper> exceptionMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), mapper_(mapper),
      exceptionMapper_(std::move(exceptionMapper)) {}

Task<std::vector<NoteEmailData>> SubscribersRemoteDataSourceImpl::getNoteEmailAddresses(
    std::int32_t subscriberId, std::int32_t setupId, std::int32_t locationId, std::int32_t providerId,
    std::string trade) {
    const std::string address = urlProvider_->provideNoteAddresses();
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"subscriberId", decimal(subscriberId)},
                                                {"setupId", decimal(setupId)},
                                                {"locationId", decimal(locationId)},
                                                {"providerId", decimal(providerId)},
                                                {"trade", std::move(trade)}};
        http::HttpRequestBuilder request(http::HttpMethod::Get, addressWithQuery(address, query));
        const auto answer = co_await http::receive<remote::NoteAddressRemote>(client_, std::move(request));
        std::vector<NoteEmailData> addresses;
        addresses.reserve(answer.primaryEmails.size() + answer.notesEmails.size());
        for (const auto& entry : answer.primaryEmails) addresses.push_back(mapper_.mapNoteEmail(entry));
        for (const auto& entry : answer.notesEmails) addresses.push_back(mapper_.mapNoteEmail(entry));
        co_return addresses;
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

Task<std::vector<SubscriberData>> SubscribersRemoteDataSourceImpl::getSubsidiaries() {
    const std::string address = urlProvider_->provideCurrentSubsidiaries();
    std::exception_ptr failure;
    try {
        http::HttpRequestBuilder request(http::HttpMethod::Get, requireAbsoluteAddress(address));
        const auto answer = co_await http::receive<std::vector<remote::SubscriberRemote>>(client_, std::move(request));
        co_return mapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

Task<LinkedMap<std::int32_t, std::string>> SubscribersRemoteDataSourceImpl::getTrades() {
    const std::string address = urlProvider_->provideSubsidiariesTrades();
    std::exception_ptr failure;
    try {
        http::HttpRequestBuilder request(http::HttpMethod::Get, requireAbsoluteAddress(address));
        auto answer = co_await http::receive<remote::TradesRemote>(client_, std::move(request));
        co_return std::move(answer.trades);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

}  // namespace qorsdk
