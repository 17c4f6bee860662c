/*
 * Moves the root object's values into place and requests no binding.
 */
#include "di/components/root/RootContainer.h"

namespace qorsdk {

RootContainer::RootContainer(Values values) : values_(std::move(values)) {}

RootContainer::~RootContainer() = default;

}  // namespace qorsdk
