#pragma once
// Small helpers for the failure tests.
#include <exception>
#include <stdexcept>
#include <string>

namespace qorsdk::test {

/// True when the failure held by `failure` is a `T`.
template <class T>
bool holds(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const T&) {
        return true;
    } catch (...) {
        return false;
    }
}

/// The `T` held by `failure`; fails the test when it holds something else.
template <class T>
const T& held(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const T& e) {
        return e;  // lives as long as `failure`
    } catch (...) {
        throw std::logic_error("the failure is not of the expected type");
    }
}

}  // namespace qorsdk::test
