#pragma once
#include <memory>

#include "data/core/providers/CategoriesUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/datasources/remote/categories/CategoriesRemoteDataSource.h"

namespace qorsdk::http {
class HttpClient;
}

namespace qorsdk {

/// GET "/categories?subscriberIds=<id>": the bare array of categories folded into an
/// insertion-ordered map. Every failure goes through the exception mapper.
class CategoriesRemoteDataSourceImpl final : public CategoriesRemoteDataSource {
public:
    CategoriesRemoteDataSourceImpl(std::shared_ptr<http::HttpClient> client,
                                   std::shared_ptr<CategoriesUrlProviderDelegate> urlProvider,
                                   std::shared_ptr<const HttpExceptionMapper> exceptionMapper);

    Task<LinkedMap<std::int32_t, std::string>> getCategories(std::int32_t subscriberId) override;

private:
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<CategoriesUrlProviderDelegate> urlProvider_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
};

}  // namespace qorsdk
