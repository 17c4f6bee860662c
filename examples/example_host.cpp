// A small host application: starts the library the way an application does, sets the service's
// base addresses, signs in with the credentials of its command line, prints the signed-in user
// and the user's feature switches, lists the first page of the user's work orders and prints the
// details of the first one, then the first page of the user's locations and of the user's
// invoices. Then it fills in a site audit of the first location offline: it
// creates the audit from the location's first audit template (or finds the one a former run
// created), watches it while it rates every check item, records a quantity, adds a comment with
// a photo kept on the device, prepares a work order, adds a check list of its own and takes a
// template check list out; it prints the audit and tries to post it, which the library refuses
// while the photo is not uploaded. A refused sign-in or an unreachable service is reported with
// the library's typed error.
//
//   qorsdk_example --base-url URL [--auth-url URL] [--public-url URL] [--jwt-url URL]
//                  [--client-credential TEXT] [--data-dir DIR] [--verbose] USER [PASSWORD]
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorInvoicesInteractor.h"
#include "qorsdk/adapters/QorLocationsInteractor.h"
#include "qorsdk/adapters/QorSiteAuditInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"
#include "qorsdk/adapters/QorWorkOrderInteractor.h"
#include "qorsdk/api/account/FeatureParams.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/Spawn.h"
#include "qorsdk/sdk/IosQorSdk.h"

namespace {

constexpr const char* kUsage =
    "usage: qorsdk_example --base-url URL [--auth-url URL] [--public-url URL] [--jwt-url URL]\n"
    "                      [--client-credential TEXT] [--data-dir DIR] [--verbose] USER [PASSWORD]\n"
    "\n"
    "Signs USER in at the service whose addresses are given and prints the user, the user's\n"
    "feature switches, the first page of the user's work orders and the details of the first\n"
    "one, the first page of the user's locations and of the user's invoices; then fills in a site audit of the first location offline, prints it and tries to post\n"
    "it. --base-url is the address of the service's API; the token, public and JWT addresses\n"
    "default to it. Without PASSWORD the password is read from the first line of standard\n"
    "input, which keeps it out of the process list. The database and settings files live in\n"
    "--data-dir (default: $XDG_DATA_HOME/qorsdk). --verbose logs the HTTP traffic\n"
    "(authorization values masked).\n";

struct Options {
    std::string baseUrl;
    std::string authUrl;
    std::string publicUrl;
    std::string jwtUrl;
    std::string clientCredential;
    std::filesystem::path dataDirectory;
    bool verbose = false;
    std::string user;
    std::string password;
};

/// The options, or none after printing what is wrong. `help` is set for --help.
std::optional<Options> parse(int argc, char** argv, bool& help) {
    Options options;
    std::vector<std::string> positional;
    const std::map<std::string, std::string*> valued = {
        {"--base-url", &options.baseUrl},
        {"--auth-url", &options.authUrl},
        {"--public-url", &options.publicUrl},
        {"--jwt-url", &options.jwtUrl},
        {"--client-credential", &options.clientCredential},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            return std::nullopt;
        }
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--data-dir" || valued.contains(arg)) {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                return std::nullopt;
            }
            const std::string value = argv[++i];
            if (arg == "--data-dir")
                options.dataDirectory = value;
            else
                *valued.at(arg) = value;
        } else if (arg.starts_with("--")) {
            std::cerr << "unknown option " << arg << "\n";
            return std::nullopt;
        } else {
            positional.push_back(arg);
        }
    }
    if (options.baseUrl.empty() || positional.empty() || positional.size() > 2) {
        std::cerr << "a --base-url and a user are needed\n";
        return std::nullopt;
    }
    options.user = positional[0];
    if (positional.size() == 2) {
        options.password = positional[1];
    } else if (!std::getline(std::cin, options.password)) {
        std::cerr << "no password on the command line or on standard input\n";
        return std::nullopt;
    }
    if (options.authUrl.empty()) options.authUrl = options.baseUrl;
    if (options.publicUrl.empty()) options.publicUrl = options.baseUrl;
    if (options.jwtUrl.empty()) options.jwtUrl = options.baseUrl;
    return options;
}

/// The failure as the host sees it: the library's error type with its values.
std::string describe(const std::exception_ptr& failure) { return qorsdk::describeFailure(failure); }

