/*
 * Feeds made-up failures to the four sign-in mappers and compares what comes out with the public
 * failure a caller should get. The cases are tables of input and expected failure, run by one
 * shared check; a row without an expected failure means that the mapper must give the same as the
 * general mapper. Many rows differ just in where a code stands, in the answer's single code or in
 * its list, because the mappers treat the two differently. Cancellation is tested apart, since it
 * has to come through as the same object.
 */
#include <gtest/gtest.h>

#include "SignInStack.h"
#include "domain/exceptions/CoreException.h"
#include "exceptions/FailureMapperImpl.h"
#include "exceptions/auth/SsoExceptionMapper.h"
#include "exceptions/auth/SsoRegistrationExceptionMapper.h"
#include "exceptions/auth/UniversalUserExceptionMapper.h"
#include "exceptions/auth/UserIdExceptionMapper.h"
#include "qorsdk/api/exceptions/AuthException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace sign_in_failure_mappers_test {

using namespace qorsdk;

namespace {

using Response = CoreException::Network::Response;
using Sso = AuthException::SsoException;
using UserId = AuthException::UserIdException;
using NotSuccessful = AuthException::AuthNotSuccessfulException;

// Serves both as the fallback handed to each mapper and as the yardstick for rows without an
// expected failure.
const auto general = std::make_shared<FailureMapperImpl>();

// The HTTP status, the single code and the list of codes are set separately, so a test can make
// them disagree and show which one a mapper goes by.
std::exception_ptr answer(int httpCode, int internalCode, std::vector<std::int32_t> codes, std::string message,
                          std::optional<std::string> extraInfo = std::nullopt) {
    return std::make_exception_ptr(Response(httpCode, internalCode, std::move(codes), std::move(message), std::move(extraInfo)));
}

// Wraps a newly built exception. Two calls never give the same pointer, which is why the check
// compares contents.
template <class E, class... A>
std::exception_ptr make(A&&... args) {
    return std::make_exception_ptr(E(std::forward<A>(args)...));
}

struct Case {
    const char* name;
    std::exception_ptr failure;
    // The expected failure; null for "what the general mapper gives".
    std::exception_ptr expected;
    // The answer itself must travel as the refusal's `throwable`.
    bool carriesAnswer = false;
};

// A null expectation is filled in by running the general mapper on the same failure, so such a row
// proves that the mapper under test added nothing of its own.
void check(const FailureMapper& mapper, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto got = mapper.map(c.failure);
        const auto want = c.expected ? c.expected : general->map(c.failure);
        EXPECT_TRUE(failuresEqual(got, want)) << describeFailure(got) << " vs " << describeFailure(want);
        // Compares identity here: the refusal has to hold the very answer that was passed in. The
        // assertion comes first because a failure of another type gives a null pointer.
        if (c.carriesAnswer) {
            const auto* e = test::failureAs<NotSuccessful>(got);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->throwable(), c.failure);
        }
    }
}

// The list decides. With 502 in it the provider is not found; with 502 as the single code and an
// empty list, the result is a plain refusal that reports 502.
TEST(SignInFailureMappers, SsoLookup) {
    const SsoExceptionMapper mapper(general);
    check(mapper, {
        {"codes hold 502", answer(404, 502, {502}, "Not found"), make<Sso::SsoProviderNotFoundException>(502, "Not found")},
        {"only the single code is 502", answer(400, 502, {}, "Odd"), make<NotSuccessful>(502, "Odd")},
        {"other refusal", answer(400, 503, {503}, "Bad"), make<NotSuccessful>(503, "Bad")},
        {"no answer", make<CoreException::Network::NetworkConnection>("offline"), nullptr},
    });
}

