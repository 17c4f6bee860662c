#pragma once

namespace qorsdk {

/// The value of an operation that yields nothing.
struct Unit {
    friend bool operator==(Unit, Unit) { return true; }
};

}  // namespace qorsdk
