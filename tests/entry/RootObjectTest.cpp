// The root object as a host builds it itself, through the public headers only: its own HTTP
// engine, providers, log sink and SQL driver, against the demo service served in-process. Every
// accessor gives a new feature object; after the host hands in its own settings store, every
// object made afterwards reads and writes that store, and those made before keep the old one.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "DemoService.h"
#include "LoopHelpers.h"
#include "MemorySettingsStore.h"
#include "TemporaryDirectory.h"
#include "qorsdk/api/QorAuth.h"
#include "qorsdk/api/QorAuthorizedUser.h"
#include "qorsdk/api/QorCategories.h"
#include "qorsdk/api/QorCreateWorkOrder.h"
#include "qorsdk/api/QorInvoiceFilters.h"
#include "qorsdk/api/QorInvoiceUpdate.h"
#include "qorsdk/api/QorInvoices.h"
#include "qorsdk/api/QorInvoicesInfo.h"
#include "qorsdk/api/QorInvoicesSearch.h"
#include "qorsdk/api/QorLocations.h"
#include "qorsdk/api/QorMigration.h"
#include "qorsdk/api/QorNotifications.h"
#include "qorsdk/api/QorNotificationsUnsubscribeFromPushes.h"
#include "qorsdk/api/QorProposal.h"
#include "qorsdk/api/QorToken.h"
#include "qorsdk/api/QorTools.h"
#include "qorsdk/api/QorUnauthorizedUser.h"
#include "qorsdk/api/QorUserAccess.h"
#include "qorsdk/api/QorWorkOrder.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"
#include "qorsdk/api/QorSiteAudit.h"
#include "qorsdk/sdk/QorSdk.h"

// Everything of this file lives in a namespace of its own: the build compiles several test
// files as one unit.
namespace root_object_test {

using namespace qorsdk;
using test::runTask;

namespace {

/// The device as a host describes it when it builds the root object itself.
class HostDevice final : public DeviceProvider {
public:
    std::string appRelease() const override { return "1.2.3"; }
    // Built from the current credential at each call, so a token stored by
    // updateAuthorizationToken shows up in the next header that is asked for.
    std::string authorization() const override { return "Basic " + credential_; }
    std::string country() const override { return "US"; }
    std::string currentLanguage() const override { return "en"; }
    std::string deviceDescription() const override { return "A host-built device"; }
    std::string deviceId() const override { return ""; }
    std::string deviceModel() const override { return "Model-X"; }
    std::string deviceTitle() const override { return "Tablet"; }
    std::string languageCode() const override { return "en-US"; }
    std::map<std::string, std::string> localizeFormatHeaders() const override { return {}; }
    std::string osRelease() const override { return "6.1"; }
    std::string osTitle() const override { return "Linux"; }
    // The counter is added to a twelve-digit base, so the last group keeps the twelve digits of a
    // UUID: the first call ends in 100000000001, the second in 100000000002. Ids are distinct
    // within one HostDevice; a second device object would start the same sequence again.
    std::string uniqueId() const override { return "00000000-0000-4000-8000-" + std::to_string(100000000000 + ++ids_); }
    std::string userAgent() const override { return "ios/1.2.3"; }
    // The token is taken by value so that the coroutine frame owns the text it moves from, and the
    // caller's string need not outlive the task. The co_return is what makes this body a
    // coroutine.
    Task<void> updateAuthorizationToken(std::string token) override {
        credential_ = std::move(token);
        co_return;
    }

private:
    std::string credential_ = "HOST-CREDENTIAL";
    // Mutable because uniqueId is const yet has to advance it; atomic so that calls from different
    // threads cannot get the same number.
    mutable std::atomic<long long> ids_{0};
};

// Classifies no failure as a connection error and passes the plain description on as the message,
// so the text of a failure does not depend on its kind.
class HostExceptions final : public ExceptionsProvider {
public:
    bool isNetworkConnectionError(const std::exception_ptr&) const override { return false; }
    std::string getErrorMessage(const std::exception_ptr& throwable) const override {
        return describeFailure(throwable);
    }
};

/// Keeps every line it is given.
class HostSink final : public LogSink {
public:
    // The message arrives as a view that does not own its characters, so emplace_back copies it
    // into a string that can still be read at the end of the test.
    void log(LogLevel, std::string_view, std::string_view message) override { lines.emplace_back(message); }
    std::vector<std::string> lines;
};

/// One object of each accessor, in the order of the root object's interface.
struct FeatureObjects {
    // Calls every accessor once, during construction; the root object is not kept. Members are
    // initialised in the order of their declarations below, whatever the order written here, so
    // the two lists have to stay in step for the calls to follow the order shown.
    explicit FeatureObjects(QorSdk& sdk)
        : auth(sdk.provideAuth()), token(sdk.provideToken()), tools(sdk.provideTools()),
          migration(sdk.provideMigration()), authorizedUser(sdk.provideAuthorizedUser()),
          unauthorizedUser(sdk.provideUnauthorizedUser()), userAccess(sdk.provideUserAccess()),
          workOrder(sdk.provideWorkOrder()), subscribers(sdk.provideSubscribers()),
          categories(sdk.provideCategories()), proposal(sdk.provideProposal()), locations(sdk.provideLocations()),
          notifications(sdk.provideNotifications()), unsubscribePush(sdk.provideNotificationsUnsubscribePush()),
          invoices(sdk.provideInvoices()), invoiceInfo(sdk.provideInvoiceInfo()),
          invoiceFilters(sdk.provideInvoiceFilters()), invoiceUpdate(sdk.provideInvoiceUpdate()),
          invoiceSearch(sdk.provideInvoiceSearch()), siteAudit(sdk.provideSiteAudit()) {}

