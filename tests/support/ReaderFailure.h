#pragma once
// The JSON reader's failure behind an answer that could not be read.
#include <exception>
#include <stdexcept>
#include <string>

#include "qorsdk/http/ContentConvertException.h"

namespace qorsdk::test {

/// The cause of the "Illegal input" conversion failure that `failure` holds: the JSON reader's
/// own failure. Anything else gives a logic_error, so that a type check on the result fails.
inline std::exception_ptr readerFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const http::ContentConvertException& e) {
        if (e.message() == "Illegal input" && e.cause()) return e.cause();
    } catch (...) {
    }
    return std::make_exception_ptr(std::logic_error("not a conversion failure of an answer's text"));
}

}  // namespace qorsdk::test
