#pragma once
// Hands out the take-over of a session the host already holds: a new MigrationInteractor at
// every call, over the root container's shared objects.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorMigration;

class MigrationComponent {
public:
    explicit MigrationComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorMigration> provideMigration();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
