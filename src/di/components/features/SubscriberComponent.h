#pragma once
// Hands out the lookups of work-order creation: a new CreateWorkOrderInteractor at every call,
// over the root container's subscribers repository.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorCreateWorkOrder;

class SubscriberComponent {
public:
    explicit SubscriberComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorCreateWorkOrder> provideSubscribers();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
