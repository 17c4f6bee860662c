// Creators of the root categories remote module.
#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

std::shared_ptr<CategoriesRemoteDataSource> RootContainer::categoriesRemoteDataSource() {
    return singletons_.get<CategoriesRemoteDataSource>([this] {
        // The client, the URL delegate and the exception mapper are requested only when this
        // creator runs, so building the container does not build them for this source.
        return std::make_shared<CategoriesRemoteDataSourceImpl>(httpClient(), categoriesUrlProviderDelegate(),
                                                                httpExceptionMapper());
    });
}

}  // namespace qorsdk
