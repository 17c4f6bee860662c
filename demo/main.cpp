// The demo service: plays the platform for the demo account on 127.0.0.1, at a free port, from
// canned answers, so that the example host runs without any external service
// (scripts/demo.sh). It prints its address first, then one line per request it answered, and
// runs until it is interrupted or terminated, or its parent process ends.
//
//   qorsdk_demo_service [--quiet]
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <mutex>
#include <string>

#include "DemoService.h"

int main(int argc, char** argv) {
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--quiet") {
            quiet = true;
        } else {
            (arg == "--help" || arg == "-h" ? std::cout : std::cerr)
                << "usage: qorsdk_demo_service [--quiet]\n"
                   "\n"
                   "Serves the demo account's canned answers on 127.0.0.1 at a free port and prints the\n"
                   "address first. Sign in as user \"demo\" with the password \"demo\"; the token endpoints\n"
                   "are under <address>/auth. --quiet leaves out the line per request. Stops on SIGINT or\n"
                   "SIGTERM, or when its parent process ends.\n";
            return arg == "--help" || arg == "-h" ? EXIT_SUCCESS : 2;
        }
    }

    // The signals are taken by sigwait below; blocked before the server's thread starts, so that
    // no other thread takes them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);
    // A script that starts the service and dies without stopping it leaves no service behind.
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) return EXIT_SUCCESS;

    std::mutex outputMutex;
    try {
        qorsdk::demo::DemoService service(
            [&](const qorsdk::loopback::RecordedRequest& request, int status) {
                if (quiet) return;
                std::lock_guard lock(outputMutex);
                std::cout << request.method << " " << request.target << " -> " << status << std::endl;
            });
        {
            std::lock_guard lock(outputMutex);
            std::cout << "QorSdk demo service listening on " << service.baseUrl() << "\n"
                      << "Token endpoints under " << service.authUrl() << "; sign in as "
                      << qorsdk::demo::kDemoUser << " / " << qorsdk::demo::kDemoPassword << std::endl;
        }
        int signal = 0;
        sigwait(&stop, &signal);
    } catch (const std::exception& e) {
        std::cerr << "The demo service could not start: " << e.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
