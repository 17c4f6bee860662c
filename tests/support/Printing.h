#pragma once
// Failure messages show the library's values in their text form. GoogleTest finds these by
// argument-dependent lookup, so the records of a nested namespace need their own.
#include <ostream>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

template <HasToString T>
void PrintTo(const T& value, std::ostream* out) {
    *out << value.toString();
}

namespace servicerequestinfo {
template <HasToString T>
void PrintTo(const T& value, std::ostream* out) {
    *out << value.toString();
}
}  // namespace servicerequestinfo

}  // namespace qorsdk
