#pragma once
// Hands out the tools feature (the service's base addresses) and the token feature. Each call
// builds a new feature object over the root container's shared objects.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorTools;
class QorToken;

class ToolsComponent {
public:
    explicit ToolsComponent(std::shared_ptr<RootContainer> root);

    /// A new ToolsInteractor over a new ToolsRepositoryImpl.
    std::shared_ptr<QorTools> provideTools();
    /// A new TokenInteractor.
    std::shared_ptr<QorToken> provideToken();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
