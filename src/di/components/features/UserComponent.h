#pragma once
// Hands out the signed-in user, the signed-out user's question and the user's access checks.
// Each call builds a new interactor with its own use cases over the root container's shared
// repositories.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorAuthorizedUser;
class QorUnauthorizedUser;
class QorUserAccess;

class UserComponent {
public:
    explicit UserComponent(std::shared_ptr<RootContainer> root);

    /// A new AuthorizedUserInteractor with its own sign-out, refresh and universal-account
    /// failure mapper.
    std::shared_ptr<QorAuthorizedUser> provideAuthorizedUser();
    std::shared_ptr<QorUnauthorizedUser> provideUnauthorizedUser();
    /// A new UserAccessInteractor; each of its use cases gets its own default-settings use cases.
    std::shared_ptr<QorUserAccess> provideUserAccess();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