/// The first page of 20 work orders, nothing filtered out.
qorsdk::WorkOrdersFilters firstPage() {
    using namespace qorsdk;
    return WorkOrdersFilters{
        .pagination = WorkOrdersPagination::Pagination{.startPage = 1, .pageSize = 20},
        .categories = WorkOrderCategoriesParams::All::shared(),
        .callDate = WorkOrderDatesParams::All::shared(),
        .scheduleDate = WorkOrderDatesParams::All::shared(),
        .workOrderIds = WorkOrderIdsParams::All::shared(),
        .locations = WorkOrderLocationsParams::All::shared(),
        .notToExceedAmount = WorkOrderNotToExceedAmount::None::shared(),
        .workOrderNumbers = WorkOrderNumbersParams::All::shared(),
        .priorities = WorkOrderPrioritiesParams::All::shared(),
        .providers = WorkOrderProvidersParams::All::shared(),
        .purchase = WorkOrderPurchaseNumbersParams::All::shared(),
        .statuses = WorkOrderStatusesParams::All::shared(),
        .extendedStatuses = WorkOrderStatusesParams::All::shared(),
        .trades = WorkOrderTradesParams::All::shared(),
        .weatherTypeIds = WeatherTypeIdsParams::All::shared(),
        .weatherTypes = WeatherTypesParams::All::shared(),
        .isInvoiced = WorkOrderInvoicedStatusParams::All::shared(),
    };
}

/// "primary / extended", or the primary status alone.
std::string statusText(const qorsdk::SdkWorkOrder::Status& status) {
    return status.extended.empty() ? status.primary : status.primary + " / " + status.extended;
}

/// Runs the main loop until `done` holds.
void runUntil(const std::function<bool()>& done) {
    auto& loop = qorsdk::MainLoop::instance();
    while (!done()) loop.runOne();
}

/// Calls `operation` with a callback and runs the main loop until the callback has the result.
template <class T>
qorsdk::QoResult<T> await(const std::function<void(qorsdk::QoCallback<T>)>& operation) {
    std::optional<qorsdk::QoResult<T>> result;
    operation([&](qorsdk::QoResult<T> r) { result = std::move(r); });
    runUntil([&] { return result.has_value(); });
    return *result;
}


// ---- The site audit ----

/// The time now as ISO-8601 text in UTC, the form the audit's dates take here.
std::string nowText() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

/// Milliseconds since the epoch: the local id of a new audit.
std::int64_t nowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

template <class T>
qorsdk::Task<void> firstInto(qorsdk::QoFlow<T> flow, std::optional<T>* out) {
    out->emplace(co_await flow.flow().first());
}

/// The stream's current value: collects it up to its first value; none when it fails first.
template <class T>
std::optional<T> firstValue(const qorsdk::QoFlow<T>& flow) {
    std::optional<T> value;
    bool done = false;
    qorsdk::launch(qorsdk::MainLoop::instance().executor(), firstInto(flow, &value),
                   [&done](std::exception_ptr) { done = true; });
    runUntil([&] { return done; });
    return value;
}

/// Calls a stream operation and runs the main loop until its callback has the stream.
template <class T>
qorsdk::QoFlow<T> awaitFlow(const std::function<void(std::function<void(qorsdk::QoFlow<T>)>)>& operation) {
    std::optional<qorsdk::QoFlow<T>> flow;
    operation([&](qorsdk::QoFlow<T> f) { flow.emplace(std::move(f)); });
    runUntil([&] { return flow.has_value(); });
    return *flow;
}

/// A rating the item's rating system allows: the passing choice, or the top of its range.
qorsdk::RatingValue ratingFor(const qorsdk::AuditCheckItem& item) {
    using namespace qorsdk;
    switch (item.ratingSystem) {
        case AuditCheckItemRatingSystem::PASS_FAIL:
            return RatingValue::Checked::shared();
        case AuditCheckItemRatingSystem::WEIGHTED:
            return RatingValue::Good::shared();
        case AuditCheckItemRatingSystem::NUMERIC:
            return RatingValue::Numeric{.number = item.range.empty() ? item.passThreshold : item.range.back()};
        case AuditCheckItemRatingSystem::PERCENTAGE:
            return RatingValue::Percentage{.percent = 100};
        case AuditCheckItemRatingSystem::UNKNOWN:
            break;
    }
    return RatingValue::NA::shared();
}

void printAudits(const std::vector<qorsdk::Audit>& audits) {
    std::cout << "[audits]";
    if (audits.empty()) std::cout << " none";
    for (const auto& audit : audits)
        std::cout << " " << audit.locationName << " / " << audit.templateName << ": " << audit.itemsCount
                  << " untouched;";
    std::cout << "\n";
}

