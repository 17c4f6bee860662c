// A host built against the installed package only: starts the library over a fresh data
// directory, asks whether a session is stored (none is) and exits 0 when the answer came back
// on the main loop as expected.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "qorsdk/adapters/QorUnauthorizedUserInteractor.h"
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/sdk/IosQorSdk.h"

// The definitions that shape Asio's types must come with the package, or this host and the
// library would disagree on them.
#if !defined(BOOST_ASIO_SEPARATE_COMPILATION) || !defined(BOOST_ASIO_NO_DEPRECATED) || \
    !defined(BOOST_ASIO_DISABLE_BOOST_COROUTINE) || !defined(BOOST_ASIO_RECYCLING_ALLOCATOR_CACHE_SIZE)
#error "the package does not pass on the library's Asio definitions"
#endif

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: package_host DATA_DIR\n";
        return 2;
    }
    const std::filesystem::path dataDirectory = argv[1];
    qorsdk::IosQorSdk sdk(false, "1.0.0", "", "package host", "Linux host", "x86_64", "1.0", "en", "US", {}, nullptr,
                          dataDirectory);

    std::optional<qorsdk::QoResult<bool>> authorized;
    sdk.provideUnauthorizedUserInteractor()->isAuthorized(
        [&](qorsdk::QoResult<bool> result) { authorized = std::move(result); });
    auto& loop = qorsdk::MainLoop::instance();
    while (!authorized) loop.runOne();

    if (!authorized->isSuccess() || *authorized->getOrNull()) {
        std::cerr << "package host: expected a successful \"not signed in\"\n";
        return EXIT_FAILURE;
    }
    std::cout << "package host: not signed in, as expected\n";
    return EXIT_SUCCESS;
}
