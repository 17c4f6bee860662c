/*
 * Pins down the public failure tree: which base types a failure derives from, which message,
 * throwable and cause it reports, and how it compares, hashes and prints. Two tables feed the
 * shared checks, one of failures that exist as a single shared object and one of records built
 * from fields. familiesOf turns the base types of a failure into a set of bits, which is compared
 * with the set in the table. Static assertions settle derivation and construction at compile time.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ErrorTestSupport.h"
#include "qorsdk/api/exceptions/Exceptions.h"
#include "qorsdk/core/QoResult.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace public_error_tree_test {

using namespace qorsdk;
using test::holds;

namespace {

using Network = SdkException::NetworkException;
using UserId = AuthException::UserIdException;
using Sso = AuthException::SsoException;

// The families a failure can belong to, as bits.
enum Family : unsigned {
    // One bit per family, so membership in several is their OR: kSdk | kNetwork is 1 | 4 = 5. A
    // failed comparison prints these sums as plain numbers.
    kSdk = 1u << 0,
    kFeature = 1u << 1,
    kNetwork = 1u << 2,
    kCache = 1u << 3,
    kValidation = 1u << 4,
    kAuth = 1u << 5,
    // No row of the tables expects this bit, nor kSso or kLoadList. They are still tested for, so
    // that a member which began to derive from the type it is nested in would fail the comparison.
    kUserId = 1u << 6,
    kSso = 1u << 7,
    kUniversalUser = 1u << 8,
    kInvoices = 1u << 9,
    kSearch = 1u << 10,
    kLoadList = 1u << 11,
    kSiteAudit = 1u << 12,
    kUserFeature = 1u << 13,
    kWorkOrder = 1u << 14,
};

// Asks for each family on its own, without `else`, because a failure belongs to all of its bases
// at once: AccountLocked gives 1 | 2 | 32 = 35. A new family needs a flag, a test here and its bit
// in the rows concerned; without the test its bit stays 0 and rows that expect it fail.
unsigned familiesOf(const std::exception_ptr& e) {
    unsigned bits = 0;
    if (holds<SdkException>(e)) bits |= kSdk;
    if (holds<FeatureException>(e)) bits |= kFeature;
    if (holds<Network>(e)) bits |= kNetwork;
    if (holds<SdkException::CacheException>(e)) bits |= kCache;
    if (holds<ValidationParamsException>(e)) bits |= kValidation;
    if (holds<AuthException>(e)) bits |= kAuth;
    if (holds<UserId>(e)) bits |= kUserId;
    if (holds<Sso>(e)) bits |= kSso;
    if (holds<AuthException::UniversalUserException>(e)) bits |= kUniversalUser;
    if (holds<InvoicesException>(e)) bits |= kInvoices;
    if (holds<InvoicesException::SearchException>(e)) bits |= kSearch;
    if (holds<InvoicesException::LoadListException>(e)) bits |= kLoadList;
    if (holds<SiteAuditException>(e)) bits |= kSiteAudit;
    if (holds<UserFeatureException>(e)) bits |= kUserFeature;
    if (holds<WorkOrderException>(e)) bits |= kWorkOrder;
    return bits;
}

struct SingletonCase {
    std::exception_ptr failure;
    // The dotted path with the enclosing types. Singletons return it from both typeName() and
    // toString(), whereas a record's toString() begins with the short name only.
    const char* typeName;
    unsigned families;
};

// The list is kept by hand, so a new singleton goes unchecked until it gets a row. The rows hold
// the pointers from shared() and therefore refer to the one object of each type. The expected
// families follow the derivation, not the nesting seen in the name.
std::vector<SingletonCase> singletons() {
    return {
        {SdkException::UncheckableException::shared(), "SdkException.UncheckableException", kSdk},
        {SdkException::UpdateApplicationException::shared(), "SdkException.UpdateApplicationException", kSdk},
        {Network::EmptyResponseException::shared(), "SdkException.NetworkException.EmptyResponseException",
         kSdk | kNetwork},
        {Network::Unauthorized::shared(), "SdkException.NetworkException.Unauthorized", kSdk | kNetwork},
        {SdkException::CacheException::NoDataException::shared(), "SdkException.CacheException.NoDataException",
         kSdk | kCache},
        {ValidationParamsException::EmptyParamsException::shared(), "ValidationParamsException.EmptyParamsException",
         kSdk | kValidation},
        {UserId::NotSupportLoginException::shared(), "AuthException.UserIdException.NotSupportLoginException",
         kSdk | kFeature | kAuth},
        {UserId::NotConfiguredUserRoleException::shared(),
         "AuthException.UserIdException.NotConfiguredUserRoleException", kSdk | kFeature | kAuth},
        {UserId::InvalidCredentials::shared(), "AuthException.UserIdException.InvalidCredentials",
         kSdk | kFeature | kAuth},
        {UserId::AccountLocked::shared(), "AuthException.UserIdException.AccountLocked", kSdk | kFeature | kAuth},
        {UserId::NotSupportProviderLoginException::shared(),
         "AuthException.UserIdException.NotSupportProviderLoginException", kSdk | kFeature | kAuth},
        {Sso::SsoAccessCodeNotFoundOrExpiredException::shared(),
         "AuthException.SsoException.SsoAccessCodeNotFoundOrExpiredException", kSdk | kFeature | kAuth},
        {Sso::EmptySsoIdentifierException::shared(), "AuthException.SsoException.EmptySsoIdentifierException",
         kSdk | kFeature | kAuth},
        {Sso::InvalidClientIdentifierException::shared(),
         "AuthException.SsoException.InvalidClientIdentifierException", kSdk | kFeature | kAuth},
        {AuthException::UniversalUserException::AccountDisabled::shared(),
         "AuthException.UniversalUserException.AccountDisabled", kSdk | kFeature | kAuth | kUniversalUser},
        {InvoicesException::SearchException::EmptySearchNumberException::shared(),
         "InvoicesException.SearchException.EmptySearchNumberException", kSdk | kFeature | kInvoices | kSearch},
        {InvoicesException::LoadListException::CantLoadNextPageException::shared(),
         "InvoicesException.LoadListException.CantLoadNextPageException", kSdk | kFeature | kInvoices | kSearch},
        {SiteAuditException::SiteAuditNotAllAttachmentsUploaded::shared(),
         "SiteAuditException.SiteAuditNotAllAttachmentsUploaded", kSdk | kFeature | kSiteAudit},
        {SiteAuditException::SiteAuditNotFilledAudit::shared(), "SiteAuditException.SiteAuditNotFilledAudit",
         kSdk | kFeature | kSiteAudit},
        {UserFeatureException::UniversalUserOnlyException::shared(),
         "UserFeatureException.UniversalUserOnlyException", kSdk | kFeature | kUserFeature},
        {UserFeatureException::AuthorizedUserOnlyException::shared(),
         "UserFeatureException.AuthorizedUserOnlyException", kSdk | kFeature | kUserFeature},
        {WorkOrderException::WorkOrderUnknownWeatherTypeId::shared(),
         "WorkOrderException.WorkOrderUnknownWeatherTypeId", kSdk | kFeature | kWorkOrder},
        {WorkOrderException::WorkOrderUnknownTradeId::shared(), "WorkOrderException.WorkOrderUnknownTradeId",
         kSdk | kFeature | kWorkOrder},
        {WorkOrderException::WorkOrderUnknownProviderId::shared(), "WorkOrderException.WorkOrderUnknownProviderId",
         kSdk | kFeature | kWorkOrder},
        {WorkOrderException::WorkOrderUnknownCategoryId::shared(), "WorkOrderException.WorkOrderUnknownCategoryId",
         kSdk | kFeature | kWorkOrder},
        {WorkOrderException::WorkOrderUnknownPriorityId::shared(), "WorkOrderException.WorkOrderUnknownPriorityId",
         kSdk | kFeature | kWorkOrder},
    };
}

// Moves a record into a new exception object. A singleton such as AccountLocked cannot go through
// here, since it cannot be copied; use its shared() pointer.
std::exception_ptr ptr(auto failure) { return std::make_exception_ptr(std::move(failure)); }

// Has no type name, unlike the singleton rows; the test labels a record by its description.
struct RecordCase {
    std::exception_ptr failure;
    unsigned families;
};

std::vector<RecordCase> records() {
    // Two of the records carry this failure. It must not affect their families, which come from
    // the type of the outer failure alone.
    const auto cause = ptr(std::runtime_error("inner"));
    return {
        {ptr(SdkException::UnknownException("m", cause)), kSdk},
        {ptr(Network::NetworkConnection("offline")), kSdk | kNetwork},
        {ptr(Network::TimeoutException(TimeoutCause::HttpRequestTimeout::shared())), kSdk | kNetwork},
        {ptr(Network::HttpStatusException(418)), kSdk | kNetwork},
        {ptr(Network::ResponseException(404, 502, "Not found")), kSdk | kNetwork},
        {ptr(Sso::SsoProviderNotFoundException(7, "no provider")), kSdk | kFeature | kAuth},
        {ptr(Sso::ClientRegisteredException(std::nullopt)), kSdk | kFeature | kAuth},
        {ptr(AuthException::AuthNotSuccessfulException(40002, "refused", cause)), kSdk | kFeature | kAuth},
    };
}

// A failure of the host's own, derived from the open roots.
class HostFailure : public FeatureException {
public:
    // A derived class can offer a public default constructor although FeatureException itself
    // cannot be constructed that way, as asserted below.
    HostFailure() = default;
};
class HostRootFailure : public SdkException {
public:
    // Hands both values to the root, which is expected to report the second one as throwable() and
    // as cause() alike.
    HostRootFailure(std::string message, std::exception_ptr throwable) : SdkException(std::move(message), throwable) {}
};

}  // namespace

// Nesting and derivation differ: the members nested in UserIdException and SsoException are
// AuthExceptions only, and CantLoadNextPageException is a SearchException.
static_assert(std::is_base_of_v<AuthException, UserId::AccountLocked>);
// In practice, `catch (const UserIdException&)` does not catch AccountLocked, although the name
// suggests it. A handler has to name the type itself or AuthException or a base of that. The next
// line says the same for SsoException.
static_assert(!std::is_base_of_v<UserId, UserId::AccountLocked>);
static_assert(!std::is_base_of_v<Sso, Sso::ClientRegisteredException>);
static_assert(std::is_base_of_v<InvoicesException::SearchException,
                                InvoicesException::LoadListException::CantLoadNextPageException>);
// A handler for LoadListException misses this failure, while one for SearchException gets it.
static_assert(!std::is_base_of_v<InvoicesException::LoadListException,
                                 InvoicesException::LoadListException::CantLoadNextPageException>);
// Here nesting and derivation do agree, unlike in the two sibling groups, so do not carry the rule
// over from them.
static_assert(std::is_base_of_v<AuthException::UniversalUserException,
                                AuthException::UniversalUserException::AccountDisabled>);
static_assert(std::is_base_of_v<SdkException, ValidationParamsException>);
// A handler for FeatureException lets validation failures pass; SdkException is the base the two
// have in common.
static_assert(!std::is_base_of_v<FeatureException, ValidationParamsException>);
static_assert(std::is_base_of_v<Throwable, SdkException>);
// The roots are abstract, singletons cannot be made or copied, records can be both.
static_assert(!std::is_constructible_v<SdkException, std::string, std::exception_ptr>);
static_assert(!std::is_default_constructible_v<FeatureException>);
static_assert(!std::is_default_constructible_v<UserId::AccountLocked>);
// A copy would be a second object and would break the checks that compare a singleton by identity.
static_assert(!std::is_copy_constructible_v<UserId::AccountLocked>);
// Records have to be copyable: the tests wrap the same record several times, and every wrap needs
// its own object.
static_assert(std::is_copy_constructible_v<Network::ResponseException>);

TEST(PublicErrorTree, EverySingletonBelongsToExactlyItsFamilies) {
    for (const auto& c : singletons()) {
        SCOPED_TRACE(c.typeName);
        // Compares the whole set, so an extra base fails as surely as a missing one.
        // CantLoadNextPageException must give 1 + 2 + 512 + 1024 = 1539; deriving from
        // LoadListException as well would add 2048.
        EXPECT_EQ(familiesOf(c.failure), c.families);
    }
    // Records go through the same comparison, despite the test's name.
    for (const auto& c : records()) {
        SCOPED_TRACE(describeFailure(c.failure));
        EXPECT_EQ(familiesOf(c.failure), c.families);
    }
}

TEST(PublicErrorTree, SingletonsHaveNoMessageNoThrowableAndTheirNameAsText) {
    for (const auto& c : singletons()) {
        SCOPED_TRACE(c.typeName);
        // A reference into the exception object, which the row's pointer keeps alive for the
        // length of the loop body.
        const auto& e = test::held<SdkException>(c.failure);
        EXPECT_FALSE(e.message().has_value());
        EXPECT_EQ(e.throwable(), nullptr);
        EXPECT_EQ(e.cause(), nullptr);
        // what() has to return a C string and cannot say "absent", so it gives empty text;
        // message() is the call that tells a missing message from an empty one.
        EXPECT_STREQ(e.what(), "");
        EXPECT_EQ(e.typeName(), c.typeName);
        EXPECT_EQ(e.toString(), c.typeName);
    }
}

TEST(PublicErrorTree, SingletonKeepsItsIdentityThroughResultsAndRethrows) {
    using AccountLocked = UserId::AccountLocked;
    // Both a pointer and an object are compared below: shared() gives the exception_ptr,
    // instance() the object it refers to.
    const auto& shared = AccountLocked::shared();
    EXPECT_EQ(AccountLocked::shared(), shared);

    const auto result = QoResult<int>::failure(shared);
    EXPECT_EQ(result.exceptionOrNull(), shared);
    try {
        (void)result.getOrThrow();
        // Reached only if getOrThrow() returns; without it the test would pass although neither
        // check in the handler had run.
        FAIL() << "a failed result raises";
    } catch (const AuthException& e) {
        // Caught by reference, so this is the address of the raised object itself. It matches only
        // if the result rethrows the stored pointer instead of throwing something new.
        EXPECT_EQ(&e, &AccountLocked::instance());
        EXPECT_EQ(std::current_exception(), shared);
    }

    // Equal only to itself.
    EXPECT_TRUE(failuresEqual(shared, AccountLocked::shared()));
    // Two singletons have no fields that could differ, yet they are not equal: identity decides.
    EXPECT_FALSE(failuresEqual(shared, UserId::InvalidCredentials::shared()));
    // Results are equal when their failures are; both sides here hold the same singleton.
    EXPECT_TRUE(result == QoResult<int>::failure(AccountLocked::shared()));
    EXPECT_EQ(result.toString(), "QoResult(value=Failure(exception=AuthException.UserIdException.AccountLocked))");
}

TEST(PublicErrorTree, RecordMessagesThrowablesAndCauses) {
    const auto inner = ptr(std::runtime_error("inner"));

    // A record with a message and no throwable: the text shows up in message() and in what().
    const Network::ResponseException response(404, 502, "Not found");
    EXPECT_EQ(response.message(), "Not found");
    EXPECT_STREQ(response.what(), "Not found");
    EXPECT_EQ(response.throwable(), nullptr);

    // These records keep their data in fields of their own and leave message() absent.
    // NetworkConnection("offline"), for one, has its text in the reason, so code that shows only
    // message() would show nothing for it.
    for (const auto& e : std::vector<std::exception_ptr>{
             ptr(Network::NetworkConnection("offline")),
             ptr(Network::TimeoutException(TimeoutCause::HttpRequestTimeout::shared())),
             ptr(Network::HttpStatusException(500)), ptr(Sso::ClientRegisteredException(std::string("dev")))}) {
        SCOPED_TRACE(describeFailure(e));
        const auto& failure = test::held<SdkException>(e);
        EXPECT_FALSE(failure.message().has_value());
        EXPECT_EQ(failure.throwable(), nullptr);
        EXPECT_EQ(failure.cause(), nullptr);
    }

    // The refused sign-in keeps the network failure only as `throwable`, never as the cause.
    const AuthException::AuthNotSuccessfulException refused(40002, "refused", inner);
    EXPECT_EQ(refused.message(), "refused");
    EXPECT_EQ(refused.throwable(), inner);
    // Code that follows cause() from here does not reach the inner failure; it has to ask for
    // throwable().
    EXPECT_EQ(refused.cause(), nullptr);

    // A wrapped foreign failure is both `throwable` and cause.
    const SdkException::UnknownException unknown("boom", inner);
    EXPECT_EQ(unknown.message(), "boom");
    EXPECT_EQ(unknown.throwable(), inner);
    EXPECT_EQ(unknown.cause(), inner);

    const HostRootFailure host("mine", inner);
    EXPECT_EQ(host.message(), "mine");
    EXPECT_EQ(host.throwable(), inner);
    EXPECT_EQ(host.cause(), inner);
    // A failure type defined outside the library is still recognised by its open base.
    EXPECT_TRUE(holds<FeatureException>(ptr(HostFailure())));
}

TEST(PublicErrorTree, RecordEqualityHashAndText) {
    using Response = Network::ResponseException;
    const Response a(404, 502, "Not found");
    const Response b(404, 502, "Not found");
    EXPECT_EQ(a, b);
    EXPECT_TRUE(failuresEqual(ptr(a), ptr(b)));
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // Spells out the hash: it starts from the first field and folds in the others in the order of
    // the fields. Another order or a new field changes the value and has to be followed here.
    EXPECT_EQ(a.hashCode(), hashStep(hashStep(404, 502), hashText("Not found")));
    // The message is compared with case, and below the status alone is enough to make two records
    // differ.
    EXPECT_NE(a, Response(404, 502, "Not Found"));
    EXPECT_NE(a, Response(400, 502, "Not found"));
    EXPECT_EQ(a.toString(), "ResponseException(httpStatus=404, internalCode=502, message=Not found)");
    EXPECT_EQ(a.typeName(), "SdkException.NetworkException.ResponseException");

    // Two registrations without a device id are equal; absent hashes to 0.
    const Sso::ClientRegisteredException none1(std::nullopt), none2(std::nullopt);
    EXPECT_EQ(none1, none2);
    EXPECT_EQ(none1.hashCode(), 0);
    EXPECT_EQ(none1.toString(), "ClientRegisteredException(deviceId=null)");
    EXPECT_NE(none1, Sso::ClientRegisteredException(std::string("A-1")));

    // Same fields, other record: not equal.
    EXPECT_FALSE(Network::HttpStatusException(500).equals(Network::NetworkConnection("500")));

    // One pointer is used for several records below, so the records that should be equal share the
    // same inner object.
    const auto inner = ptr(std::runtime_error("inner"));
    EXPECT_EQ(SdkException::UnknownException("boom", inner).toString(),
              "UnknownException(message=boom, throwable=std::runtime_error: inner)");
    EXPECT_EQ(SdkException::UnknownException("boom", inner), SdkException::UnknownException("boom", inner));
    // The type and the text of the inner failure match, but the second one is a separate object.
    EXPECT_NE(SdkException::UnknownException("boom", inner),
              SdkException::UnknownException("boom", ptr(std::runtime_error("inner"))))
        << "a foreign failure compares by identity";
    // Built without the third argument: the throwable is then absent and prints as null.
    EXPECT_EQ(AuthException::AuthNotSuccessfulException(1, "m").toString(),
              "AuthNotSuccessfulException(internalCode=1, message=m, throwable=null)");
    EXPECT_EQ(Sso::SsoProviderNotFoundException(7, "none").toString(),
              "SsoProviderNotFoundException(internalCode=7, message=none)");
    EXPECT_EQ(Network::NetworkConnection("offline").toString(), "NetworkConnection(reasonMessage=offline)");
    EXPECT_EQ(Network::HttpStatusException(418).toString(), "HttpStatusException(httpStatus=418)");
}

TEST(PublicErrorTree, TimeoutCauses) {
    using Connect = TimeoutCause::ConnectTimeout;
    using Socket = TimeoutCause::SocketTimeout;
    EXPECT_EQ(Connect("timed out").toString(), "ConnectTimeout(message=timed out, cause=null)");
    EXPECT_EQ(Socket("stalled").toString(), "SocketTimeout(message=stalled, cause=null)");
    EXPECT_EQ(Connect("timed out"), Connect("timed out"));
    // An absent cause still takes part in the hash, as 0 folded in after the message.
    EXPECT_EQ(Connect("timed out").hashCode(), hashStep(hashText("timed out"), 0));
    EXPECT_FALSE(Connect("x").equals(Socket("x")));
    // Compares the pointers: repeated calls return the same object.
    EXPECT_EQ(TimeoutCause::HttpRequestTimeout::shared(), TimeoutCause::HttpRequestTimeout::shared());

    using Timeout = SdkException::NetworkException::TimeoutException;
    const Timeout request(TimeoutCause::HttpRequestTimeout::shared());
    EXPECT_EQ(request, Timeout(TimeoutCause::HttpRequestTimeout::shared()));
    EXPECT_EQ(request.toString(), "TimeoutException(timeoutCause=TimeoutCause.HttpRequestTimeout)");
    const Timeout connect(std::make_shared<const Connect>("timed out"));
    // The two causes are allocated separately, so comparing the pointers would call them
    // different. Equality has to look through the pointer at the message and cause, and the hash
    // below has to do the same.
    EXPECT_EQ(connect, Timeout(std::make_shared<const Connect>("timed out")));
    EXPECT_NE(connect, request);
    EXPECT_EQ(connect.hashCode(), Timeout(std::make_shared<const Connect>("timed out")).hashCode());
    EXPECT_EQ(connect.toString(), "TimeoutException(timeoutCause=ConnectTimeout(message=timed out, cause=null))");
}

}  // namespace public_error_tree_test
