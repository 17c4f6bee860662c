#pragma once
#include "data/core/remote/mapper/servicerequestinfo/AssetDataMapper.h"
#include "data/core/remote/mapper/servicerequestinfo/IssueFieldDataMapper.h"
#include "data/core/remote/mapper/servicerequestinfo/ProviderDataMapper.h"
#include "data/core/remote/models/servicerequestinfo/ServiceRequestInfoRemote.h"
#include "data/model/servicerequestinfo/ServiceRequestInfoData.h"

namespace qorsdk {

/// Turns the answer of the service-request information request into its data record, with
/// one sub-mapper each for the troubleshooting questions, the providers and the assets.
/// Holds nothing else; the conversion is total and never fails.
class ServiceRequestInfoDataMapper {
public:
    ServiceRequestInfoDataMapper(IssueFieldDataMapper issueFieldDataMapper = {},
                                 ProviderDataMapper providerDataMapper = {}, AssetDataMapper assetDataMapper = {});

    /// Every absent or null value takes its default and an absent block gives no record;
    /// lists keep their order. The categories become a map of id (0 when absent) to name in
    /// first-seen order, where a repeated id takes the later name. The issue's "Nte" text
    /// is read as a decimal number, and gives 0 when it is not one.
    ServiceRequestInfoData map(const remote::ServiceRequestInfoRemote& remote) const;

private:
    IssueFieldDataMapper issueFieldDataMapper_;
    ProviderDataMapper providerDataMapper_;
    AssetDataMapper assetDataMapper_;
};

}  // namespace qorsdk