void printAreas(const std::vector<qorsdk::AuditArea>& areas) {
    std::cout << "[areas]";
    for (const auto& area : areas) {
        std::cout << " " << area.name << ":";
        for (const auto& list : area.checkLists)
            std::cout << " " << list.name << " "
                      << (list.isUnlisted ? std::string("taken out")
                                          : std::to_string(list.restOfCheckItems) + "/" +
                                                std::to_string(list.countCheckItems))
                      << ";";
    }
    std::cout << "\n";
}

void printItems(const std::string& listName, const std::vector<qorsdk::AuditCheckItem>& items) {
    std::cout << "[items of " << listName << "]";
    for (const auto& item : items) std::cout << " " << item.name << ": " << item.ratingValue.toString() << ";";
    std::cout << "\n";
}

/// One check item with what was recorded on it.
void printItem(const qorsdk::AuditCheckItem& item) {
    using namespace qorsdk;
    std::cout << "      " << item.name << " (" << enumName(item.ratingSystem) << "): " << item.ratingValue.toString();
    if (const auto* quantity = item.quantity.getIf<AuditCheckItem::Quantity::Exist>())
        std::cout << "; quantity " << quantity->title << " " << quantity->value;
    for (const auto& comment : item.comments) {
        std::cout << "; comment \"" << comment.description.value_or("") << "\" by " << comment.userName;
        for (const auto& file : comment.commentAttachments.value_or(std::vector<CommentAttachment>{}))
            std::cout << " with " << file.fileName << (file.remoteName.empty() ? " (not uploaded)" : " (uploaded)");
    }
    for (const auto& workOrder : item.workOrderTemplates)
        std::cout << "; work order \"" << workOrder.description << "\"";
    std::cout << "\n";
}

