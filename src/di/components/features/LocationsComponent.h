#pragma once
// Hands out the locations feature. A component holds nothing but the root container; the
// root component keeps one LocationsProvider, which makes a new component at every request.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorLocations;

class LocationsComponent {
public:
    explicit LocationsComponent(std::shared_ptr<RootContainer> root);

    /// A new LocationsInteractor with its own UserFeaturesUseCase, over the root container's
    /// shared locations repository, user repository and failure mapper.
    std::shared_ptr<QorLocations> provideLocations();

private:
    std::shared_ptr<RootContainer> root_;
};

class LocationsProvider {
public:
    explicit LocationsProvider(std::shared_ptr<RootContainer> root);

    /// A new component over the root container.
    std::shared_ptr<LocationsComponent> get() const;

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
