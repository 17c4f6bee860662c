#pragma once
#include <memory>

#include "data/core/providers/SubscribersUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/createworkorder/GlCodesRemoteDataSource.h"
#include "data/mapper/createworkorder/ApprovalCodesRemoteMapper.h"

namespace qorsdk::http {
class HttpClient;
}

namespace qorsdk {

/// GET lookups under "/v3/GlCodes": each reads its address at the call, and every failure of
/// building, sending, reading or mapping goes through the exception mapper.
class GlCodesRemoteDataSourceImpl final : public GlCodesRemoteDataSource {
public:
    GlCodesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider,
                                ApprovalCodesRemoteMapper mapper,
                                std::shared_ptr<const HttpExceptionMapper> exceptionMapper);

    Task<ApprovalCodesData> getApprovalCodes(std::int32_t locationId, std::string category) override;
    Task<std::string> getGlCode(std::int32_t subscriberId, std::int32_t locationId, std::string trade,
                                std::string category) override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<SubscribersUrlProviderDelegate> urlProvider_;
    ApprovalCodesRemoteMapper mapper_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
};

}  // namespace qorsdk
