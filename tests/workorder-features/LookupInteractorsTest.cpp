// The creation, categories and proposal interactors over recording repositories: the sign-in
// check first, the stored subscriber id of the GL lookup, the caller's subscriber id of the
// note addresses, failures as failed results or raised, and the category stream as it is.
#include <gtest/gtest.h>

#include "InteractorSupport.h"
#include "qorsdk/core/QoFlow.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace lookup_interactors_test {

using namespace qorsdk;
using namespace qorsdk::test;
using Calls = std::vector<std::string>;
using NotSignedIn = UserFeatureException::AuthorizedUserOnlyException;
using Categories = LinkedMap<std::int32_t, std::string>;

namespace {

// One row of the table the tests loop over. A test clears the log, runs the call, and compares the
// log with the reads. The name only labels the trace, so that a failing row can be told from the
// others.
struct Lookup {
    std::string name;
    /// The operation's result, reduced to its failure (null on success).
    std::function<Task<std::exception_ptr>(QorCreateWorkOrder&)> call;
    // The log entries expected after the sign-in check. "isAuthorized()" is left out here and put
    // in front by the test that compares the whole log.
    Calls reads;
};

// Awaits the result and hands on the failure it carries, so that lookups with different value
// types fit one function type. Nothing is caught here: a failure that is raised instead of
// returned goes through to the caller, and the cancellation test depends on that difference.
template <class T>
Task<std::exception_ptr> failureOfResult(Task<Result<T>> task) {
    const Result<T> result = co_await std::move(task);
    co_return result.exceptionOrNull();
}

// The table is built at the first call and shared by the tests. The position of a row matters: the
// test of the missing profile takes getGlCode as element 1, so a new row belongs at the end.
const std::vector<Lookup>& lookups() {
    static const std::vector<Lookup> all{
        {"getApprovalCodes", [](QorCreateWorkOrder& c) { return failureOfResult(c.getApprovalCodes(11, "Plumbing")); },
         {"getApprovalCodes(11, Plumbing)"}},
        {"getGlCode", [](QorCreateWorkOrder& c) { return failureOfResult(c.getGlCode(11, "HVAC", "Plumbing")); },
         {"getSubscriberId()", "getGlCode(42, 11, HVAC, Plumbing)"}},
        // Another subscriber than the signed-in user's 42.
        {"getNoteEmailAddresses",
         [](QorCreateWorkOrder& c) { return failureOfResult(c.getNoteEmailAddresses(7, 3, 11, 20, "HVAC")); },
         {"getNoteEmailAddresses(7, 3, 11, 20, HVAC)"}},
    };
    return all;
}

std::exception_ptr resultFailure(Task<std::exception_ptr> task) { return runTask(std::move(task)); }

}  // namespace

TEST(CreateWorkOrderInteractor, EachLookupAsksItsRepositoryAfterTheSignInCheck) {
    FeatureStandIns s;
    for (const Lookup& l : lookups()) {
        SCOPED_TRACE(l.name);
        s.log->calls.clear();
        const auto failure = resultFailure(l.call(*s.createWorkOrder));
        EXPECT_EQ(failure, nullptr) << describeFailure(failure);
        Calls expected{"isAuthorized()"};
        expected.insert(expected.end(), l.reads.begin(), l.reads.end());
        EXPECT_EQ(s.log->calls, expected);
    }
    EXPECT_EQ(*runTask(s.createWorkOrder->getGlCode(11, "HVAC", "Plumbing")).getOrNull(), "GL-7");
    EXPECT_EQ(runTask(s.createWorkOrder->getNoteEmailAddresses(7, 3, 11, 20, "HVAC")).getOrNull()->at(0).email,
              "fm@example.com");
    EXPECT_EQ(runTask(s.createWorkOrder->getApprovalCodes(11, "Plumbing")).getOrNull()->message, "codes");
}

// Goes through three sources of failure in turn: the sign-in check, the repository call and the
// stored subscriber id. resultFailure returns what the result carries, so a raised failure would
// not reach the expectations as a value.
TEST(CreateWorkOrderInteractor, FailuresComeBackAsFailedResultsNeverRaised) {
    FeatureStandIns s;
    s.user->signedIn = false;
    for (const Lookup& l : lookups()) {
        SCOPED_TRACE(l.name + " signed out");
        s.log->calls.clear();
        const auto failure = resultFailure(l.call(*s.createWorkOrder));
        EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
        EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"}) << "no subscriber id, no lookup";
    }

    s.user->signedIn = true;
    s.log->failure = std::make_exception_ptr(CoreException::Network::ServerError(500, std::nullopt, "down"));
    for (const Lookup& l : lookups()) {
        SCOPED_TRACE(l.name + " refused");
        const auto failure = resultFailure(l.call(*s.createWorkOrder));
        const auto* e = failureAs<SdkException::NetworkException::ResponseException>(failure);
        ASSERT_NE(e, nullptr) << describeFailure(failure);
        EXPECT_EQ(e->httpStatus(), 500);
    }

    // Without a stored profile the GL lookup is not made.
    s.log->failure = nullptr;
    // The shared failure was reset just before, so the missing subscriber id is the one thing that
    // can go wrong in this part.
    s.user->subscriberIdFailure = std::make_exception_ptr(std::runtime_error("no profile"));
    s.log->calls.clear();
    // Element 1 is getGlCode, the one row whose reads include getSubscriberId().
    const auto failure = resultFailure(lookups()[1].call(*s.createWorkOrder));
    const auto* unknown = failureAs<SdkException::UnknownException>(failure);
    ASSERT_NE(unknown, nullptr) << describeFailure(failure);
    EXPECT_EQ(unknown->message(), "no profile");
    // The log ends at the failed read, which shows that the GL lookup was not reached. The extra
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getSubscriberId()"}));
}

