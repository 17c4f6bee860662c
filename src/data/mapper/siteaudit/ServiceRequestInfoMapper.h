#pragma once
// The service-request information of the work-order lookups as the site-audit facade hands it
// to the host.
#include <vector>

#include "data/mapper/servicerequestinfo/ProviderMapper.h"
#include "data/mapper/siteaudit/AssetMapper.h"
#include "data/mapper/siteaudit/IssueFieldMapper.h"
#include "data/model/servicerequestinfo/ProviderData.h"
#include "data/model/servicerequestinfo/ServiceRequestInfoData.h"
#include "qorsdk/api/workorder/servicerequestinfo/ServiceRequestInfo.h"

namespace qorsdk {

/// Holds the mappers of the questions, providers and assets it carries; no state of its own.
class ServiceRequestInfoMapper {
public:
    ServiceRequestInfoMapper(IssueFieldMapper issueFieldMapper = {},
                             servicerequestinfo::ProviderMapper providerMapper = {}, AssetMapper assetMapper = {});

    /// Every field as it is, lists in their order and an absent block absent. The information
    /// carries no weather types: they come from a request of their own, and the caller sets them.
    servicerequestinfo::ServiceRequestInfo map(const ServiceRequestInfoData& data) const;
    /// The providers in their order.
    std::vector<servicerequestinfo::Provider> mapProviders(
        const std::vector<servicerequestinfo::ProviderData>& providers) const;

private:
    IssueFieldMapper issueFieldMapper_;
    servicerequestinfo::ProviderMapper providerMapper_;
    AssetMapper assetMapper_;
};

}  // namespace qorsdk
