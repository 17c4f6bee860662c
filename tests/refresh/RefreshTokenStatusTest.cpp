/*
 * Pins down how RefreshTokenStatus behaves as a value: its Repeat, Unauthorized and Error
 * alternatives are compared, hashed and printed, with Error carrying an exception pointer.
 */
#include <gtest/gtest.h>

#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/RefreshTokenStatus.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace refresh_token_status_test {

using namespace qorsdk;

TEST(RefreshTokenStatus, EqualityHashAndTextForm) {
    const RefreshTokenStatus repeat = RefreshTokenStatus::Repeat{};
    const RefreshTokenStatus unauthorized = RefreshTokenStatus::Unauthorized::shared();
    const auto failure = std::make_exception_ptr(CoreException::Network::ServerError(500, 12, std::string("down")));
    // A second exception object built from the same code, internal code and message. Its pointer
    // differs from failure, so the Error checks below hold only if equality and hash use the
    // exception's contents.
    const auto sameValue = std::make_exception_ptr(CoreException::Network::ServerError(500, 12, std::string("down")));
    const RefreshTokenStatus error = RefreshTokenStatus::Error{failure};

    EXPECT_EQ(repeat, RefreshTokenStatus(RefreshTokenStatus::Repeat::shared()));
    EXPECT_FALSE(repeat == unauthorized);
    EXPECT_EQ(error, RefreshTokenStatus(RefreshTokenStatus::Error{sameValue}));
    EXPECT_EQ(error.hashCode(), RefreshTokenStatus(RefreshTokenStatus::Error{sameValue}).hashCode());
    // Both sides are Error here, so the alternative alone does not decide equality: the exceptions
    // inside have to match too.
    EXPECT_FALSE(error == RefreshTokenStatus(RefreshTokenStatus::Error{CoreException::Network::Unauthorized::shared()}));

    EXPECT_EQ(repeat.toString(), "Repeat");
    EXPECT_EQ(unauthorized.toString(), "Unauthorized");
    EXPECT_EQ(error.toString(), "Error(throwable=ServerError(code=500, internalCode=12, message=down))");
}

}  // namespace refresh_token_status_test