// A cancellation must not be packed into a failed result like other failures, because the awaiting
// code would then carry on as if it had merely received an answer.
TEST(CreateWorkOrderInteractor, ACancellationKeepsCancelling) {
    FeatureStandIns s;
    const auto cancelled = std::make_exception_ptr(CancellationException());
    s.log->failure = cancelled;
    for (const Lookup& l : lookups()) {
        SCOPED_TRACE(l.name);
        // The wrapper drops the returned value on purpose. If the cancellation came back inside a
        // result, the wrapper would finish normally and the comparison below would fail. The
        // lambda captures nothing, so its coroutine does not depend on the temporary lambda
        // object.
        const auto raised = failureOf([](Task<std::exception_ptr> t) -> Task<void> { co_await std::move(t); }(
            l.call(*s.createWorkOrder)));
        EXPECT_TRUE(sameFailure(raised, cancelled)) << describeFailure(raised);
    }
}

TEST(CategoriesInteractor, TheStreamIsTheRepositorysAndTheCheckIsAtTheCall) {
    FeatureStandIns s;
    // subscribe() returns a stream and not a task, so the check and the repository request have
    // both happened by the time it returns, before anything watches the stream.
    const Flow<Categories> stream = s.categoriesFeature->subscribe();
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "subscribeOnCategories()"}));

    // The watcher writes into this vector by reference, so the vector has to outlive the watch.
    std::vector<Categories> seen;
    const auto watch = QoFlow<Categories>(stream).watch([&seen](const Categories& c) { seen.push_back(c); });
    // The first value is what the state flow already holds, an empty map, and it arrives without
    // any setValue.
    ASSERT_TRUE(runUntil([&] { return seen.size() == 1; }));
    EXPECT_TRUE(seen[0].empty()) << "nothing loaded yet";
    s.categories->held.setValue(Categories{{8, "Plumbing"}, {9, "HVAC"}});
    ASSERT_TRUE(runUntil([&] { return seen.size() == 2; }));
    EXPECT_EQ(seen[1], (Categories{{8, "Plumbing"}, {9, "HVAC"}}));

    s.user->signedIn = false;
    s.log->calls.clear();
    std::exception_ptr failure;
    // The call raises directly and there is no task to await, so the failure is caught by hand. If
    // nothing is raised, the pointer stays null.
    try {
        s.categoriesFeature->subscribe();
    } catch (...) {
        failure = std::current_exception();
    }
    EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
    EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"});
    // Closing the watch and then draining lets pending work finish while the vector it refers to
    // still exists.
    watch->close();
    drain();
}

// Unlike the lookups above, this operation returns the proposals themselves and not a result
// around them, so its failures are raised and are collected with failureOf.
TEST(ProposalInteractor, TheProposalsOfAWorkOrderNeedASignedInUser) {
    FeatureStandIns s;
    const auto proposals = runTask(s.proposal->getProposalByWorkOrderId(5));
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].id, 31);
    EXPECT_EQ(s.log->calls, (Calls{"isAuthorized()", "getProposalByWorkOrderId(5)"}));

    s.log->failure = std::make_exception_ptr(CoreException::Network::ServerError(502, std::nullopt, "gateway"));
    auto failure = failureOf(awaitOnly(s.proposal->getProposalByWorkOrderId(5)));
    EXPECT_NE(failureAs<SdkException::NetworkException::ResponseException>(failure), nullptr) << describeFailure(failure);

    // The 502 failure is still set in the log at this point. The signed-out failure comes out all
    // the same, because the check runs before the repository is asked.
    s.user->signedIn = false;
    s.log->calls.clear();
    failure = failureOf(awaitOnly(s.proposal->getProposalByWorkOrderId(5)));
    EXPECT_TRUE(sameFailure(failure, NotSignedIn::shared())) << describeFailure(failure);
    EXPECT_EQ(s.log->calls, Calls{"isAuthorized()"});
}

}  // namespace lookup_interactors_test
