#pragma once
// Failure messages show the library's values in their text form.
#include <ostream>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

template <HasToString T>
void PrintTo(const T& value, std::ostream* out) {
    *out << value.toString();
}

}  // namespace qorsdk
