// Creators of the root GL-code remote module: the GL and approval codes.
#include "data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.h"
#include "data/mapper/createworkorder/ApprovalCodesRemoteMapper.h"
#include "di/components/root/RootContainer.h"

namespace qorsdk {

ApprovalCodesRemoteMapper RootContainer::approvalCodesRemoteMapper() { return {}; }

std::shared_ptr<GlCodesRemoteDataSource> RootContainer::glCodesRemoteDataSource() {
    return singletons_.get<GlCodesRemoteDataSource>([this] {
        return std::make_shared<GlCodesRemoteDataSourceImpl>(httpClient(), subscribersUrlProviderDelegate(),
                                                             approvalCodesRemoteMapper(), httpExceptionMapper());
    });
}

}  // namespace qorsdk
