#pragma once
// Failures of the local database: SQLite's own errors (with its result code), a file whose
// schema is newer than this library's, a transaction rolled back because a nested block
// failed.
#include <exception>
#include <string>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

class DatabaseException : public Throwable {
public:
    explicit DatabaseException(std::string message, int code = 0, std::exception_ptr cause = nullptr)
        : Throwable(std::move(message), std::move(cause)), code_(code) {}

    /// SQLite's extended result code; 0 for failures that do not come from SQLite.
    int code() const noexcept { return code_; }
    std::string typeName() const override { return "DatabaseException"; }

private:
    int code_;
};

}  // namespace qorsdk