    /// The objects as plain pointers, to compare two sets.
    std::vector<const void*> pointers() const {
        // The position in this list is the number a failed comparison prints: index 0 is auth, 7
        // is workOrder, 19 is siteAudit. An accessor that is added to the struct but not here
        // would escape the check for distinct objects.
        return {auth.get(),          token.get(),       tools.get(),           migration.get(),
                authorizedUser.get(), unauthorizedUser.get(), userAccess.get(), workOrder.get(),
                subscribers.get(),   categories.get(),  proposal.get(),        locations.get(),
                notifications.get(), unsubscribePush.get(), invoices.get(),    invoiceInfo.get(),
                invoiceFilters.get(), invoiceUpdate.get(), invoiceSearch.get(), siteAudit.get()};
    }

    // Holding shared ownership keeps each object alive as long as its set. Two sets that live side
    // by side therefore cannot show the same address merely because a freed one was used again.
    std::shared_ptr<QorAuth> auth;
    std::shared_ptr<QorToken> token;
    std::shared_ptr<QorTools> tools;
    std::shared_ptr<QorMigration> migration;
    std::shared_ptr<QorAuthorizedUser> authorizedUser;
    std::shared_ptr<QorUnauthorizedUser> unauthorizedUser;
    std::shared_ptr<QorUserAccess> userAccess;
    std::shared_ptr<QorWorkOrder> workOrder;
    std::shared_ptr<QorCreateWorkOrder> subscribers;
    std::shared_ptr<QorCategories> categories;
    std::shared_ptr<QorProposal> proposal;
    std::shared_ptr<QorLocations> locations;
    std::shared_ptr<QorNotifications> notifications;
    std::shared_ptr<QorNotificationsUnsubscribeFromPushes> unsubscribePush;
    std::shared_ptr<QorInvoices> invoices;
    std::shared_ptr<QorInvoicesInfo> invoiceInfo;
    std::shared_ptr<QorInvoiceFilters> invoiceFilters;
    std::shared_ptr<QorInvoiceUpdate> invoiceUpdate;
    std::shared_ptr<QorInvoicesSearch> invoiceSearch;
    std::shared_ptr<QorSiteAudit> siteAudit;
};

// Runs the task to its end and turns a throw into a value; null means that it completed. The
// task's own result is dropped, so this suits only operations that report failure by throwing.
template <class T>
std::exception_ptr failureOfTask(Task<T> task) {
    try {
        runTask(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// For operations that answer with a Result, where a failure can sit inside the returned value or
// be thrown on the way; both come back as the same kind of pointer. Passing such a task to
// failureOfTask would still compile, with T as the Result, but a failure held inside would be
// dropped and read as success.
template <class T>
std::exception_ptr failureOfResult(Task<Result<T>> task) {
    try {
        return runTask(std::move(task)).exceptionOrNull();
    } catch (...) {
        return std::current_exception();
    }
}

/// One operation of a feature object that needs the session of its settings store.
struct SessionRead {
    const char* accessor;
    // Takes the whole set as an argument, so the same read can run once against the objects made
    // before the store change and once against those made after it.
    std::function<std::exception_ptr(const FeatureObjects&)> run;
};

// The table is built on the first call and shared afterwards. Each lambda picks failureOfTask or
// failureOfResult by the return type of its operation. An entry must succeed with a session and be
// refused without one, which is why operations that answer signed-out users too, such as
// isAuthorized, are checked separately in the test.
const std::vector<SessionRead>& sessionReads() {
    static const std::vector<SessionRead> reads = {
        {"provideAuthorizedUser", [](const FeatureObjects& o) { return failureOfTask(o.authorizedUser->getUserId()); }},
        {"provideWorkOrder", [](const FeatureObjects& o) { return failureOfTask(o.workOrder->getTrades()); }},
        {"provideSubscribers",
         [](const FeatureObjects& o) { return failureOfResult(o.subscribers->getGlCode(1041, "Refrigeration", "Repair")); }},
        {"provideProposal", [](const FeatureObjects& o) { return failureOfTask(o.proposal->getProposalByWorkOrderId(884213)); }},
        {"provideLocations",
         [](const FeatureObjects& o) {
             return failureOfResult(o.locations->getLocationsPage(1, 20, "", std::nullopt, std::nullopt));
         }},
        {"provideNotifications",
         [](const FeatureObjects& o) { return failureOfResult(o.notifications->getNotificationSettings(42, "tok")); }},
        {"provideNotificationsUnsubscribePush",
         [](const FeatureObjects& o) { return failureOfResult(o.unsubscribePush->unsubscribeFromPushes("tok")); }},
        {"provideInvoices",
         [](const FeatureObjects& o) { return failureOfTask(o.invoices->getInvoices(InvoiceLoadCommand::INIT)); }},
        {"provideInvoiceInfo", [](const FeatureObjects& o) { return failureOfTask(o.invoiceInfo->getCategories({9001})); }},
        {"provideInvoiceFilters", [](const FeatureObjects& o) { return failureOfTask(o.invoiceFilters->addNewFilter()); }},
        {"provideInvoiceUpdate",
         [](const FeatureObjects& o) {
             return failureOfTask(o.invoiceUpdate->approveInvoice(9001, "6100", std::nullopt, "Fine", "Repair"));
         }},
        {"provideInvoiceSearch",
         [](const FeatureObjects& o) { return failureOfTask(o.invoiceSearch->searchByNumber("INV-2024-0117")); }},
        {"provideSiteAudit",
         [](const FeatureObjects& o) { return failureOfResult(o.siteAudit->getAuditInfoTemplates(1041)); }},
    };
    return reads;
}

std::string fileText(const std::filesystem::path& file) {
    // A file that does not exist leaves the stream failed, the iterator equals the end at once and
    // the text is empty; a search in it then finds nothing and the caller's expectation fails.
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Three sets of feature objects share one root object: two made before the store is handed in and
// one after. The later set signs in, then each read runs against both the later and the first set,
// so a store shared by mistake would show as a success where a refusal is due.
TEST(EntryRootObject, EachAccessorGivesNewObjectsAndALaterStoreServesOnlyThoseMadeAfterwards) {
    // The log state is process-wide, so a sink left by an earlier test has to go first; otherwise
    // the last check would not speak for this root object.
    Log::uninstall();
    demo::DemoService service;
    test::TemporaryDirectory data;
    auto sink = std::make_shared<HostSink>();
    QorSdk sdk(http::curlEngineFactory(), std::make_shared<HostDevice>(), std::make_shared<GlobalCacheProviderImpl>(),
               std::make_shared<HostExceptions>(), sink, false, createSqlDriver(data.path()));

    // Two calls of each accessor: two distinct objects.
    const FeatureObjects before(sdk);
    // Both sets stay alive until the end of the test, which the address comparison below relies
    // on.
    const FeatureObjects again(sdk);
    const auto first = before.pointers();
    const auto second = again.pointers();
    // Fatal on a mismatch, because the loop indexes both lists by the size of the first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Checked apart from the comparison: one null beside one real object would still count as
        // different.
        EXPECT_NE(first[i], nullptr) << "accessor " << i;
        EXPECT_NE(first[i], second[i]) << "accessor " << i;
    }

    // The host's store: the objects made afterwards write the addresses and the session there.
    auto store = std::make_shared<test::MemorySettingsStore>();
    // Has to come after the first two sets and before the third, since the moment of creation
    // decides which store an object uses.
    sdk.setEncryptedSettings(store);
    const FeatureObjects after(sdk);
    const std::string base = service.baseUrl();
    runTask(after.tools->setupUrls(ConfigurationBaseUrlsParams{base + "/public", service.authUrl(), base, base + "/jwt"}));
    runTask(after.auth->authWithUserId("demo", "demo"));
    // The third address given to setupUrls is the one kept under this key. A missing key or a
    // value of another type throws here and fails the test.
    EXPECT_EQ(std::get<std::string>(store->values().at("qoAuthorizedUrl")), base);
    // Holds only at this point: the earlier objects exist but have not written yet, and the
    // setupUrls call near the end creates this file.
    EXPECT_FALSE(std::filesystem::exists(data.file("settings.json"))) << "the default store was not touched";

    // Every object made afterwards reads the session from the host's store; every object made
    // before reads the default store, which holds none.
    EXPECT_TRUE(runTask(after.unauthorizedUser->isAuthorized()));
    EXPECT_FALSE(runTask(before.unauthorizedUser->isAuthorized()));
    EXPECT_EQ(runTask(after.token->getToken()), (QorSdkToken{"demo-refresh-1", "Bearer demo-access-1"}));
    const QorSdkToken oldToken = runTask(before.token->getToken());
    EXPECT_EQ(oldToken.token, "");
    // Only the absence of the new session's token is required; the exact text given without a
    // session is left open.
    EXPECT_EQ(oldToken.authorization.find("demo-access"), std::string::npos) << oldToken.authorization;
    EXPECT_TRUE(runTask(after.userAccess->isFeatureEnabled(FeatureParams::PROPOSALS)));
    for (const SessionRead& read : sessionReads()) {
        SCOPED_TRACE(read.accessor);
        const std::exception_ptr made = read.run(after);
        EXPECT_EQ(made, nullptr) << describeFailure(made);
        const std::exception_ptr old = read.run(before);
        // Comparing exception pointers tests for the one shared exception object, not just its
        // type, so another instance of the same class would fail.
        EXPECT_EQ(old, UserFeatureException::AuthorizedUserOnlyException::shared()) << describeFailure(old);
    }

    // An object made before still writes the default store.
    runTask(before.tools->setupUrls(ConfigurationBaseUrlsParams{"https://u.example.com", "https://a.example.com",
                                                                "https://z.example.com", "https://j.example.com"}));
    // Looks for the third address, the counterpart of the one checked in the host's store,
    // anywhere in the file's text, without depending on its layout.
    EXPECT_NE(fileText(data.file("settings.json")).find("https://z.example.com"), std::string::npos);
    // The other half of the separation: the host's store still holds the demo address, so the
    // write went to one store and not to both.
    EXPECT_EQ(std::get<std::string>(store->values().at("qoAuthorizedUrl")), base);

    EXPECT_EQ(service.unrouted(), std::vector<std::string>{});
    EXPECT_TRUE(sink->lines.empty()) << "logging off: the host's sink gets nothing";
    EXPECT_FALSE(Log::isEnabled());
}

}  // namespace root_object_test
