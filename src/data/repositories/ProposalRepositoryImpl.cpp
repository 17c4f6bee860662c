/*
 * Fetches the proposals of one work order and maps them once the whole answer has arrived, so a
 * failed request yields no partial list.
 */
#include "data/repositories/ProposalRepositoryImpl.h"

namespace qorsdk {

ProposalRepositoryImpl::ProposalRepositoryImpl(std::shared_ptr<ProposalRemoteDataSource> remote, ProposalMapper mapper)
    : remote_(std::move(remote)), mapper_(mapper) {}

Task<std::vector<Proposal>> ProposalRepositoryImpl::getProposalByWorkOrderId(std::int32_t workOrderId) {
    const std::vector<ProposalData> data = co_await remote_->getProposalByWorkOrderId(workOrderId);
    co_return mapper_.map(data);
}

}  // namespace qorsdk
