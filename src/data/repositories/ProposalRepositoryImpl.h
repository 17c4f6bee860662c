#pragma once
#include <memory>

#include "data/datasources/remote/ProposalRemoteDataSource.h"
#include "data/mapper/proposal/ProposalMapper.h"
#include "domain/repository/ProposalRepository.h"

namespace qorsdk {

/// One remote call per call, its records turned into the public model. Catches nothing.
class ProposalRepositoryImpl final : public ProposalRepository {
public:
    ProposalRepositoryImpl(std::shared_ptr<ProposalRemoteDataSource> remote, ProposalMapper mapper);

    Task<std::vector<Proposal>> getProposalByWorkOrderId(std::int32_t workOrderId) override;

    /// The remote source, for the composition root's checks.
    const std::shared_ptr<ProposalRemoteDataSource>& remoteDataSource() const noexcept { return remote_; }

private:
    std::shared_ptr<ProposalRemoteDataSource> remote_;
    ProposalMapper mapper_;
};

}  // namespace qorsdk
