/*
 * Gives failures a text form, an equality and a hash, and tells cancellations from real errors.
 * The free functions work on exception pointers: they rethrow the failure to learn its type, then
 * use the Throwable's own methods where it is one. By default a Throwable is equal only to itself,
 * and its hash comes from its address to match.
 */
#include "qorsdk/core/Throwable.h"

#include <boost/asio/error.hpp>
#include <boost/core/demangle.hpp>
#include <boost/system/system_error.hpp>

#include <cstdint>
#include <string_view>
#include <typeinfo>

namespace qorsdk {

Throwable::Throwable(std::optional<std::string> message, std::exception_ptr cause)
    : message_(std::move(message)), cause_(std::move(cause)) {}

const char* Throwable::what() const noexcept { return message_ ? message_->c_str() : ""; }

// For example, qorsdk::(anonymous namespace)::Outer::Inner becomes Outer.Inner: both prefixes are
// dropped and the remaining "::" turns into a dot.
std::string Throwable::typeName() const {
    // The demangled name without our namespaces, nested names joined with '.'.
    const std::string full = boost::core::demangle(typeid(*this).name());
    std::string name;
    name.reserve(full.size());
    std::string_view rest = full;
    while (!rest.empty()) {
        bool skipped = false;
        for (const std::string_view prefix : {std::string_view("qorsdk::"), std::string_view("(anonymous namespace)::")}) {
            if (rest.substr(0, prefix.size()) == prefix) {
                rest.remove_prefix(prefix.size());
                skipped = true;
            }
        }
        // Starts over after a skip, since another prefix may follow and the text may now be empty.
        if (skipped) continue;
        if (rest.substr(0, 2) == "::") {
            name += '.';
            rest.remove_prefix(2);
        } else {
            name += rest.front();
            rest.remove_prefix(1);
        }
    }
    return name;
}

std::string Throwable::toString() const {
    return message_ ? typeName() + ": " + *message_ : typeName();
}

bool Throwable::equals(const std::exception& other) const noexcept { return this == &other; }

std::int32_t Throwable::hashCode() const noexcept {
    const auto bits = reinterpret_cast<std::uintptr_t>(this);
    // Folds the upper half of the address into the lower one, so that both affect the 32-bit
    // result.
    return static_cast<std::int32_t>(bits ^ (bits >> 32));
}

bool isCancellation(const std::exception_ptr& failure) noexcept {
    if (!failure) return false;
    try {
        std::rethrow_exception(failure);
    } catch (const CancellationException&) {
        return true;
    } catch (const boost::system::system_error& e) {
        // Asio reports a cancelled operation with this code, so it counts as a cancellation just
        // like the library's own exception type.
        return e.code() == boost::asio::error::operation_aborted;
    } catch (...) {
        return false;
    }
}

std::string describeFailure(const std::exception_ptr& failure) {
    if (!failure) return "null";
    try {
        std::rethrow_exception(failure);
    } catch (const Throwable& t) {
        // This handler has to come before the std::exception one, which would otherwise take
        // Throwables too and lose their own text form.
        return t.toString();
    } catch (const std::exception& e) {
        const std::string what = e.what();
        const std::string type = boost::core::demangle(typeid(e).name());
        return what.empty() ? type : type + ": " + what;
    } catch (...) {
        return "unknown failure";
    }
}

namespace {
// The pointer must not be null, as rethrowing a null exception_ptr is undefined; both callers
// check that first. Gives null for a thrown object that is not a std::exception.
const std::exception* asException(const std::exception_ptr& p) noexcept {
    try {
        std::rethrow_exception(p);
    } catch (const std::exception& e) {
        return &e;  // exception objects held by an exception_ptr outlive this frame
    } catch (...) {
        return nullptr;
    }
}
}  // namespace

bool failuresEqual(const std::exception_ptr& a, const std::exception_ptr& b) noexcept {
    if (a == b) return true;
    if (!a || !b) return false;
    const auto* ea = asException(a);
    const auto* eb = asException(b);
    if (!ea || !eb) return false;
    // The left operand decides: its equals() may be overridden to compare by content. Other
    // exceptions are equal only when they are the same object.
    if (const auto* ta = dynamic_cast<const Throwable*>(ea)) return ta->equals(*eb);
    return ea == eb;
}

std::int32_t failureHash(const std::exception_ptr& failure) noexcept {
    if (!failure) return 0;
    const auto* e = asException(failure);
    // A failure that is not a std::exception gives a null pointer here, fails the cast and ends
    // with hash 0.
    if (const auto* t = dynamic_cast<const Throwable*>(e)) return t->hashCode();
    const auto bits = reinterpret_cast<std::uintptr_t>(e);
    return static_cast<std::int32_t>(bits ^ (bits >> 32));
}

}  // namespace qorsdk
