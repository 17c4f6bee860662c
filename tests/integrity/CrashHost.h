#pragma once
// What the crash tests share: the two accounts of the test service, a host over a data
// directory in this process, and the child host process that a test kills.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AccountStack.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/sdk/IosQorSdk.h"

namespace qorsdk::test::crash {

struct Account {
    std::string user;
    int id;
    std::string accessToken() const { return "AT-" + user; }
    std::string refreshToken() const { return "RT-" + user; }
};

inline const Account kAlice{"alice", 41};
inline const Account kBob{"bob", 42};

/// AccountStack's service for two ordinary accounts told apart by user name and token.
struct Service {
    Service() {
        stack.serveOrdinaryAccount();
        stack.server.route("POST", kJwtToken, [](const RecordedRequest& r) {
            const Account& account = r.body.find(kBob.user) != std::string::npos ? kBob : kAlice;
            return ScriptedReply::json(tokenJson(account.accessToken(), account.refreshToken()));
        });
        stack.server.route("GET", kProfile, [](const RecordedRequest& r) {
            const bool bob = r.header("Authorization").value_or("").find(kBob.accessToken()) != std::string::npos;
            return ScriptedReply::json(profileJson(bob ? kBob.id : kAlice.id, false));
        });
    }
    AccountStack stack;
};

/// The library over a data directory in this process, pointed at the test service.
class Host {
public:
    Host(const std::filesystem::path& directory, const LoopbackServer& server)
        : sdk_(std::make_unique<IosQorSdk>(false, "1.2.3", "CLIENT-CREDENTIAL", "A test device", "Tablet", "Model-X",
                                           "17.0", "en", "US", std::map<std::string, std::string>{}, nullptr,
                                           directory)) {
        const ConfigurationBaseUrlsParams urls{server.baseUrl() + "/public", server.baseUrl() + "/auth",
                                               server.baseUrl(), server.baseUrl() + "/jwt"};
        auto tools = sdk_->provideToolsInteractor();
        expectDone([&](auto cb) { tools->setupUrls(urls, cb); });
    }
    ~Host() {
        sdk_.reset();
        drain();  // lets go of the settings file's lock
    }

    void signIn(const Account& account) {
        auto auth = sdk_->provideAuthInteractor();
        expectDone([&](auto cb) { auth->authWithUserId(account.user, "secret", cb); });
    }
    void signOut() {
        auto user = sdk_->provideAuthorizedUserInteractor();
        expectDone([&](auto cb) { user->logout(cb); });
    }

private:
    void expectDone(const std::function<void(QoCallback<Unit>)>& operation) {
        std::optional<QoResult<Unit>> result;
        operation([&](QoResult<Unit> r) { result = std::move(r); });
        ASSERT_TRUE(runUntil([&] { return result.has_value(); }, std::chrono::seconds(30)));
        ASSERT_TRUE(result->isSuccess()) << describeFailure(result->exceptionOrNull());
    }

    std::unique_ptr<IosQorSdk> sdk_;
};

/// The seed of a crash test's kill moments: QORSDK_CRASH_SEED when it is set, else `fallback`.
inline unsigned crashSeed(unsigned fallback) {
    const char* given = std::getenv("QORSDK_CRASH_SEED");
    return given && *given ? static_cast<unsigned>(std::stoul(given)) : fallback;
}

/// "seed N": for the failure messages of a crash test, with how to repeat its kill moments.
inline std::string describeSeed(unsigned seed) {
    return "seed " + std::to_string(seed) + " (QORSDK_CRASH_SEED=" + std::to_string(seed) + " repeats it)";
}

/// The child host process (QORSDK_CRASH_CHILD) with the given arguments; killed when it goes.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        // Spawned, not forked: this process runs the loopback server on a thread of its own, and
        // a forked copy that allocates before its exec may wait for good on an allocator lock that
        // thread held at the fork. Everything the child is given is made here.
        std::string program = QORSDK_CRASH_CHILD;
        std::vector<char*> argv;
        argv.push_back(program.data());
        for (auto& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        const int spawned = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        if (spawned != 0) {
            pid_ = -1;
            ::close(fds[0]);
            throw std::runtime_error("posix_spawn " + program + ": " + std::to_string(spawned));
        }
        out_ = fds[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(out_);
    }

    /// Waits for the child's next mark; false when it ended or said nothing in time.
    bool waitFor(char mark) {
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, 60000) != 1) return false;
        char c = 0;
        return ::read(out_, &c, 1) == 1 && c == mark;
    }
    /// Kills the child (when it still runs) and reaps it; true when it had ended by itself.
    bool kill() {
        if (pid_ <= 0) return false;
        int status = 0;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status);
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
};

}  // namespace qorsdk::test::crash
