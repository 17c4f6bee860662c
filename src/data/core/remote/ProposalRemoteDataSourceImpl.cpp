#include "data/core/remote/ProposalRemoteDataSourceImpl.h"

#include "data/core/remote/LookupRequests.h"
#include "qorsdk/http/JsonContent.h"

namespace qorsdk {

ProposalRemoteDataSourceImpl::ProposalRemoteDataSourceImpl(std::shared_ptr<ProposalProviderDelegate> urlProvider,
                                                           std::shared_ptr<http::HttpClient> client,
                                                           std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                                           ProposalRemoteMapper mapper)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)), exceptionMapper_(std::move(exceptionMapper)),
      mapper_(mapper) {}

Task<std::vector<ProposalData>> ProposalRemoteDataSourceImpl::getProposalByWorkOrderId(std::int32_t workOrderId) {
    const std::string address = urlProvider_->provideProposalsByWorkOrderId();
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"trackingNumber", decimal(workOrderId)}};
        http::HttpRequestBuilder request(http::HttpMethod::Get, addressWithQuery(address, query));
        const auto answer = co_await http::receive<std::vector<remote::ProposalRemote>>(client_, std::move(request));
        co_return mapper_.map(answer);
    } catch (...) {
        failure = std::current_exception();
    }
    std::rethrow_exception(exceptionMapper_->map(failure));
}

}  // namespace qorsdk
