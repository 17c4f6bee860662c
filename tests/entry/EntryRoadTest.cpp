// The whole library as a host reaches it, through the public headers only: the entry object over
// a temporary data directory, logging off, its base addresses on the demo service served
// in-process (which records every request); one operation of each facade with the requests it
// sent and what it answered, then the sign-out, the database file and the silence of the log.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "DemoService.h"
#include "LoopHelpers.h"
#include "TemporaryDirectory.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorCategoriesInteractor.h"
#include "qorsdk/adapters/QorCreateWorkOrderInteractor.h"
#include "qorsdk/adapters/QorInvoiceFiltersInteractor.h"
#include "qorsdk/adapters/QorInvoicesInfoIntercator.h"
#include "qorsdk/adapters/QorInvoicesInteractor.h"
#include "qorsdk/adapters/QorInvoicesSearchIntercator.h"
#include "qorsdk/adapters/QorInvoicesUpdateIntercator.h"
#include "qorsdk/adapters/QorLocationsInteractor.h"
#include "qorsdk/adapters/QorMigrationInteractor.h"
#include "qorsdk/adapters/QorNotificationsInteractor.h"
#include "qorsdk/adapters/QorNotificationsUnsubscribePush.h"
#include "qorsdk/adapters/QorProposalInteractor.h"
#include "qorsdk/adapters/QorTokenInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/exceptions/UserFeatureException.h"
#include "qorsdk/api/exceptions/ValidationParamsException.h"
#include "qorsdk/core/Logger.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/sdk/IosQorSdk.h"


// Everything of this file lives in a namespace of its own: the build compiles several test
// files as one unit.
namespace entry_road_test {

using namespace qorsdk;
using loopback::RecordedRequest;
using test::TemporaryDirectory;
using Names = LinkedMap<std::int32_t, std::string>;

namespace {

/// The files the process holds open now (the targets of /proc/self/fd that are files).
std::set<std::string> openFiles() {
    std::set<std::string> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const auto target = std::filesystem::read_symlink(entry.path(), ignored);
        if (!ignored && std::filesystem::is_regular_file(target, ignored)) files.insert(target.string());
    }
    return files;
}

/// "METHOD target" of each request.
std::vector<std::string> linesOf(const std::vector<RecordedRequest>& requests) {
    std::vector<std::string> lines;
    for (const RecordedRequest& r : requests) lines.push_back(r.method + " " + r.target);
    return lines;
}

/// The rows of `table` in the database file, read through a connection of its own.
int rowsIn(const std::filesystem::path& file, const std::string& table) {
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    return db.execAndGet("SELECT count(*) FROM " + table).getInt();
}

/// The entry object over a fresh data directory and the demo service.
class EntryRoad : public ::testing::Test {
protected:
    /// Runs one facade call to its callback; checks that the callback came once, on the loop
    /// thread, after the call had returned.
    template <class T>
    QoResult<T> call(const std::function<void(QoCallback<T>)>& operation) {
        std::optional<QoResult<T>> result;
        int calls = 0;
        std::thread::id thread;
        operation([&](QoResult<T> r) {
            result = std::move(r);
            ++calls;
            thread = std::this_thread::get_id();
        });
        EXPECT_EQ(calls, 0) << "the callback never runs inside the call";
        EXPECT_TRUE(test::runUntil([&] { return result.has_value(); }));
        test::drain();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(thread, std::this_thread::get_id());
        return result.value_or(QoResult<T>::failure(std::make_exception_ptr(std::runtime_error("no callback"))));
    }

    /// The value of a successful call; a failure fails the test.
    template <class T>
    T valueOf(const std::function<void(QoCallback<T>)>& operation) {
        const QoResult<T> result = call<T>(operation);
        EXPECT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
        EXPECT_TRUE(result.getOrNull().has_value());
        return result.getOrNull().value_or(T{});
    }

    /// The requests that came after the first `mark` ones.
    std::vector<RecordedRequest> sentSince(std::size_t mark) const {
        const auto all = service.server().requests();
        return std::vector<RecordedRequest>(all.begin() + static_cast<std::ptrdiff_t>(std::min(mark, all.size())),
                                            all.end());
    }
    std::size_t sentSoFar() const { return service.server().requests().size(); }

