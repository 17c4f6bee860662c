// A small host application: starts the library the way an application does, sets the service's
// base addresses, signs in with the credentials of its command line, and prints the signed-in
// user and the user's feature switches. A refused sign-in or an unreachable service is reported
// with the library's typed error.
//
//   qorsdk_example --base-url URL [--auth-url URL] [--public-url URL] [--jwt-url URL]
//                  [--client-credential TEXT] [--data-dir DIR] [--verbose] USER [PASSWORD]
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/adapters/QorUserAccessInteractor.h"
#include "qorsdk/api/account/FeatureParams.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/sdk/IosQorSdk.h"

namespace {

constexpr const char* kUsage =
    "usage: qorsdk_example --base-url URL [--auth-url URL] [--public-url URL] [--jwt-url URL]\n"
    "                      [--client-credential TEXT] [--data-dir DIR] [--verbose] USER [PASSWORD]\n"
    "\n"
    "Signs USER in at the service whose addresses are given and prints the user and the\n"
    "user's feature switches. --base-url is the address of the service's API; the token,\n"
    "public and JWT addresses default to it. Without PASSWORD the password is read from the\n"
    "first line of standard input, which keeps it out of the process list. The database and\n"
    "settings files live in --data-dir (default: $XDG_DATA_HOME/qorsdk). --verbose logs the\n"
    "HTTP traffic (authorization values masked).\n";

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
    return EXIT_SUCCESS;
}
