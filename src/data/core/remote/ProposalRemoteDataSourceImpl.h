/*
 * Declares the source that turns a work order id into its proposals, with one HTTP exchange per
 * call.
 */
#pragma once
#include <memory>

#include "data/core/providers/ProposalProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/ProposalRemoteDataSource.h"
#include "data/mapper/proposal/ProposalRemoteMapper.h"

namespace qorsdk::http {
// A forward declaration is enough, because a shared_ptr member may point to an incomplete type.
class HttpClient;
}

namespace qorsdk {

/// GET "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync?trackingNumber=<id>", a bare
/// array of proposals. Every failure goes through the exception mapper.
class ProposalRemoteDataSourceImpl final : public ProposalRemoteDataSource {
public:
    ProposalRemoteDataSourceImpl(std::shared_ptr<ProposalProviderDelegate> urlProvider,
                                 std::shared_ptr<http::HttpClient> client,
                                 std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                 ProposalRemoteMapper mapper);

    // The coroutine reads mapper_ through this object after its wait, so the object has to outlive
    // the task.
    Task<std::vector<ProposalData>> getProposalByWorkOrderId(std::int32_t workOrderId) override;

private:
    std::shared_ptr<ProposalProviderDelegate> urlProvider_;
    std::shared_ptr<http::HttpClient> client_;
    // Used just when an exchange fails, so a null would show up at the first failure, not at
    // construction.
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    ProposalRemoteMapper mapper_;
};

}  // namespace qorsdk
