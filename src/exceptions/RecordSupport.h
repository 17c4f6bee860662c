#pragma once
// Equality, hash and text form of the failure records, field by field: the hash starts with
// the first field's hash and folds each further one in as h * 31 + hash; the text form is
// `Name(field=value, ...)`; absent values hash to 0 and read "null". Failures held in fields
// compare and hash by their own rules (value for records, identity otherwise).
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <typeinfo>

#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk::detail {

inline std::int32_t fieldHash(const std::exception_ptr& failure) noexcept { return failureHash(failure); }
template <class T>
std::int32_t fieldHash(const T& value) noexcept {
    return hashOf(value);
}

inline std::string fieldText(const std::exception_ptr& failure) { return describeFailure(failure); }
template <class T>
std::string fieldText(const T& value) {
    return textOf(value);
}

inline bool fieldEquals(const std::exception_ptr& a, const std::exception_ptr& b) noexcept {
    return failuresEqual(a, b);
}
template <class T>
bool fieldEquals(const T& a, const T& b) noexcept {
    return a == b;
}

template <class First, class... Rest>
std::int32_t recordHash(const First& first, const Rest&... rest) noexcept {
    std::int32_t h = fieldHash(first);
    ((h = hashStep(h, fieldHash(rest))), ...);
    return h;
}

/// Builds `Name(a=1, b=x)`.
class RecordText {
public:
    explicit RecordText(std::string_view name) : out_(name) { out_ += '('; }

    template <class T>
    RecordText& field(std::string_view name, const T& value) {
        if (!first_) out_ += ", ";
        first_ = false;
        out_ += name;
        out_ += '=';
        out_ += fieldText(value);
        return *this;
    }

    std::string str() const { return out_ + ')'; }

private:
    std::string out_;
    bool first_ = true;
};

/// The object held by an exception_ptr that holds an `E`.
template <class E>
const E& objectIn(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const E& e) {
        return e;  // lives as long as `failure`
    }
}

/// `other` as a `Record` when it is exactly that record type.
template <class Record>
const Record* sameRecord(const std::exception& other) noexcept {
    return typeid(other) == typeid(Record) ? static_cast<const Record*>(&other) : nullptr;
}

/// "A::B::C" as "A.B.C", the way text forms show nested type names.
inline std::string dottedName(std::string_view qualified) {
    std::string out;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += qualified[i];
        }
    }
    return out;
}

}  // namespace qorsdk::detail

/// Defines the members that QORSDK_FAILURE_SINGLETON declares. `Qualified` is the class's
/// nested name below `qorsdk` (its text form shows it with dots), `Simple` its own name.
#define QORSDK_DEFINE_FAILURE_SINGLETON(Qualified, Simple)                                 \
    Qualified::Simple() = default;                                                         \
    Qualified::Simple(const Qualified&) = default;                                         \
    const std::exception_ptr& Qualified::shared() {                                        \
        static const std::exception_ptr instance = []() -> std::exception_ptr {            \
            try {                                                                          \
                throw Qualified();                                                         \
            } catch (...) {                                                                \
                return std::current_exception();                                           \
            }                                                                              \
        }();                                                                               \
        return instance;                                                                   \
    }                                                                                      \
    const Qualified& Qualified::instance() {                                               \
        static const Qualified& object = ::qorsdk::detail::objectIn<Qualified>(shared());  \
        return object;                                                                     \
    }                                                                                      \
    std::string Qualified::typeName() const { return ::qorsdk::detail::dottedName(#Qualified); }
