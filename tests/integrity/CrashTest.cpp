// A host process killed with SIGKILL at random moments of a sign-in or a sign-out; each
// fresh start must then find either one whole signed-in account (its token pair, its profile
// row, its names and the signed-in flag) or a clean signed-out state, never a mix.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "AccountStack.h"
#include "LoopHelpers.h"
#include "qorsdk/adapters/QorAuthInteractor.h"
#include "qorsdk/adapters/QorAuthorizedUserInteractor.h"
#include "qorsdk/adapters/QorToolsInteractor.h"
#include "qorsdk/api/account/ConfigurationBaseUrlsParams.h"
#include "qorsdk/sdk/IosQorSdk.h"
#include "qorsdk/settings/FileSettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace crash_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

constexpr int kKillsPerKind = 100;

struct Account {
    std::string user;
    int id;
    std::string accessToken() const { return "AT-" + user; }
    std::string refreshToken() const { return "RT-" + user; }
};

const Account kAlice{"alice", 41};
const Account kBob{"bob", 42};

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

/// What a fresh start finds.
struct Found {
    bool flag = false;
    std::string accessToken, refreshToken, name, fullName, email;
    std::vector<int> profileRows;

    bool isSignedOut() const {
        return !flag && accessToken.empty() && refreshToken.empty() && name.empty() && fullName.empty() &&
               email.empty() && profileRows.empty();
    }
    const Account* signedIn() const {
        for (const Account* account : {&kAlice, &kBob}) {
            const std::string id = std::to_string(account->id);
            if (flag && accessToken == account->accessToken() && refreshToken == account->refreshToken() &&
                profileRows == std::vector<int>{account->id} && name == "user" + id && fullName == "User " + id &&
                email == "u" + id + "@example.com")
                return account;
        }
        return nullptr;
    }
    std::string describe() const {
        std::string rows;
        for (int row : profileRows) rows += std::to_string(row) + " ";
        return "flag=" + std::to_string(flag) + " access=" + accessToken + " refresh=" + refreshToken +
               " names=" + name + "/" + fullName + "/" + email + " profile rows=" + rows;
    }
};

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

/// A fresh start (the library's first use runs its start-up repair), then the stores as they
/// are on disk.
Found freshStart(const std::filesystem::path& directory, const LoopbackServer& server) {
    { Host host(directory, server); }
    Found found;
    {
        const FileSettingsStore settings(directory);
        found.flag = settings.getBoolean("isAuthorized", false);
        found.accessToken = settings.getString("accessToken", "");
        found.refreshToken = settings.getString("refreshToken", "");
        found.name = settings.getString("name", "");
        found.fullName = settings.getString("fullName", "");
        found.email = settings.getString("email", "");
    }
    const auto file = directory / "qorsdkdatabase.db";
    if (std::filesystem::exists(file)) {
        SQLite::Database db(file.string(), SQLite::OPEN_READWRITE);
        SQLite::Statement rows(db, "SELECT id FROM ProfileLocal ORDER BY id");
        while (rows.executeStep()) found.profileRows.push_back(rows.getColumn(0).getInt());
    }
    return found;
}

/// The child process of one operation.
class Child {
public:
    explicit Child(std::vector<std::string> arguments) {
        int fds[2];
        if (::pipe(fds) != 0) throw std::runtime_error("pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            std::vector<char*> argv;
            static std::string program = QORSDK_CRASH_CHILD;
            argv.push_back(program.data());
            for (auto& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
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

enum class Kind { SignInAfterSignOut, SignInOverAnotherAccount, SignOut };

struct Run {
    Kind kind;
    const Account* from;  // signed in before the operation, or none
    const Account* to;    // whom the operation signs in, or none
};

std::vector<std::string> childArguments(const std::filesystem::path& directory, const LoopbackServer& server,
                                        const Run& run) {
    if (run.to) return {directory.string(), server.baseUrl(), "signin", run.to->user};
    return {directory.string(), server.baseUrl(), "signout"};
}

// Brings the directory to the state the run starts from, in this process.
void prepare(const std::filesystem::path& directory, const LoopbackServer& server, const Found& now, const Run& run) {
    const Account* current = now.signedIn();
    if (current == run.from) return;
    Host host(directory, server);
    if (run.from)
        host.signIn(*run.from);
    else
        host.signOut();
}

// How long the operation takes from the child's "R" to its "D", run once to its end.
std::chrono::microseconds measure(const std::filesystem::path& directory, const LoopbackServer& server, const Run& run) {
    prepare(directory, server, freshStart(directory, server), run);
    Child child(childArguments(directory, server, run));
    EXPECT_TRUE(child.waitFor('R'));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(child.waitFor('D'));
    const auto took = std::chrono::steady_clock::now() - start;
    child.kill();
    return std::chrono::duration_cast<std::chrono::microseconds>(took);
}

void killRepeatedly(Kind kind) {
    Service service;
    TemporaryDirectory home;
    const auto directory = home.path() / "qorsdk";
    const LoopbackServer& server = service.stack.server;

    std::mt19937 random(20261217u + static_cast<unsigned>(kind));
    auto runOf = [&](int i) -> Run {
        const Account* one = i % 2 ? &kAlice : &kBob;
        const Account* other = one == &kAlice ? &kBob : &kAlice;
        switch (kind) {
            case Kind::SignInAfterSignOut: return {kind, nullptr, one};
            case Kind::SignInOverAnotherAccount: return {kind, other, one};
            case Kind::SignOut: return {kind, one, nullptr};
        }
        return {kind, nullptr, nullptr};
    };

    const auto longest = measure(directory, server, runOf(0)) * 5 / 4;
    Found now = freshStart(directory, server);
    int signedIn = 0, signedOut = 0, ended = 0;
    for (int i = 0; i < kKillsPerKind; ++i) {
        const Run run = runOf(i);
        prepare(directory, server, now, run);
        {
            Child child(childArguments(directory, server, run));
            ASSERT_TRUE(child.waitFor('R')) << "run " << i;
            std::uniform_int_distribution<long> delay(0, longest.count());
            std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
            if (child.kill()) ++ended;
        }
        now = freshStart(directory, server);
        if (now.signedIn()) {
            ++signedIn;
        } else {
            ASSERT_TRUE(now.isSignedOut()) << "run " << i << " found a mix: " << now.describe();
            ++signedOut;
        }
    }
    std::printf("[ crash ] %d kills within %ld us: %d whole sessions, %d signed out, %d ended first\n", kKillsPerKind,
                static_cast<long>(longest.count()), signedIn, signedOut, ended);
}

}  // namespace

TEST(CrashDuringSession, ASignInAfterASignOutKilledAtRandomLeavesAWholeStateAtTheNextStart) {
    killRepeatedly(Kind::SignInAfterSignOut);
}

TEST(CrashDuringSession, ASignInOverAnotherAccountKilledAtRandomLeavesAWholeStateAtTheNextStart) {
    killRepeatedly(Kind::SignInOverAnotherAccount);
}

TEST(CrashDuringSession, ASignOutKilledAtRandomLeavesAWholeStateAtTheNextStart) { killRepeatedly(Kind::SignOut); }

}  // namespace crash_test
