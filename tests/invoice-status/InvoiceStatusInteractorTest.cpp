// What each operation of the interactor hands to the update repository, over a repository that
// records its calls, and how failures and a cancellation leave it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "HttpStack.h"
#include "LoopHelpers.h"
#include "RemoteTestHelpers.h"
#include "di/components/root/RootContainer.h"
#include "domain/exceptions/CoreException.h"
#include "domain/interactor/InvoiceUpdateInteractor.h"
#include "qorsdk/api/exceptions/SdkException.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk::test {
namespace {

using RecordedGlCodes = std::optional<std::vector<InvoiceAdditionalGlCode>>;

/// Notes the operation and the record of every call; fails every call with `failure` when set.
class RecordingUpdateRepository final : public InvoiceUpdateRepository {
public:
    // Filled before a set `failure` is thrown, so a failing call still leaves its name here, and
    // an empty list proves that no override ran.
    std::vector<std::string> operations;
    std::vector<InvoiceUpdateParams> records;
    std::vector<InvoiceUpdateBulkParams> bulkRecords;
    std::vector<std::int32_t> subscriberIds;
    // Null means success. It is rethrown inside the coroutine bodies, so a caller meets it through
    // the returned task, just as it would meet an error of a real repository.
    std::exception_ptr failure;
    std::vector<InvoiceRejectionReason> reasons;

