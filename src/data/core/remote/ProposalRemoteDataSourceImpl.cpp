/*
 * Fetches the proposals of one work order with a single GET: the address is read from the URL
 * provider at each call, receiveMapped sends the request and decodes the array, and mapper_ turns
 * the decoded models into ProposalData.
 */
#include "data/core/remote/ProposalRemoteDataSourceImpl.h"

#include "data/core/remote/RemoteCall.h"

namespace qorsdk {

ProposalRemoteDataSourceImpl::ProposalRemoteDataSourceImpl(std::shared_ptr<ProposalProviderDelegate> urlProvider,
                                                           std::shared_ptr<http::HttpClient> client,
                                                           std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                                           ProposalRemoteMapper mapper)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)), exceptionMapper_(std::move(exceptionMapper)),
      mapper_(mapper) {}

Task<std::vector<ProposalData>> ProposalRemoteDataSourceImpl::getProposalByWorkOrderId(std::int32_t workOrderId) {
    // The work order id travels under the name trackingNumber, so id 42 goes out as
    // "trackingNumber=42".
    RemoteRequest request{.method = http::HttpMethod::Get,
                          .url = urlProvider_->provideProposalsByWorkOrderId(),
                          .query = {{"trackingNumber", std::to_string(workOrderId)}}};
    const auto answer =
        co_await receiveMapped<std::vector<remote::ProposalRemote>>(client_, exceptionMapper_, std::move(request));
    co_return mapper_.map(answer);
}

}  // namespace qorsdk
