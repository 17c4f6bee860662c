/*
 * Runs the file-backed settings store against real temporary directories and checks both what it
 * returns and what it leaves on disk. Helpers read and write the files behind the store's back,
 * and two subclasses hook into the moment between the finished temporary file and the rename to
 * simulate a crash or an error. A directory accepts one open store at a time, so tests that reopen
 * one first end the earlier store, by closing a scope or resetting a pointer. The cases cover
 * round trips, permissions, damaged files, locking, interrupted writes, the default location and
 * use from several threads.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "ScopedEnv.h"
#include "TemporaryDirectory.h"
#include "qorsdk/settings/FileSettingsStore.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace file_settings_store_test {

using namespace qorsdk;
namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Returns the raw bytes of a file, or an empty string if it cannot be opened.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Plants content without going through the store. The stream closes on return, so the bytes are in
// the file before a store opens it.
void writeFile(const fs::path& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
}

// Gives the permission bits including setuid, setgid and sticky, with the file type masked off. A
// failed stat gives 0, which matches none of the expected modes, so a missing file fails the
// comparison.
unsigned modeOf(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    return st.st_mode & 07777;
}

// Lists everything in the directory except settings.json, so temporary files and files kept aside
// show up. The order of a directory listing is unspecified; a caller comparing several entries has
// to sort.
std::vector<std::string> filesBesideTheSettings(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const auto name = entry.path().filename().string();
        if (name != "settings.json") names.push_back(name);
    }
    return names;
}

// Dies in the middle of a write: after the temporary file is complete, before the rename.
class CrashingStore : public FileSettingsStore {
public:
    using FileSettingsStore::FileSettingsStore;

protected:
    // Ends the process at once, without destructors or exit handlers, so the store gets no chance
    // to tidy up. Exit code 3 tells the waiting test that this point was reached.
    void beforeReplace(const fs::path&) override { std::_Exit(3); }
};

// Fails the next write just before the rename.
class FailingStore : public FileSettingsStore {
public:
    using FileSettingsStore::FileSettingsStore;
    // Set by a test just before the write that should fail.
    bool failNextWrite = false;

protected:
    void beforeReplace(const fs::path& temporary) override {
        // The hook must run once the temporary file is there; otherwise the simulated failure
        // would not test its removal.
        EXPECT_TRUE(fs::exists(temporary));
        // Clears the flag while reading it, so one setting fails one write and the next goes
        // through.
        if (std::exchange(failNextWrite, false)) throw std::runtime_error("simulated failure before rename");
    }
};

}  // namespace

TEST(FileSettingsStore, MissingFileStartsEmptyAndReadsCreateNothing) {
    test::TemporaryDirectory dir;
    FileSettingsStore store(dir.path() / "data");
    EXPECT_EQ(store.filePath(), dir.path() / "data" / "settings.json");
    // With no file to read, the caller's default comes back; true is used for the flag because
    // false could also come from an empty value.
    EXPECT_EQ(store.getString("accessToken", "fallback"), "fallback");
    EXPECT_TRUE(store.getBoolean("isAuthorized", true));
    // Removing an absent key is no error and must not cause a write, so there is still no file
    // afterwards.
    store.remove("absent");
    EXPECT_FALSE(fs::exists(store.filePath()));
}

TEST(FileSettingsStore, ValuesSurviveReopeningUnchanged) {
    test::TemporaryDirectory dir;
    // Texts that need escaping in JSON, in keys as well as values, and an empty key. The text with
    // a zero byte is given its length, 3 + 1 + 3 + 1 + 1 = 9, because it would otherwise end at
    // that byte. The last character of the unicode text lies beyond 16 bits and takes four bytes
    // in UTF-8.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"quotes", "say \"hi\" \\ back\\slash /"},
        {"lines", "line1\nline2\r\n\ttab\b\f"},
        {"controls", std::string("nul\0and\x01\x1f", 9)},
        {"unicode", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
        {"weird key \"\n", "value"},
        {"", "empty key"},
    };
    {
        // The scope closes this store before the next one opens the same directory, so the values
        // below can only come from the file.
        FileSettingsStore store(dir.path());
        for (const auto& [key, value] : texts) store.putString(key, value);
        store.putBoolean("yes", true);
        store.putBoolean("no", false);
        store.putString("removed", "x");
        store.remove("removed");
        store.putString("replaced", "first");
        store.putString("replaced", "second");
        // A key holds one value of one kind: the text written next takes the place of the boolean.
        store.putBoolean("kindChanged", true);
        store.putString("kindChanged", "now text");
    }
    FileSettingsStore store(dir.path());
    // The default "?" differs from all stored texts, so the stored empty text cannot be mistaken
    // for a missing key.
    for (const auto& [key, value] : texts) EXPECT_EQ(store.getString(key, "?"), value) << key;
    EXPECT_TRUE(store.getBoolean("yes", false));
    EXPECT_FALSE(store.getBoolean("no", true));
    EXPECT_EQ(store.getString("removed", "gone"), "gone");
    EXPECT_EQ(store.getString("replaced", ""), "second");
    EXPECT_EQ(store.getString("kindChanged", ""), "now text");
    // A key of the other kind reads as the default.
    EXPECT_TRUE(store.getBoolean("kindChanged", true));
    // The other direction: a boolean is not converted to text.
    EXPECT_EQ(store.getString("yes", "dflt"), "dflt");
    // Successful writes leave no temporary file behind.
    EXPECT_TRUE(filesBesideTheSettings(dir.path()).empty());
}

TEST(FileSettingsStore, FileIsPrivateInAPrivateDirectory) {
    test::TemporaryDirectory dir;
    // With an empty mask the system removes no permission bits, so the modes checked below are the
    // store's own doing. The old mask is restored right after the writes.
    const mode_t oldMask = ::umask(0);
    const fs::path data = dir.path() / "a" / "b" / "qorsdk";
    {
        FileSettingsStore store(data);
        store.putString("accessToken", "secret");
        // A write replaces the file through a rename, so the second file must be created private
        // as well, not just the first.
        store.putString("accessToken", "secret-2");
    }
    ::umask(oldMask);
    EXPECT_EQ(modeOf(data), 0700u);
    // Missing parents that the store creates are private too.
    EXPECT_EQ(modeOf(dir.path() / "a"), 0700u);
    EXPECT_EQ(modeOf(data / "settings.json"), 0600u);

    // A directory that exists with wider permissions is tightened; its parent is not touched.
    const fs::path shared = dir.path() / "shared" / "qorsdk";
    fs::create_directories(shared);
    fs::permissions(dir.path() / "shared", fs::perms(0755));
    for (const unsigned wide : {0755u, 0777u, 0750u}) {
        // Each round widens the directory again. Opening a store is enough to tighten it; nothing
        // is written.
        fs::permissions(shared, fs::perms(wide));
        FileSettingsStore store(shared);
        EXPECT_EQ(modeOf(shared), 0700u) << std::oct << wide;
    }
    EXPECT_EQ(modeOf(dir.path() / "shared"), 0755u);
}

TEST(FileSettingsStore, ReadsAHandWrittenFile) {
    test::TemporaryDirectory dir;
    writeFile(dir.path() / "settings.json",
              " {\"a\" : \"x\\u00e9\\ud83d\\ude00\\/\", \"b\":true,\n\"c\":false } \n");
    FileSettingsStore store(dir.path());
    EXPECT_EQ(store.getString("a", ""), "x\xC3\xA9\xF0\x9F\x98\x80/");
    EXPECT_TRUE(store.getBoolean("b", false));
    EXPECT_FALSE(store.getBoolean("c", true));
}

TEST(FileSettingsStore, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    // A file counts as damaged if it is not valid JSON or is valid JSON of the wrong shape: only
    // an object with text and boolean values and no repeated key is accepted. A number, a null or
    // a nested object therefore rejects the whole file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"truncated", "{\"accessToken\": \"abc"},
        {"not an object", "[\"a\"]"},
        {"number value", "{\"a\": 1}"},
        {"null value", "{\"a\": null}"},
        {"nested object", "{\"a\": {}}"},
        {"repeated key", "{\"a\": \"1\", \"a\": \"2\"}"},
        {"trailing text", "{\"a\": \"1\"} x"},
        {"trailing comma", "{\"a\": \"1\",}"},
        {"unquoted key", "{a: \"1\"}"},
        {"bad escape", "{\"a\": \"\\q\"}"},
        {"lone surrogate", "{\"a\": \"\\ud800\"}"},
        {"raw line break in text", "{\"a\": \"x\ny\"}"},
        {"binary garbage", std::string("\x00\xff\xfe", 3)},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        test::TemporaryDirectory dir;
        const fs::path file = dir.path() / "settings.json";
        writeFile(file, content);
        {
            // Capturing starts before the store is built, because the damaged file is found and
            // reported while opening.
            test::LogCapture log;
            FileSettingsStore store(dir.path());
            // Nothing is salvaged: the cases with a readable "a" before the damage must give the
            // default as well.
            EXPECT_EQ(store.getString("a", "empty"), "empty");
            EXPECT_EQ(store.getString("accessToken", "empty"), "empty");

            const auto aside = filesBesideTheSettings(dir.path());
            // ASSERT, since the lines below index the first entry.
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_THAT(aside[0], ::testing::StartsWith("settings.json.corrupt-"));
            // The damaged bytes are preserved exactly, under a new name, and the original path is
            // free again.
            EXPECT_EQ(readFile(dir.path() / aside[0]), content);
            EXPECT_FALSE(fs::exists(file));

            const auto lines = log.lines();
            // One damaged file gives one error line, naming both the original path and the file it
            // was moved to.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_EQ(lines[0].level, LogLevel::Error);
            EXPECT_THAT(lines[0].message, HasSubstr(file.string()));
            EXPECT_THAT(lines[0].message, HasSubstr(aside[0]));
            // The truncated case holds the start of an access token, "abc"; a log line quoting the
            // file would reveal it.
            EXPECT_THAT(lines[0].message, Not(HasSubstr("abc"))) << "the content is not logged";

            // After setting the damaged file aside the store works normally, and the value is read
            // back once this one is closed.
            store.putString("accessToken", "fresh");
        }
        EXPECT_EQ(FileSettingsStore(dir.path()).getString("accessToken", ""), "fresh");
    }
}

TEST(FileSettingsStore, AFileKeptAsideIsNeverReplaced) {
    test::TemporaryDirectory dir;
    const fs::path file = dir.path() / "settings.json";
    const std::vector<std::string> damaged = {"{\"first\"", "{\"second\"", "{\"third\""};
    for (const auto& content : damaged) {
        writeFile(file, content);
        // Building the store is what moves the damaged file aside; it then closes at once so that
        // the next round can open the directory.
        FileSettingsStore store(dir.path());
    }
    // Within one second the time in the name is the same: each still gets a name of its own.
    std::vector<std::string> kept;
    for (const auto& name : filesBesideTheSettings(dir.path())) kept.push_back(readFile(dir.path() / name));
    std::sort(kept.begin(), kept.end());
    // The three contents are already in alphabetical order, so the sorted files compare directly.
    // A name used twice would have lost one of them.
    EXPECT_EQ(kept, damaged);
}

TEST(FileSettingsStore, ASecondStoreOnTheSameDirectoryFails) {
    test::TemporaryDirectory dir;
    // Held by pointer so that it can be closed in the middle of the test.
    auto first = std::make_unique<FileSettingsStore>(dir.path());
    first->putString("accessToken", "first");
    // What a write of the first store has in flight: the second must not delete it.
    writeFile(dir.path() / "settings.json.tmp-inflight", "{}");

    // The refusal must come from the constructor, and its text must name the directory and the
    // reason.
    try {
        FileSettingsStore second(dir.path());
        ADD_FAILURE() << "two stores opened one directory";
    } catch (const SettingsStoreException& e) {
        EXPECT_THAT(e.toString(), HasSubstr(dir.path().string()));
        EXPECT_THAT(e.toString(), HasSubstr("in use by another settings store"));
    }
    // Another process is refused the same way.
    EXPECT_EXIT(
        {
            try {
                FileSettingsStore other(dir.path());
            } catch (const SettingsStoreException&) {
                // Exit code 7 stands for the expected refusal, 0 for an open that succeeded.
                // Leaving through _Exit keeps the child from running exit handlers.
                std::_Exit(7);
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(7), "");
    // Opening normally clears leftover temporary files, so a refused store has to give up before
    // that cleanup.
    EXPECT_TRUE(fs::exists(dir.path() / "settings.json.tmp-inflight"));
    // The refused attempts must not disturb the store that holds the directory.
    first->putString("accessToken", "still first");

    // Once the first store is gone, the directory opens again.
    first.reset();
    EXPECT_EQ(FileSettingsStore(dir.path()).getString("accessToken", ""), "still first");
}

TEST(FileSettingsStore, SettingsPathThatIsNotAFileIsRefused) {
    test::TemporaryDirectory dir;
    // A directory stands where the settings file belongs. This is refused outright, unlike damaged
    // content, which is moved aside.
    fs::create_directory(dir.path() / "settings.json");
    EXPECT_THROW(FileSettingsStore store(dir.path()), SettingsStoreException);
    writeFile(dir.path() / "plain-file", "");
    // The reverse: a plain file where the data directory should be.
    EXPECT_THROW(FileSettingsStore store(dir.path() / "plain-file"), SettingsStoreException);
}

TEST(FileSettingsStore, CrashBeforeRenameLeavesThePreviousContent) {
    test::TemporaryDirectory dir;
    {
        // Closed before the crash test, which opens the same directory in a child process.
        FileSettingsStore store(dir.path());
        store.putString("accessToken", "old");
    }
    const std::string before = readFile(dir.path() / "settings.json");

    // The statement runs in a child process that dies inside the write, while this process goes on
    // to inspect the directory.
    EXPECT_EXIT(
        {
            CrashingStore store(dir.path());
            store.putString("accessToken", "new");
        },
        ::testing::ExitedWithCode(3), "");

    // The dead writer left its complete temporary file behind; the settings file is intact.
    const auto leftovers = filesBesideTheSettings(dir.path());
    // Exactly one file, and the next line indexes it.
    ASSERT_EQ(leftovers.size(), 1u);
    EXPECT_THAT(readFile(dir.path() / leftovers[0]), HasSubstr("new"));
    EXPECT_EQ(readFile(dir.path() / "settings.json"), before);

    {
        FileSettingsStore reopened(dir.path());
        EXPECT_EQ(reopened.getString("accessToken", ""), "old");
        // Opening the directory removes what the dead writer left, and the old value stays in
        // force.
        EXPECT_TRUE(filesBesideTheSettings(dir.path()).empty());
        reopened.putString("accessToken", "newer");
    }
    EXPECT_EQ(FileSettingsStore(dir.path()).getString("accessToken", ""), "newer");
}

TEST(FileSettingsStore, FailedWriteKeepsTheOldValueInMemoryAndOnDisk) {
    test::TemporaryDirectory dir;
    auto store = std::make_unique<FailingStore>(dir.path());
    store->putString("accessToken", "old");
    store->putBoolean("isAuthorized", true);
    const std::string before = readFile(store->filePath());

    // Set again before each call, because a failure clears it. The three calls cover writing a
    // text, removing a key and writing a boolean.
    store->failNextWrite = true;
    EXPECT_THROW(store->putString("accessToken", "new"), std::runtime_error);
    store->failNextWrite = true;
    EXPECT_THROW(store->remove("isAuthorized"), std::runtime_error);
    store->failNextWrite = true;
    EXPECT_THROW(store->putBoolean("isAuthorized", false), std::runtime_error);

    // The change must not show in memory when the write failed; otherwise readers would see a
    // value that is gone after a restart.
    EXPECT_EQ(store->getString("accessToken", ""), "old");
    EXPECT_TRUE(store->getBoolean("isAuthorized", false));
    EXPECT_EQ(readFile(store->filePath()), before);
    // Unlike a crash, an exception leaves the store running, so it has to delete its temporary
    // file itself.
    EXPECT_TRUE(filesBesideTheSettings(dir.path()).empty());

    // The flag is clear again, so the same store writes normally after three failures.
    store->putString("accessToken", "new");
    store.reset();
    EXPECT_EQ(FileSettingsStore(dir.path()).getString("accessToken", ""), "new");
}

TEST(FileSettingsStore, UnwritableDirectoryFailsTheWriteClearly) {
    // Root may write regardless of the mode bits, so the write would succeed and the test would
    // prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
    test::TemporaryDirectory dir;
    FileSettingsStore store(dir.path());
    store.putString("k", "old");
    // Reading and entering stay allowed, but no file can be created or renamed here, so the next
    // write cannot put its temporary file in place.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    try {
        store.putString("k", "new");
        ADD_FAILURE() << "write succeeded";
    } catch (const SettingsStoreException& e) {
        EXPECT_THAT(e.toString(), HasSubstr(dir.path().string()));
    }
    // The failed write leaves the old value readable in memory.
    EXPECT_EQ(store.getString("k", ""), "old");
}

TEST(FileSettingsStore, DefaultDirectoryFollowsXdgDataHome) {
    test::ScopedEnv xdg("XDG_DATA_HOME");
    test::ScopedEnv home("HOME");
    test::TemporaryDirectory dir;

    // An absolute XDG_DATA_HOME is used as the base, with the store's own directory below it.
    xdg.set(dir.path().string());
    EXPECT_EQ(FileSettingsStore::defaultDirectory(), dir.path() / "qorsdk");
    {
        // Built without a path, the store must choose the default directory and create it, since
        // only its parent exists.
        FileSettingsStore store;
        store.putString("name", "jdoe");
    }
    EXPECT_TRUE(fs::exists(dir.path() / "qorsdk" / "settings.json"));

    home.set("/home/someone");
    // A relative path would depend on the current directory. The result falls back to .local/share
    // under HOME, just as when the variable is unset.
    xdg.set("relative/data");  // not absolute: ignored
    EXPECT_EQ(FileSettingsStore::defaultDirectory(), fs::path("/home/someone/.local/share/qorsdk"));
    xdg.unset();
    EXPECT_EQ(FileSettingsStore::defaultDirectory(), fs::path("/home/someone/.local/share/qorsdk"));
}

// Four threads write through one store. A lost update would show as a missing key when the file is
// read again.
TEST(FileSettingsStore, SafeToUseFromSeveralThreads) {
    test::TemporaryDirectory dir;
    auto store = std::make_unique<FileSettingsStore>(dir.path());
    constexpr int kThreads = 4;
    constexpr int kWrites = 15;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The lambda captures a plain pointer, leaving ownership outside, and copies t, since the
        // loop changes it.
        threads.emplace_back([store = store.get(), t] {
            for (int i = 0; i < kWrites; ++i) {
                const std::string key = "k" + std::to_string(t) + "-" + std::to_string(i);
                store->putString(key, key);
                // No other thread uses this key, so the value must be readable right after the
                // write.
                EXPECT_EQ(store->getString(key, ""), key);
                // The one key that all threads compete for. Its last value depends on their
                // timing, so it is not checked afterwards.
                store->putBoolean("shared", i % 2 == 0);
            }
        });
    }
    // The threads use the plain pointer, so they must finish before the store is destroyed.
    for (auto& thread : threads) thread.join();
    store.reset();
    FileSettingsStore reopened(dir.path());
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = "k" + std::to_string(t) + "-" + std::to_string(i);
            // All 4 * 15 = 60 keys must be in the file, whichever thread wrote last.
            EXPECT_EQ(reopened.getString(key, ""), key);
        }
    }
    EXPECT_TRUE(filesBesideTheSettings(dir.path()).empty());
}

}  // namespace file_settings_store_test
