#pragma once
// Members that every singleton failure declares. A singleton failure has one instance per
// process, created on first use and held as an exception_ptr: rethrowing `shared()` or handing
// it through a result keeps the identical object, so `exceptionOrNull()` and a `catch` by
// reference both see that one instance. Nothing else can create or copy one.
#include <exception>
#include <string>

#define QORSDK_FAILURE_SINGLETON(Name)             \
public:                                            \
    /** The one instance, ready to rethrow. */     \
    static const std::exception_ptr& shared();     \
    /** The object held by `shared()`. */          \
    static const Name& instance();                 \
    std::string typeName() const override;         \
                                                   \
private:                                           \
    Name();                                        \
    Name(const Name&);                             \
    Name& operator=(const Name&) = delete;
