// Creators of the root providers module: the service providers' answers and remote source,
// both made anew at every request.
#include "data/core/remote/mapper/servicerequestinfo/ProviderDataMapper.h"
#include "data/core/remote/providers/ProvidersRemoteDataSourceImpl.h"
#include "di/components/root/RootContainer.h"
#include "qorsdk/api/provider/ProviderRemoteMapper.h"

namespace qorsdk {

std::shared_ptr<const ProviderRemoteMapper> RootContainer::providerRemoteMapper() {
    return std::make_shared<ProviderRemoteMapper>();
}

std::shared_ptr<ProvidersRemoteDataSource> RootContainer::providersRemoteDataSource() {
    return std::make_shared<ProvidersRemoteDataSourceImpl>(httpClient(), providersUrlProviderDelegate(),
                                                           httpExceptionMapper(), providerRemoteMapper(),
                                                           providerDataMapper());
}

}  // namespace qorsdk
