#pragma once
// The failure of a repository operation this build does not offer yet.
#include <stdexcept>
#include <string>

namespace qorsdk {

inline std::logic_error pendingOperation(const std::string& name) {
    return std::logic_error("The site-audit operation " + name + " is not available in this build.");
}

}  // namespace qorsdk
