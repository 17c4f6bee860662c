// The host process of the crash tests: opens the library in a data directory, points it at the
// test's service, then signs in or out, or changes check items of a stored audit until it is
// killed. It writes "R" to its standard output just before the operation starts and "D" once a
// sign-in or sign-out has ended; the test kills it somewhere in between.
//
//     integrity_crash_child <data directory> <service address> signin <user>
//     integrity_crash_child <data directory> <service address> signout
//     integrity_crash_child <data directory> <service address> change <first step> <check item>...
//
// "change" makes the changes of CheckItemChanges.h through the site-audit facade, one after
// another, and never ends by itself unless one fails.
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CheckItemChanges.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/sdk/IosQorSdk.h"

using namespace qorsdk;
using namespace qorsdk::test::crash;

namespace {

// Runs one facade call to its callback; false when it failed or never ended.
bool call(const std::function<void(QoCallback<Unit>)>& operation) {
    std::optional<QoResult<Unit>> result;
    operation([&](QoResult<Unit> r) { result = std::move(r); });
    return test::runUntil([&] { return result.has_value(); }, std::chrono::seconds(30)) && result->isSuccess();
}

void say(char what) {
    std::fputc(what, stdout);
    std::fflush(stdout);
}

// Makes the changes from `first` on until one fails.
int changeCheckItems(IosQorSdk& sdk, std::int32_t first, const std::vector<std::string>& items) {
    auto siteAudit = sdk.provideQorSiteAuditInteractor();
    say('R');
    for (std::int32_t n = 0;; ++n) {
        const CheckItemChange change = checkItemChange(first, n, items.size());
        const std::string& item = items[change.item];
        const std::string date = dateOfStep(change.step);
        bool done = false;
        switch (change.kind) {
            case ChangeKind::Rating:
                done = call([&](auto cb) {
                    siteAudit->setRatingValue(item, RatingValue::Numeric{.number = change.step}, date, cb);
                });
                break;
            case ChangeKind::Quantity:
                done = call([&](auto cb) {
                    siteAudit->setQuantityValue(item, std::pair(kQuantityUnit, change.step), date, cb);
                });
                break;
            case ChangeKind::NoQuantity:
                done = call([&](auto cb) { siteAudit->removeQuantityValue(item, date, cb); });
                break;
        }
        if (!done) return 4;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const std::string base = argv[2];
    const std::string operation = argv[3];
    IosQorSdk sdk(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X", "17.0", "en", "US",
                  std::map<std::string, std::string>{}, nullptr, argv[1]);

    auto tools = sdk.provideToolsInteractor();
    const ConfigurationBaseUrlsParams urls{base + "/public", base + "/auth", base, base + "/jwt"};
    if (!call([&](auto cb) { tools->setupUrls(urls, cb); })) return 3;

    bool done = false;
    if (operation == "signin" && argc == 5) {
        auto auth = sdk.provideAuthInteractor();
        const std::string user = argv[4];
        say('R');
        done = call([&](auto cb) { auth->authWithUserId(user, "secret", cb); });
    } else if (operation == "change" && argc >= 6) {
        return changeCheckItems(sdk, std::stoi(argv[4]), std::vector<std::string>(argv + 5, argv + argc));
    } else if (operation == "signout") {
        auto user = sdk.provideAuthorizedUserInteractor();
        say('R');
        done = call([&](auto cb) { user->logout(cb); });
    } else {
        return 2;
    }
    if (!done) return 4;
    say('D');
    return 0;
}
