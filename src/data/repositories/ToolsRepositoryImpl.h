#pragma once
#include <memory>

#include "data/datasources/settings/UrlSettings.h"
#include "domain/repository/ToolsRepository.h"

namespace qorsdk {

/// Checks all four base addresses before it stores any, then stores them unchanged in the
/// order qoUnAuthorizedUrl, qoAuthorizationUrl, qoAuthorizedUrl, jwtAuthorizationUrl.
class ToolsRepositoryImpl final : public ToolsRepository {
public:
    explicit ToolsRepositoryImpl(std::shared_ptr<UrlSettings> urlSettings);

    Task<void> updateUrls(ConfigurationBaseUrlsParams params) override;

private:
    std::shared_ptr<UrlSettings> urlSettings_;
};

}  // namespace qorsdk
