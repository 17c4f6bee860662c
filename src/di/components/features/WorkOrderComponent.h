#pragma once
// Hands out the work-order feature. Each call builds a new WorkOrderInteractor over a new
// work-order repository with its own list, feedback, location and asset mappers, and a new
// service-request provider mapper; the data sources, the categories, providers and locations
// repositories, the shared mappers and the global cache come from the root container.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorWorkOrder;

class WorkOrderComponent {
public:
    explicit WorkOrderComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorWorkOrder> provideWorkOrder();

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
