#pragma once
// Hands out the sign-in feature. Each call builds a new AuthInteractor with the authentication
// feature's own objects (the stored device identity, the SSO repository, the SSO-id validator
// and the three failure mappers of the sign-in variants) over the root container's shared ones.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorAuth;

class AuthComponent {
public:
    explicit AuthComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorAuth> provideAuth();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