    Task<void> approveInvoice(InvoiceUpdateParams p) override { return note("approveInvoice", std::move(p)); }
    Task<void> onHoldInvoice(InvoiceUpdateParams p) override { return note("onHoldInvoice", std::move(p)); }
    Task<void> rejectInvoice(InvoiceUpdateParams p) override { return note("rejectInvoice", std::move(p)); }
    Task<void> returnInvoice(InvoiceUpdateParams p) override { return note("returnInvoice", std::move(p)); }
    Task<void> updateGlCode(InvoiceUpdateParams p) override { return note("updateGlCode", std::move(p)); }
    // Written out instead of going through `note`, because the bulk record is another type. It
    // lands in `bulkRecords` and leaves `records` untouched.
    Task<void> bulkApproveInvoices(InvoiceUpdateBulkParams p) override {
        operations.push_back("bulkApproveInvoices");
        bulkRecords.push_back(std::move(p));
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    Task<std::vector<InvoiceRejectionReason>> getInvoiceRejectionReasonList(std::int32_t subscriberId) override {
        operations.push_back("getInvoiceRejectionReasonList");
        subscriberIds.push_back(subscriberId);
        if (failure) std::rethrow_exception(failure);
        // `reasons` is a member, so it is copied out and not moved. A test can still compare the
        // answer with the list it set.
        co_return reasons;
    }

private:
    // Both arguments are kept in the coroutine frame. The bare pointer is enough for `operation`
    // because the callers pass string literals, and the record is taken by value so that it does
    // not depend on the caller's object.
    Task<void> note(const char* operation, InvoiceUpdateParams p) {
        operations.push_back(operation);
        records.push_back(std::move(p));
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
};

/// Awaits `task` and drops its value.
template <class T>
Task<void> statusAwaitOnly(Task<T> task) {
    // `task` is a parameter held by value, so it lives in this frame until the await ends. A
    // failure passes through unchanged, which lets the signed-out test compare exception pointers
    // for a call that returns a list.
    co_await std::move(task);
}

/// An interactor over a recording repository and the root's user repository and failure mapper.
struct RecordedInteractor {
    // The members below are built before this body runs, so the session begins after the
    // interactor already exists. The signed-in tests therefore also rely on the interactor seeing
    // the user as it is at the time of a call.
    explicit RecordedInteractor(bool signedIn = true) {
        if (signedIn) stack.signIn();
    }

    // The declaration order matters: `container` is initialised from `stack` and `host`, and
    // `interactor` from `repository` and `container`. Moving a member above one it uses would read
    // an object that is not yet built.
    HttpStack stack;
    RootValues host;
    RootContainer container{host.values(stack.store)};
    // Kept as the concrete type, shared with the interactor, so that a test can set `failure` or
    // `reasons` and read the recorded calls afterwards.
    std::shared_ptr<RecordingUpdateRepository> repository = std::make_shared<RecordingUpdateRepository>();
    InvoiceUpdateInteractor interactor{repository, container.failureMapper(), container.userRepository()};
};

const InvoiceAdditionalGlCode kDeptCode{.id = 4, .name = "Dept", .value = "9"};

TEST(InvoiceStatusInteractor, EachActionHandsTheRepositoryTheRecordOfItsArguments) {
    // The strings differ from one another on purpose. Category, code and comment have the same
    // type, so a swap inside the interactor would compile, and only the differing values expose
    // it.
    const InvoiceUpdateParams approval{.invoiceId = 42, .categoryName = "HVAC", .glCode = "GL-1", .comment = "fine"};
    InvoiceUpdateParams withCodes = approval;
    withCodes.additionalGlCodes = std::vector<InvoiceAdditionalGlCode>{kDeptCode};
    InvoiceUpdateParams withNoCodes = approval;
    // Makes the list present but empty. That is unequal to the absent list in `approval`, so an
    // interactor that folded [] into absent would fail the two cases using this record.
    withNoCodes.additionalGlCodes.emplace();

    struct Case {
        const char* what;
        std::function<Task<void>(QorInvoiceUpdate&)> call;
        const char* operation;
        InvoiceUpdateParams record;
    };
    // The argument order is not the same for all actions: `updateGlCode` takes the category second
    // and the code third, while the other calls here put the category after the comment.
    // `RecordedGlCodes{std::in_place}` is a present, empty list, whereas `std::nullopt` is no list
    // at all.
    const std::vector<Case> cases{
        {"approval, codes absent",
         [](QorInvoiceUpdate& f) { return f.approveInvoice(42, "GL-1", std::nullopt, "fine", "HVAC"); },
         "approveInvoice", approval},
        {"approval, codes []",
         [](QorInvoiceUpdate& f) { return f.approveInvoice(42, "GL-1", RecordedGlCodes{std::in_place}, "fine", "HVAC"); },
         "approveInvoice", withNoCodes},
        {"return with a code",
         [](QorInvoiceUpdate& f) { return f.returnInvoice(42, "GL-1", RecordedGlCodes{{kDeptCode}}, "fine", "HVAC"); },
         "returnInvoice", withCodes},
        {"hold, codes absent",
         [](QorInvoiceUpdate& f) { return f.onHoldInvoice(42, "GL-1", std::nullopt, "fine", "HVAC"); },
         "onHoldInvoice", approval},
        {"hold, codes []",
         [](QorInvoiceUpdate& f) { return f.onHoldInvoice(42, "GL-1", RecordedGlCodes{std::in_place}, "fine", "HVAC"); },
         "onHoldInvoice", withNoCodes},
        {"GL-code change: the comment is \"\" and nothing else is added",
         [](QorInvoiceUpdate& f) { return f.updateGlCode(-5, "Roof", "GL-2", std::nullopt); },
         "updateGlCode", {.invoiceId = -5, .categoryName = "Roof", .glCode = "GL-2", .comment = ""}},
        {"rejection: a false flag present, no addresses as [], no reason absent",
         [](QorInvoiceUpdate& f) { return f.rejectInvoice(0, false, {}, "GL-1", std::nullopt, "no", "HVAC", std::nullopt); },
         "rejectInvoice",
         {.invoiceId = 0, .categoryName = "HVAC", .glCode = "GL-1", .comment = "no", .isNotifyProvider = false,
          .additionalEmails = std::vector<std::string>{}}},
        {"rejection with addresses, codes and reason 3",
         [](QorInvoiceUpdate& f) {
             // The addresses are out of alphabetical order, so the expected record also shows that
             // they are handed on unsorted.
             return f.rejectInvoice(7, true, {"b@y.com", "a@x.com"}, "GL-1", RecordedGlCodes{{kDeptCode}}, "no", "HVAC", 3);
         },
         "rejectInvoice",
         {.invoiceId = 7, .categoryName = "HVAC", .glCode = "GL-1", .additionalGlCodes = RecordedGlCodes{{kDeptCode}},
          .comment = "no", .isNotifyProvider = true, .additionalEmails = std::vector<std::string>{"b@y.com", "a@x.com"},
          .rejectionReasonId = 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new interactor and repository for each case, so the checks for a single call are not
        // disturbed by earlier ones.
        RecordedInteractor s;
        runTask(c.call(s.interactor));
        EXPECT_EQ(s.repository->operations, std::vector<std::string>{c.operation});
        // Stops here when nothing was recorded, since `front()` on an empty vector is undefined.
        ASSERT_EQ(s.repository->records.size(), 1u);
        EXPECT_EQ(s.repository->records.front(), c.record);
    }
}

TEST(InvoiceStatusInteractor, BulkApprovalAndReasonsPassTheirArgumentsAsTheyCame) {
    RecordedInteractor s;
    // An empty id list is not short-circuited: it still counts as a call, which is why two bulk
    // records are expected below.
    runTask(s.interactor.bulkApproveInvoices({}, "GL-1", "all", "HVAC"));
    // The repeated 3 ahead of and behind the 1 would reveal both sorting and removal of
    // duplicates.
    runTask(s.interactor.bulkApproveInvoices({3, 1, 3}, "GL-1", "all", "HVAC"));
    ASSERT_EQ(s.repository->bulkRecords.size(), 2u);
    EXPECT_EQ(s.repository->bulkRecords[0],
              (InvoiceUpdateBulkParams{.invoiceIds = {}, .glCode = "GL-1", .comment = "all", .category = "HVAC"}));
    EXPECT_EQ(s.repository->bulkRecords[1].invoiceIds, (std::vector<std::int32_t>{3, 1, 3}));

    // The retired reason comes first and has the higher id, so filtering out retired reasons or
    // ordering by id would break the comparison.
    s.repository->reasons = {{.id = 2, .description = "retired", .retired = true}, {.id = 1, .description = "live"}};
    EXPECT_EQ(runTask(s.interactor.getInvoiceRejectionReasonList(-9)), s.repository->reasons);
    EXPECT_EQ(s.repository->subscriberIds, std::vector<std::int32_t>{-9});
}

TEST(InvoiceStatusInteractor, FailuresLeaveThroughTheFailureMapperAndACancellationUnchanged) {
    RecordedInteractor s;
    // The status 409 and the code 77 differ, so the checks below can tell whether the mapper
    // carried each into its own field.
    s.repository->failure = std::make_exception_ptr(CoreException::Network::Response(409, 77, {77}, "Already approved"));
    const std::exception_ptr mapped = failureOf(s.interactor.approveInvoice(42, "GL-1", std::nullopt, "c", "HVAC"));
    const auto* response = failureAs<SdkException::NetworkException::ResponseException>(mapped);
    ASSERT_NE(response, nullptr) << describeFailure(mapped);
    EXPECT_EQ(response->httpStatus(), 409);
    EXPECT_EQ(response->internalCode(), 77);

    s.repository->failure = std::make_exception_ptr(CancellationException());
    const std::exception_ptr cancelled = failureOf(s.interactor.updateGlCode(42, "HVAC", "GL-1", std::nullopt));
    // Exception pointers are equal when they refer to the same exception object, so this rules out
    // a wrapped or rebuilt cancellation, not just one of another type.
    EXPECT_EQ(cancelled, s.repository->failure) << describeFailure(cancelled);
}

TEST(InvoiceStatusInteractor, SignedOutTheRepositoryIsNeverCalled) {
    RecordedInteractor s(false);
    // Compared by identity with the shared refusal. The arguments are otherwise ordinary, so the
    // missing session is what decides the outcome.
    EXPECT_EQ(failureOf(s.interactor.rejectInvoice(1, true, {}, "g", std::nullopt, "c", "k", 3)),
              UserFeatureException::AuthorizedUserOnlyException::shared());
    EXPECT_EQ(failureOf(statusAwaitOnly(s.interactor.getInvoiceRejectionReasonList(1))),
              UserFeatureException::AuthorizedUserOnlyException::shared());
    // The repository notes a call before doing anything else, so an empty list means both refusals
    // came before it was reached.
    EXPECT_TRUE(s.repository->operations.empty());
}

}  // namespace
}  // namespace qorsdk::test