// 502 in the list means an expired code whatever the message. With 503 in the list the message
// decides, and letter case matters. Without either in the list the general mapper takes over, even
// if the single code is 503; the lookup mapper instead turns such refusals into
// AuthNotSuccessfulException.
TEST(SignInFailureMappers, SsoRegistration) {
    const SsoRegistrationExceptionMapper mapper(general);
    const auto expired = Sso::SsoAccessCodeNotFoundOrExpiredException::shared();
    check(mapper, {
        {"codes hold 502", answer(404, 502, {502}, "Not found"), expired},
        {"503, access code", answer(400, 503, {503}, "Access Code not found or expired"), expired},
        {"503, invalid identifier", answer(400, 503, {503}, "Invalid client identifier: '/' is not allowed"),
         Sso::InvalidClientIdentifierException::shared()},
        {"503, registered", answer(400, 503, {503}, "Client already registered to another user", "DEVICE-7"),
         make<Sso::ClientRegisteredException>(std::optional<std::string>("DEVICE-7"))},
        {"503, registered in other letter case", answer(400, 503, {503}, "client already registered to another user"),
         make<NotSuccessful>(503, "client already registered to another user")},
        {"503, other message", answer(400, 503, {503}, "Nope"), make<NotSuccessful>(503, "Nope")},
        {"neither 502 nor 503", answer(400, 400, {400}, "Client already registered to another user"), nullptr},
        {"503 only as the single code", answer(400, 503, {}, "Nope"), nullptr},
        {"time-out", make<CoreException::Network::Timeout>(CoreTimeoutCause::HttpRequestTimeout::shared()), nullptr},
    });
}

// Markers in the message come before codes: "no user_roles set" with 40303 gives the missing role,
// not the locked account. The lock code counts as the single code, while 403 has to be in the list
// to mean an unsupported provider. Other refusals carry the answer along.
TEST(SignInFailureMappers, UserIdSignIn) {
    const UserIdExceptionMapper mapper(general);
    // Kept in a variable because the same pointer is needed twice, as the input and as the
    // throwable expected inside the refusal.
    const auto forbidden = answer(403, 403, {}, "Forbidden");
    const auto other = answer(400, 7, {7}, "Other");
    check(mapper, {
        {"role marker wins over the lock code", answer(400, 40303, {40303}, "no user_roles set"),
         UserId::NotConfiguredUserRoleException::shared()},
        {"universal user", answer(400, 1, {1}, "login as universal_user refused"), UserId::NotSupportLoginException::shared()},
        {"locked by the single code", answer(403, 40303, {}, "Locked"), UserId::AccountLocked::shared()},
        {"invalid credentials in the list", answer(400, 1, {40002}, "Bad"), UserId::InvalidCredentials::shared()},
        {"403 only as the single code", forbidden, make<NotSuccessful>(403, "Forbidden", forbidden), true},
        {"403 in the list", answer(403, 1, {403}, "Forbidden"), UserId::NotSupportProviderLoginException::shared()},
        {"other refusal", other, make<NotSuccessful>(7, "Other", other), true},
        {"public failure passes", ValidationParamsException::EmptyParamsException::shared(),
         ValidationParamsException::EmptyParamsException::shared()},
        {"no answer", make<CoreException::Network::NetworkConnection>("offline"), nullptr},
    });
}

// The HTTP status alone decides: status 403 with code 502 is a disabled account, while code 403
// with status 400 is a plain refusal.
TEST(SignInFailureMappers, UniversalUser) {
    const UniversalUserExceptionMapper mapper(general);
    check(mapper, {
        {"forbidden whatever the codes", answer(403, 502, {502}, "Disabled"),
         AuthException::UniversalUserException::AccountDisabled::shared()},
        {"other status", answer(400, 403, {403}, "Bad"), make<NotSuccessful>(403, "Bad")},
        {"not a refusal", make<std::runtime_error>("boom"), nullptr},
    });
}

// The same pointer has to come back, since a cancellation turned into a sign-in failure would no
// longer be recognised as one.
TEST(SignInFailureMappers, ACancellationKeepsCancellingThroughEveryMapper) {
    const auto cancelled = std::make_exception_ptr(CancellationException());
    const SsoExceptionMapper sso(general);
    const SsoRegistrationExceptionMapper registration(general);
    const UserIdExceptionMapper userId(general);
    const UniversalUserExceptionMapper universal(general);
    // The list type is spelled out because the four addresses have different types, from which no
    // common element type could be deduced.
    for (const FailureMapper* m : std::initializer_list<const FailureMapper*>{&sso, &registration, &userId, &universal})
        EXPECT_EQ(m->map(cancelled), cancelled);
}

}  // namespace

}  // namespace sign_in_failure_mappers_test