/// Fills in a site audit of the first location offline and tries to post it; finds the audit
/// of a former run instead of creating another. 0 when every step went as expected.
int siteAuditRoad(qorsdk::IosQorSdk& sdk) {
    using namespace qorsdk;
    auto locations = sdk.provideLocationsInteractor();
    const auto first = await<FirstLocation>([&](auto callback) { locations->getFirstLocationOrNull(callback); });
    if (first.isFailure()) {
        std::cerr << "The locations could not be read: " << describe(first.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    if (!first.getOrNull()) {
        std::cout << "Site audit: the user has no location to audit\n";
        return EXIT_SUCCESS;
    }
    const LocationsPage::Location location = first.getOrNull()->location;

    auto audits = sdk.provideQorSiteAuditInteractor();
    const auto templates = await<std::vector<AuditInfoTemplate>>(
        [&](auto callback) { audits->getAuditInfoTemplates(location.id, callback); });
    if (templates.isFailure()) {
        std::cerr << "The audit templates could not be read: " << describe(templates.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    if (templates.getOrNull()->empty()) {
        std::cout << "Site audit: " << location.name << " has no audit template\n";
        return EXIT_SUCCESS;
    }
    const AuditInfoTemplate auditTemplate = templates.getOrNull()->front();
    std::cout << "Site audit of " << location.name << " with the template " << auditTemplate.name << "\n";

    // The audit a former run left in the offline store, or a new one built from the template.
    const auto stored = await<std::vector<Audit>>([&](auto callback) {
        audits->getAuditInfoByLocationAndTemplateId(location.id, auditTemplate.id, false, callback);
    });
    if (stored.isFailure()) {
        std::cerr << "The stored audits could not be read: " << describe(stored.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    const bool isNew = stored.getOrNull()->empty();
    std::int64_t auditId = 0;
    if (!isNew) {
        auditId = stored.getOrNull()->front().auditId;
        std::cout << "Found the stored audit " << auditId << "\n";
    } else {
        auditId = nowMillis();
        const auto created = await<Unit>([&](auto callback) {
            audits->createNewAuditInfo(auditId, location.id, location.name, location.storeId, location.city,
                                       location.address1, location.state, location.zip, location.country,
                                       auditTemplate.id, auditTemplate.name, "UTC", nowText(), callback);
        });
        if (created.isFailure()) {
            std::cerr << "The audit could not be created: " << describe(created.exceptionOrNull()) << "\n";
            return EXIT_FAILURE;
        }
        std::cout << "Created the audit " << auditId << "; from here on it is filled in offline\n";
    }

    auto areasFlow = awaitFlow<std::vector<AuditArea>>(
        [&](auto callback) { audits->subscribeOnAuditAreas(auditId, callback); });
    const auto areas = firstValue(areasFlow);
    if (!areas) {
        std::cerr << "The audit's areas could not be read\n";
        return EXIT_FAILURE;
    }

    // Watch the user's audits, the audit's areas and the first check list's items meanwhile.
    std::vector<std::shared_ptr<Closeable>> watches;
    watches.push_back(awaitFlow<std::vector<Audit>>([&](auto callback) {
                          audits->subscribeOnCurrentAuditInfo("", callback);
                      }).watch(printAudits));
    watches.push_back(areasFlow.watch(printAreas));
    const AuditCheckList* watchedList = nullptr;
    for (const auto& area : *areas)
        for (const auto& list : area.checkLists)
            if (!watchedList && !list.isUnlisted) watchedList = &list;
    if (watchedList) {
        const std::string name = watchedList->name;
        watches.push_back(awaitFlow<std::vector<AuditCheckItem>>([&](auto callback) {
                              audits->subscribeOnAuditCheckItems(watchedList->checkListId, callback);
                          }).watch([name](const std::vector<AuditCheckItem>& items) { printItems(name, items); }));
    }
    const auto itemsOf = [&](const std::string& checkListId) {
        return firstValue(awaitFlow<std::vector<AuditCheckItem>>(
                              [&](auto callback) { audits->subscribeOnAuditCheckItems(checkListId, callback); }))
            .value_or(std::vector<AuditCheckItem>{});
    };
    // Every step reports its failure and the road goes on: the audit is printed as it is.
    int status = EXIT_SUCCESS;
    const auto check = [&status](const char* step, const auto& result) {
        if (result.isFailure()) {
            std::cerr << step << " failed: " << describe(result.exceptionOrNull()) << "\n";
            status = EXIT_FAILURE;
        }
    };

    if (isNew) {
        // Rate every listed item, one after the other.
        std::vector<AuditCheckItem> rated;
        for (const auto& area : *areas)
            for (const auto& list : area.checkLists) {
                if (list.isUnlisted) continue;
                for (const auto& item : itemsOf(list.checkListId)) {
                    if (item.isUnlisted) continue;
                    check("Rating", await<Unit>([&](auto callback) {
                              audits->setRatingValue(item.auditCheckItemId, ratingFor(item), nowText(), callback);
                          }));
                    rated.push_back(item);
                }
            }
        if (!rated.empty()) {
            const AuditCheckItem& firstItem = rated.front();
            const AuditCheckItem& workOrderItem = rated.size() > 1 ? rated[1] : rated.front();
            check("The quantity", await<Unit>([&](auto callback) {
                      audits->setQuantityValue(firstItem.auditCheckItemId, {"Bulbs", 3}, nowText(), callback);
                  }));
            // The photo stays on the device until it is uploaded.
            const AuditAttachmentNsData photo("door.jpg", "photos/door.jpg", "image/jpeg",
                                              NsData::withBytes({0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0xff, 0xd9}));
            check("The comment", await<UploadCommentInfo>([&](auto callback) {
                      audits->addCommentWithoutUploadedAttachments(firstItem.auditCheckItemId,
                                                                   "Smudges on the left door", false, nowText(),
                                                                   {photo}, callback);
                  }));
            WorkOrderTemplate workOrder;
            workOrder.description = "Replace the flickering lamp";
            workOrder.priority = "High";
            workOrder.callDate = nowText();
            workOrder.contractInfo = {.locationId = location.id, .providerId = 5, .tradeName = "Electrical"};
            workOrder.issueRequestInfo = {.areaId = 11, .problemType = "Lighting", .extendedAreaName = "Entrance"};
            check("The work order", await<Unit>([&](auto callback) {
                      audits->saveWorkOrderTemplateWithUploadedAttachments(workOrderItem.auditCheckItemId, workOrder,
                                                                           nowText(), {}, callback);
                  }));
        }
        if (!areas->empty()) {
            // A check list of the auditor's own, with one item, rated.
            const auto listId = await<std::string>([&](auto callback) {
                audits->createAuditCheckList(areas->front().auditAreaId, "Extra checks", callback);
            });
            check("The own check list", listId);
            if (listId.isSuccess()) {
                check("Its check item", await<Unit>([&](auto callback) {
                          audits->createAuditCheckItem(*listId.getOrNull(), "Fire exit clear",
                                                       AuditCheckItemRatingSystem::PASS_FAIL,
                                                       "Nothing blocks the door", {0, 1}, 1, nowText(), callback);
                      }));
                for (const auto& item : itemsOf(*listId.getOrNull()))
                    check("Its rating", await<Unit>([&](auto callback) {
                              audits->setRatingValue(item.auditCheckItemId, ratingFor(item), nowText(), callback);
                          }));
            }
            // One template check list taken out of the audit: the first listed one not watched.
            const AuditCheckList* takenOut = nullptr;
            for (const auto& area : *areas)
                for (const auto& list : area.checkLists)
                    if (!takenOut && !list.isUnlisted &&
                        (!watchedList || list.checkListId != watchedList->checkListId))
                        takenOut = &list;
            if (takenOut)
                check("Taking a check list out", await<Unit>([&](auto callback) {
                          audits->removeAuditCheckList(takenOut->checkListId, nowText(), callback);
                      }));
        }
    }

    // The audit as the store holds it now.
    const auto now = firstValue(awaitFlow<std::vector<AuditArea>>(
        [&](auto callback) { audits->subscribeOnAuditAreas(auditId, callback); }));
    std::cout << "Audit " << auditId << " of " << location.name << " (" << auditTemplate.name << "):\n";
    for (const auto& area : now.value_or(std::vector<AuditArea>{})) {
        std::cout << "  " << area.name << "\n";
        for (const auto& list : area.checkLists) {
            if (list.isUnlisted) {
                std::cout << "    " << list.name << ": taken out\n";
                continue;
            }
            std::cout << "    " << list.name << ": " << list.restOfCheckItems << " of " << list.countCheckItems
                      << " untouched\n";
            for (const auto& item : itemsOf(list.checkListId)) printItem(item);
        }
    }
    const auto completed =
        await<bool>([&](auto callback) { audits->isAllCheckItemsCompleted(auditId, callback); });
    check("The completion check", completed);
    if (completed.isSuccess())
        std::cout << "All check items completed: " << (*completed.getOrNull() ? "yes" : "no") << "\n";

    // Posting waits for the photo: the library refuses it before anything is sent.
    const auto posted = await<PostAuditInfo>(
        [&](auto callback) { audits->postAudit(auditId, nowText(), "en", callback); });
    if (posted.isFailure())
        std::cout << "Posting was refused: " << describe(posted.exceptionOrNull()) << "\n";
    else
        std::cout << "Posted: " << posted.getOrNull()->message << "\n";

    // The watches print what the last steps changed, then stop.
    MainLoop::instance().poll();
    for (auto& watch : watches) watch->close();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qorsdk;
    bool help = false;
    const auto options = parse(argc, argv, help);
    if (!options) {
        (help ? std::cout : std::cerr) << kUsage;
        return help ? EXIT_SUCCESS : 2;
    }

    IosQorSdk sdk(options->verbose, "1.0.0", options->clientCredential, "QorSdk example host", "Linux host", "x86_64",
                  "1.0", "en", "US", {}, nullptr, options->dataDirectory);
    std::cout << "Data directory: " << sdk.dataDirectory().string() << "\n";

    const ConfigurationBaseUrlsParams urls{options->publicUrl, options->authUrl, options->baseUrl, options->jwtUrl};
    auto tools = sdk.provideToolsInteractor();
    if (auto set = await<Unit>([&](auto callback) { tools->setupUrls(urls, callback); }); set.isFailure()) {
        std::cerr << "The base addresses were refused: " << describe(set.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }

    auto auth = sdk.provideAuthInteractor();
    const auto signedIn =
        await<Unit>([&](auto callback) { auth->authWithUserId(options->user, options->password, callback); });
    if (signedIn.isFailure()) {
        std::cerr << "Sign-in failed: " << describe(signedIn.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }

    // The stored user, as the host would watch it; the first value is the signed-in user.
    std::optional<User> user;
    auto watch = sdk.provideAuthorizedUserInteractor()->subscribeUser().watch([&](const User& u) { user = u; });
    runUntil([&] { return user.has_value(); });
    watch->close();
    std::cout << "Signed in as " << user->fullName << " (" << user->name << ", id " << user->id << ", subscriber "
              << user->subscriberId << ", " << user->email << ")\n";

    auto access = sdk.provideUserAccessInteractor();
    std::cout << "Feature switches:\n";
    for (const auto& entry : enumNames(FeatureParams{})) {
        const auto enabled = await<bool>([&](auto callback) { access->isFeatureEnabled(entry.value, callback); });
        std::cout << "  " << entry.name << ": "
                  << (enabled.isSuccess() ? (*enabled.getOrNull() ? "on" : "off") : describe(enabled.exceptionOrNull()))
                  << "\n";
    }

    // The first page of the user's work orders, then the details of the first one.
    auto workOrders = sdk.provideWorkOrderInteractor();
    const auto page = await<std::vector<SdkWorkOrderShort>>(
        [&](auto callback) { workOrders->getFilteredWorkOrders(firstPage(), std::nullopt, callback); });
    if (page.isFailure()) {
        std::cerr << "The work orders could not be read: " << describe(page.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    const std::vector<SdkWorkOrderShort> items = *page.getOrNull();
    std::cout << "Work orders (first page, " << items.size() << "):\n";
    for (const SdkWorkOrderShort& item : items)
        std::cout << "  #" << item.workOrderId << " [" << statusText(item.status) << "] " << item.description << " - "
                  << item.location.name << (item.provider.empty() ? "" : ", " + item.provider) << "\n";
    if (!items.empty()) {
        const auto details = await<SdkWorkOrder>(
            [&](auto callback) { workOrders->getWorkOrderById(items.front().workOrderId, callback); });
        if (details.isFailure()) {
            std::cerr << "The work order could not be read: " << describe(details.exceptionOrNull()) << "\n";
            return EXIT_FAILURE;
        }
        const SdkWorkOrder workOrder = *details.getOrNull();
        std::cout << "Work order " << workOrder.workOrderNumber << " (id " << workOrder.id << ")\n"
                  << "  Status:   " << statusText(workOrder.status) << "\n"
                  << "  Problem:  " << workOrder.problem.description << "\n"
                  << "  Category: " << workOrder.category.second << "\n"
                  << "  Trade:    " << workOrder.trade.trade << "\n"
                  << "  Priority: " << workOrder.subscriberPriority.second << "\n"
                  << "  Location: " << workOrder.location.name << ", " << workOrder.location.city << "\n"
                  << "  Provider: " << workOrder.workOrderProvider.name << "\n"
                  << "  Assets:   " << workOrder.assetCount << "\n";
        if (workOrder.lastNote) std::cout << "  Last note: " << workOrder.lastNote->text << "\n";
    }

    // The first page of the user's locations, as a location picker shows it.
    auto locations = sdk.provideLocationsInteractor();
    const auto places = await<LocationsPage>([&](auto callback) {
        locations->getLocationsPage(1, 20, "", std::nullopt, std::nullopt, callback);
    });
    if (places.isFailure()) {
        std::cerr << "The locations could not be read: " << describe(places.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    const LocationsPage locationsPage = *places.getOrNull();
    std::cout << "Locations (page " << locationsPage.page << ", " << locationsPage.locations.size()
              << (locationsPage.hasNext ? ", more follow" : "") << "):\n";
    for (const LocationsPage::Location& location : locationsPage.locations)
        std::cout << "  " << location.id << " " << location.name << " - " << location.address1 << ", "
                  << location.city << "\n";

    // The first page of the user's invoices.
    auto invoices = sdk.provideInvoicesInteractor();
    const auto list =
        await<InvoicesState>([&](auto callback) { invoices->getInvoices(InvoiceLoadCommand::INIT, callback); });
    if (list.isFailure()) {
        std::cerr << "The invoices could not be read: " << describe(list.exceptionOrNull()) << "\n";
        return EXIT_FAILURE;
    }
    const InvoicesState invoicesPage = *list.getOrNull();
    std::cout << "Invoices (first page, " << invoicesPage.invoices.size() << " of " << invoicesPage.totalCount
              << "):\n";
    for (const auto& invoice : invoicesPage.invoices) {
        const int decimals = invoice->currency ? invoice->currency->decimalPlaces : 2;
        std::cout << "  " << invoice->number << " [" << invoice->status.key() << "] " << std::fixed
                  << std::setprecision(decimals) << invoice->totalAmount << std::defaultfloat
                  << (invoice->currency ? " " + invoice->currency->alphabeticalCode : "") << " - " << invoice->location
                  << "\n";
    }

    return siteAuditRoad(sdk);
}