    /// Every request but those to the token endpoints carries `authorization`.
    static void expectAuthorizedWith(const std::vector<RecordedRequest>& requests, const std::string& authorization) {
        for (const RecordedRequest& r : requests) {
            if (r.path.starts_with("/auth/")) continue;
            EXPECT_EQ(r.header("Authorization"), authorization) << r.method << " " << r.target;
        }
    }

    std::unique_ptr<IosQorSdk> makeEntry() {
        return std::make_unique<IosQorSdk>(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X",
                                           "17.0", "en", "US", std::map<std::string, std::string>{}, nullptr, data);
    }

    demo::DemoService service;
    TemporaryDirectory home;
    std::filesystem::path data = home.path() / "qorsdk";
};

}  // namespace

TEST_F(EntryRoad, OneOperationOfEachFacadeThenTheSignOut) {
    Log::uninstall();
    testing::internal::CaptureStderr();
    const std::set<std::string> filesBefore = openFiles();

    // Construction alone opens no file and sends nothing.
    const auto sdk = makeEntry();
    test::drain();
    EXPECT_EQ(openFiles(), filesBefore);
    EXPECT_FALSE(std::filesystem::exists(data));
    EXPECT_TRUE(service.server().requests().empty());
    EXPECT_FALSE(Log::isEnabled()) << "logging off installs no sink";

    const std::string base = service.baseUrl();
    const std::string auth = service.authUrl();

    // provideToolsInteractor: setupUrls stores the four addresses and sends nothing.
    auto tools = sdk->provideToolsInteractor();
    EXPECT_EQ(call<Unit>([&](auto cb) {
                  tools->setupUrls(ConfigurationBaseUrlsParams{base + "/public", auth, base, base + "/jwt"}, cb);
              }),
              QoResult<Unit>::success(Unit{}));
    EXPECT_TRUE(service.server().requests().empty());

    // provideAuthInteractor: the JWT sign-in, then the account load.
    auto authFacade = sdk->provideAuthInteractor();
    std::size_t mark = sentSoFar();
    EXPECT_EQ(call<Unit>([&](auto cb) { authFacade->authWithUserId("demo", "demo", cb); }),
              QoResult<Unit>::success(Unit{}));
    {
        const auto sent = sentSince(mark);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.front().method + " " + sent.front().path, "POST /auth/jwt/token");
        EXPECT_NE(sent.front().body.find(R"("username":"demo")"), std::string::npos) << sent.front().body;
        const auto lines = linesOf(sent);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "GET /users/current/profile"), lines.end());
        expectAuthorizedWith(sent, "Bearer demo-access-1");
    }

    // provideUnauthorizedUserInteractor, provideAuthorizedUserInteractor,
    // provideUserAccessInteractor: answered from the stored account, nothing sent.
    mark = sentSoFar();
    auto unauthorized = sdk->provideUnauthorizedUserInteractor();
    EXPECT_EQ(valueOf<bool>([&](auto cb) { unauthorized->isAuthorized(cb); }), true);
    auto user = sdk->provideAuthorizedUserInteractor();
    EXPECT_EQ(valueOf<std::int32_t>([&](auto cb) { user->getUserId(cb); }), 42);
    auto access = sdk->provideUserAccessInteractor();
    EXPECT_EQ(valueOf<bool>([&](auto cb) { access->isFeatureEnabled(FeatureParams::PROPOSALS, cb); }), true);
    EXPECT_TRUE(sentSince(mark).empty()) << testing::PrintToString(linesOf(sentSince(mark)));

    // provideTokenInteractor: the stored session is a JWT one, so one renewal at the JWT
    // endpoint; every later request carries the new token.
    auto tokens = sdk->provideTokenInteractor();
    mark = sentSoFar();
    const QorSdkToken renewed = valueOf<QorSdkToken>([&](auto cb) { tokens->refreshToken(cb); });
    EXPECT_EQ(renewed.authorization, "Bearer demo-access-2");
    {
        const auto sent = sentSince(mark);
        ASSERT_EQ(linesOf(sent), std::vector<std::string>{"POST /auth/jwt/token"});
        EXPECT_NE(sent[0].body.find("demo-refresh-1"), std::string::npos) << sent[0].body;
    }
    const std::string session = "Bearer demo-access-2";

    // provideMigrationInteractor: an empty token is refused before anything is sent, and the
    // session stays as it was.
    auto migration = sdk->provideMigrationInteractor();
    mark = sentSoFar();
    const auto migrated = call<Unit>([&](auto cb) { migration->migration(ConfigurationMigrationParams{}, cb); });
    EXPECT_EQ(migrated.exceptionOrNull(), ValidationParamsException::EmptyParamsException::shared())
        << describeFailure(migrated.exceptionOrNull());
    EXPECT_TRUE(sentSince(mark).empty());
    EXPECT_EQ(valueOf<QorSdkToken>([&](auto cb) { tokens->getToken(cb); }), renewed);
    EXPECT_EQ(valueOf<bool>([&](auto cb) { unauthorized->isAuthorized(cb); }), true);

    // provideWorkOrderInteractor: the trades.
    auto workOrders = sdk->provideWorkOrderInteractor();
    mark = sentSoFar();
    EXPECT_EQ(valueOf<std::vector<SdkTrade>>([&](auto cb) { workOrders->getTrades(cb); }),
              (std::vector<SdkTrade>{{1, "Doors", 2001}, {9, "Refrigeration", 2001}, {14, "Plumbing", 2001}}));
    EXPECT_EQ(linesOf(sentSince(mark)), std::vector<std::string>{"GET /trades"});
    expectAuthorizedWith(sentSince(mark), session);

    // provideCreateWorkOrderInteractor: the approval code of a new work order.
    auto creation = sdk->provideCreateWorkOrderInteractor();
    mark = sentSoFar();
    EXPECT_EQ(valueOf<std::string>([&](auto cb) { creation->getGlCode(1041, "Refrigeration", "Repair", cb); }),
              "6100-20");
    EXPECT_EQ(linesOf(sentSince(mark)),
              std::vector<std::string>{
                  "GET /v3/GlCodes/GetGlCode?subscriberId=2001&locationId=1041&trade=Refrigeration&category=Repair"});
    expectAuthorizedWith(sentSince(mark), session);

    // provideCategoriesInteractor: subscribing sends nothing; a watch gets the map held now,
    // which the details of a work order filled.
    const Names categories{{14, "Repair"}, {15, "Install"}, {16, "Preventive Maintenance"}};
    EXPECT_EQ(valueOf<SdkWorkOrder>([&](auto cb) { workOrders->getWorkOrderById(884213, cb); }).category,
              std::make_pair(14, std::string("Repair")));
    EXPECT_EQ(valueOf<Names>([&](auto cb) { workOrders->getCategories(cb); }), categories);
    auto categoriesFacade = sdk->provideCategoriesInteractor();
    mark = sentSoFar();
    const auto stream = categoriesFacade->subscribe();
    test::drain();
    EXPECT_TRUE(sentSince(mark).empty());
    std::vector<Names> watched;
    std::thread::id watchedOn;
    const auto watch = stream.watch([&](const Names& map) {
        watched.push_back(map);
        watchedOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(watched.empty()) << "never inside the call";
    ASSERT_TRUE(test::runUntil([&] { return !watched.empty(); }));
    EXPECT_EQ(watched.front(), categories);
    EXPECT_EQ(watchedOn, std::this_thread::get_id());
    watch->close();
    EXPECT_TRUE(sentSince(mark).empty());

    // provideProposal: the proposals of a work order.
    auto proposals = sdk->provideProposal();
    mark = sentSoFar();
    const auto linked = valueOf<std::vector<Proposal>>([&](auto cb) { proposals->getProposalByWorkOrderId(884213, cb); });
    ASSERT_EQ(linked.size(), 1u);
    EXPECT_EQ(linked[0].proposalNumber, "P-31");
    EXPECT_EQ(linesOf(sentSince(mark)), std::vector<std::string>{
                                            "GET /v3/proposals/GetProposalsAssociatedWithWorkOrderAsync?trackingNumber=884213"});
    expectAuthorizedWith(sentSince(mark), session);

    // provideInvoicesInteractor: the first page, loaded with the filters' reference data.
    auto invoices = sdk->provideInvoicesInteractor();
    mark = sentSoFar();
    const InvoicesState page = valueOf<InvoicesState>([&](auto cb) { invoices->getInvoices(InvoiceLoadCommand::INIT, cb); });
    std::vector<std::int32_t> invoiceIds;
    for (const auto& row : page.invoices) invoiceIds.push_back(row->id);
    EXPECT_EQ(invoiceIds, (std::vector<std::int32_t>{9001, 9002}));
    EXPECT_FALSE(page.hasNext);
    {
        const auto sent = sentSince(mark);
        const auto lines = linesOf(sent);
        EXPECT_NE(std::find(lines.begin(), lines.end(), "POST /invoices/GetInvoices"), lines.end())
            << testing::PrintToString(lines);
        expectAuthorizedWith(sent, session);
    }

    // provideInvoiceInfoInteractor: the categories common to invoices.
    auto info = sdk->provideInvoiceInfoInteractor();
    mark = sentSoFar();
    EXPECT_EQ(valueOf<Names>([&](auto cb) { info->getCategories({9001}, cb); }),
              (Names{{14, "Repair"}, {16, "Preventive Maintenance"}}));
    {
        const auto sent = sentSince(mark);
        ASSERT_EQ(linesOf(sent), std::vector<std::string>{"POST /invoices/GetCommonCategories"});
        EXPECT_EQ(sent[0].body, "[9001]");
        expectAuthorizedWith(sent, session);
    }

    // provideInvoicesSearchInteractor: a search by number asks the list endpoint for it.
    auto search = sdk->provideInvoicesSearchInteractor();
    mark = sentSoFar();
    const auto found = valueOf<std::vector<Invoice>>([&](auto cb) { search->searchByNumber("INV-2024-0117", cb); });
    EXPECT_FALSE(found.empty());
    {
        const auto sent = sentSince(mark);
        ASSERT_EQ(linesOf(sent), std::vector<std::string>{"POST /invoices/GetInvoices"});
        EXPECT_NE(sent[0].body.find(R"("InvoiceNumber":"INV-2024-0117")"), std::string::npos) << sent[0].body;
        expectAuthorizedWith(sent, session);
    }

    // provideInvoicesUpdateInteractor: an approval.
    auto update = sdk->provideInvoicesUpdateInteractor();
    mark = sentSoFar();
    EXPECT_EQ(call<Unit>([&](auto cb) { update->approveInvoice(9001, "6100", std::nullopt, "Fine", "Repair", cb); }),
              QoResult<Unit>::success(Unit{}));
    {
        const auto sent = sentSince(mark);
        ASSERT_FALSE(sent.empty());
        for (const RecordedRequest& r : sent) EXPECT_TRUE(r.path.starts_with("/invoices/")) << r.target;
        EXPECT_EQ(linesOf(sent).back(), "PATCH /invoices/9001/Approve");
        expectAuthorizedWith(sent, session);
    }

    // provideInvoicesFiltersInteractor: an unknown filter is no filter, and nothing is sent.
    auto filters = sdk->provideInvoicesFiltersInteractor();
    mark = sentSoFar();
    EXPECT_EQ(call<InvoicesFilter>([&](auto cb) { filters->getFilter(987654, cb); }),
              QoResult<InvoicesFilter>::success(std::nullopt));
    EXPECT_TRUE(sentSince(mark).empty());

    // provideLocationsInteractor: a page of locations; the closed-locations switch is off, so
    // only open ones are asked for.
    auto locations = sdk->provideLocationsInteractor();
    mark = sentSoFar();
    const LocationsPage locationsPage = valueOf<LocationsPage>(
        [&](auto cb) { locations->getLocationsPage(1, 20, "", std::nullopt, std::nullopt, cb); });
    ASSERT_EQ(locationsPage.locations.size(), 2u);
    EXPECT_EQ(locationsPage.locations[0].name, "Harbor Street");
    EXPECT_EQ(linesOf(sentSince(mark)), std::vector<std::string>{"GET /GetLocationsMobile?page=1&pageSize=20&onlyOpened=true"});
    expectAuthorizedWith(sentSince(mark), session);

    // provideNotifications: the e-mail and the push settings of a location, e-mail first.
    auto notifications = sdk->provideNotifications();
    mark = sentSoFar();
    const auto settings =
        valueOf<std::vector<NotificationSettings>>([&](auto cb) { notifications->getNotificationSettings(42, "tok", cb); });
    EXPECT_EQ(settings, (std::vector<NotificationSettings>{
                            {.id = 1,
                             .isEnabled = true,
                             .notificationType = NotificationType::CHECK_IN,
                             .subscriptionType = SubscriptionType::EMAIL},
                            {.id = 2,
                             .isEnabled = false,
                             .notificationType = NotificationType::CHECK_OUT,
                             .subscriptionType = SubscriptionType::PUSH}}));
    {
        auto lines = linesOf(sentSince(mark));
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, (std::vector<std::string>{"GET /locations/42/push?deviceToken=tok",
                                                   "GET /users/current/locations/42/email"}));
        expectAuthorizedWith(sentSince(mark), session);
    }

    // provideNotificationsUnsubscribePush: the device leaves push notifications.
    auto unsubscribe = sdk->provideNotificationsUnsubscribePush();
    mark = sentSoFar();
    EXPECT_EQ(call<Unit>([&](auto cb) { unsubscribe->unsubscribeFromPushes("tok", cb); }),
              QoResult<Unit>::success(Unit{}));
    EXPECT_EQ(linesOf(sentSince(mark)), std::vector<std::string>{"DELETE /unsubscribe?deviceToken=tok"});
    expectAuthorizedWith(sentSince(mark), session);

    // What the sign-out must take away: a store location, the providers, the profile.
    EXPECT_EQ(call<Unit>([&](auto cb) { locations->updateStoreLocation("work-order", locationsPage.locations[0], cb); }),
              QoResult<Unit>::success(Unit{}));
    EXPECT_EQ(valueOf<Names>([&](auto cb) { workOrders->getProviders(cb); }).size(), 2u);
    const auto file = data / "qorsdkdatabase.db";
    ASSERT_TRUE(std::filesystem::exists(file));
    for (const char* table : {"StoreLocationLocal", "ProviderLocal", "ProfileLocal"})
        EXPECT_GT(rowsIn(file, table), 0) << table;

    // The sign-out: signed out, a guarded operation refused without a request, the account's
    // rows gone.
    EXPECT_EQ(call<Unit>([&](auto cb) { user->logout(cb); }), QoResult<Unit>::success(Unit{}));
    EXPECT_EQ(valueOf<bool>([&](auto cb) { unauthorized->isAuthorized(cb); }), false);
    mark = sentSoFar();
    const auto refused = call<LocationsPage>(
        [&](auto cb) { locations->getLocationsPage(1, 20, "", std::nullopt, std::nullopt, cb); });
    EXPECT_EQ(refused.exceptionOrNull(), UserFeatureException::AuthorizedUserOnlyException::shared())
        << describeFailure(refused.exceptionOrNull());
    EXPECT_TRUE(sentSince(mark).empty());
    for (const char* table : {"StoreLocationLocal", "ProviderLocal", "ProfileLocal"})
        EXPECT_EQ(rowsIn(file, table), 0) << table;

    // The database file in the data directory, at the library's version; the service saw no
    // request it does not know; nothing was logged.
    {
        SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), 49);
    }
    EXPECT_EQ(service.unrouted(), std::vector<std::string>{});
    EXPECT_FALSE(Log::isEnabled());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(EntryRoad, TwoCallsOfEachAccessorGiveTwoFacadesOverTwoFeatureObjects) {
    const auto sdk = makeEntry();
    const auto distinct = [](const auto& first, const auto& second) {
        return first && second && first != second && first->feature() != second->feature();
    };
    EXPECT_TRUE(distinct(sdk->provideAuthInteractor(), sdk->provideAuthInteractor()));
    EXPECT_TRUE(distinct(sdk->provideTokenInteractor(), sdk->provideTokenInteractor()));
    EXPECT_TRUE(distinct(sdk->provideToolsInteractor(), sdk->provideToolsInteractor()));
    EXPECT_TRUE(distinct(sdk->provideMigrationInteractor(), sdk->provideMigrationInteractor()));
    EXPECT_TRUE(distinct(sdk->provideAuthorizedUserInteractor(), sdk->provideAuthorizedUserInteractor()));
    EXPECT_TRUE(distinct(sdk->provideUnauthorizedUserInteractor(), sdk->provideUnauthorizedUserInteractor()));
    EXPECT_TRUE(distinct(sdk->provideUserAccessInteractor(), sdk->provideUserAccessInteractor()));
    EXPECT_TRUE(distinct(sdk->provideWorkOrderInteractor(), sdk->provideWorkOrderInteractor()));
    EXPECT_TRUE(distinct(sdk->provideCreateWorkOrderInteractor(), sdk->provideCreateWorkOrderInteractor()));
    EXPECT_TRUE(distinct(sdk->provideCategoriesInteractor(), sdk->provideCategoriesInteractor()));
    EXPECT_TRUE(distinct(sdk->provideProposal(), sdk->provideProposal()));
    EXPECT_TRUE(distinct(sdk->provideLocationsInteractor(), sdk->provideLocationsInteractor()));
    EXPECT_TRUE(distinct(sdk->provideNotifications(), sdk->provideNotifications()));
    EXPECT_TRUE(distinct(sdk->provideNotificationsUnsubscribePush(), sdk->provideNotificationsUnsubscribePush()));
    EXPECT_TRUE(distinct(sdk->provideInvoicesInteractor(), sdk->provideInvoicesInteractor()));
    EXPECT_TRUE(distinct(sdk->provideInvoiceInfoInteractor(), sdk->provideInvoiceInfoInteractor()));
    EXPECT_TRUE(distinct(sdk->provideInvoicesFiltersInteractor(), sdk->provideInvoicesFiltersInteractor()));
    EXPECT_TRUE(distinct(sdk->provideInvoicesUpdateInteractor(), sdk->provideInvoicesUpdateInteractor()));
    EXPECT_TRUE(distinct(sdk->provideInvoicesSearchInteractor(), sdk->provideInvoicesSearchInteractor()));
    test::drain();
    EXPECT_FALSE(std::filesystem::exists(data)) << "making facades opens no file";
    EXPECT_TRUE(service.server().requests().empty());
}

