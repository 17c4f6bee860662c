#pragma once
// Hands out the categories feature: a new CategoriesInteractor at every call, over the root
// container's categories repository. A CategoriesProvider gives a new component at every
// request.
#include <memory>

namespace qorsdk {

class RootContainer;
class QorCategories;

class CategoriesComponent {
public:
    explicit CategoriesComponent(std::shared_ptr<RootContainer> root);

    std::shared_ptr<QorCategories> provideCategories();

private:
    std::shared_ptr<RootContainer> root_;
};

class CategoriesProvider {
public:
    explicit CategoriesProvider(std::shared_ptr<RootContainer> root);

    /// A new component over the root container.
    std::shared_ptr<CategoriesComponent> get() const;

private:
    std::shared_ptr<RootContainer> root_;
};

}  // namespace qorsdk
