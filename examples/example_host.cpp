// A tiny host: starts the main loop, runs one facade-style operation and prints its result.
#include <iostream>
#include <string>

#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/MainLoopDispatcher.h"
#include "qorsdk/core/Wrappers.h"

namespace {

qorsdk::Task<std::string> greet(std::string name) {
    co_await qorsdk::delay(50);  // stands in for a request
    co_return "Hello, " + name + "!";
}

}  // namespace

int main() {
    auto& loop = qorsdk::MainLoop::instance();
    qorsdk::FacadeScope scope;
    bool done = false;

    qorsdk::wrapResult(
        scope,
        [&](const qorsdk::QoResult<std::string>& result) {
            std::cout << result.toString() << std::endl;
            done = true;
        },
        [] { return greet("QorSdk"); });

    while (!done) loop.runOne();
    return 0;
}