namespace {

/// The site-audit row: the templates of a location.
void siteAuditRow(IosQorSdk& sdk, demo::DemoService& service) {
    auto first = sdk.provideQorSiteAuditInteractor();
    auto second = sdk.provideQorSiteAuditInteractor();
    EXPECT_NE(first, second);
    EXPECT_NE(first->feature(), second->feature());

    const std::size_t mark = service.server().requests().size();
    bool answered = false;
    int calls = 0;
    std::thread::id thread;
    first->getAuditInfoTemplates(1041, [&](auto result) {
        ++calls;
        answered = true;
        thread = std::this_thread::get_id();
        ASSERT_TRUE(result.isSuccess()) << describeFailure(result.exceptionOrNull());
        const auto templates = result.getOrNull().value();
        ASSERT_EQ(templates.size(), 2u);
    });
    EXPECT_EQ(calls, 0) << "the callback never runs inside the call";
    ASSERT_TRUE(test::runUntil([&] { return answered; }));
    test::drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(thread, std::this_thread::get_id());
    const auto all = service.server().requests();
    ASSERT_GT(all.size(), mark);
    for (std::size_t i = mark; i < all.size(); ++i) {
        EXPECT_TRUE(all[i].path.starts_with("/subscribers/current/locations")) << all[i].target;
        EXPECT_EQ(all[i].header("Authorization"), "Bearer demo-access-1");
    }
}

}  // namespace

TEST_F(EntryRoad, TheSiteAuditFacadeReadsTheTemplatesOfALocation) {
    const auto sdk = makeEntry();
    auto tools = sdk->provideToolsInteractor();
    const std::string base = service.baseUrl();
    ASSERT_TRUE(call<Unit>([&](auto cb) {
                    tools->setupUrls(ConfigurationBaseUrlsParams{base + "/public", service.authUrl(), base, base + "/jwt"},
                                     cb);
                }).isSuccess());
    auto authFacade = sdk->provideAuthInteractor();
    ASSERT_TRUE(call<Unit>([&](auto cb) { authFacade->authWithUserId("demo", "demo", cb); }).isSuccess());
    siteAuditRow(*sdk, service);
    EXPECT_EQ(service.unrouted(), std::vector<std::string>{});
}

}  // namespace entry_road_test

