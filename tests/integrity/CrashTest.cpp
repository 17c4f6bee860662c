// A host process killed with SIGKILL at random moments of a sign-in or a sign-out; each
// fresh start must then find either one whole signed-in account (its token pair, its profile
// row, its names and the signed-in flag) or a clean signed-out state, never a mix.
#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "CrashHost.h"
#include "qorsdk/settings/FileSettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace crash_test {

using namespace qorsdk;
using namespace qorsdk::test;
using namespace qorsdk::test::crash;
using qorsdk::test::crash::Account;  // not the library's own

namespace {

constexpr int kKillsPerKind = 100;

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

    const unsigned seed = crashSeed(20261217u + static_cast<unsigned>(kind));
    SCOPED_TRACE(describeSeed(seed));
    std::mt19937 random(seed);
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
        std::chrono::microseconds killedAfter{0};
        prepare(directory, server, now, run);
        {
            Child child(childArguments(directory, server, run));
            ASSERT_TRUE(child.waitFor('R')) << "run " << i;
            std::uniform_int_distribution<long> delay(0, longest.count());
            killedAfter = std::chrono::microseconds(delay(random));
            std::this_thread::sleep_for(killedAfter);
            if (child.kill()) ++ended;
        }
        now = freshStart(directory, server);
        if (now.signedIn()) {
            ++signedIn;
        } else {
            ASSERT_TRUE(now.isSignedOut()) << "run " << i << ", killed " << killedAfter.count()
                                           << " us after its start, found a mix: " << now.describe();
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
