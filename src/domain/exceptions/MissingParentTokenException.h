#pragma once
#include <string>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// A switch to a child subscriber needs the universal account's own token, and the stored
/// session holds none (a session signed in by a way that keeps no parent token). Nothing is
/// sent and nothing is stored.
class MissingParentTokenException : public Throwable {
public:
    MissingParentTokenException()
        : Throwable(std::string("The session holds no token of the universal account to switch subscribers with")) {}
    std::string typeName() const override { return "MissingParentTokenException"; }
};

}  // namespace qorsdk
