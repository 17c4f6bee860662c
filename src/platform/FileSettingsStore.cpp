/*
 * Keeps text and boolean settings in memory and mirrors them in one JSON file inside a private,
 * locked directory. Opening a store creates the directory, takes the lock, clears leftover
 * temporary files and parses the file, in that order. Reads are answered from the map in State. A
 * change edits a copy of that map, writes the copy to a temporary file, renames it over the
 * settings file and only then replaces the map, so a failed write leaves both as they were. One
 * mutex covers reads and whole changes, including their disk work.
 */
#include "qorsdk/settings/FileSettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/PrivateFiles.h"
#include "qorsdk/core/Logger.h"

namespace qorsdk {

namespace {

using Value = std::variant<std::string, bool>;
using Values = std::map<std::string, Value, std::less<>>;

// Both the writer and the cleanup in the constructor build names from this suffix; if they
// differed, leftovers would never be found.
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::string_view kCorruptSuffix = ".corrupt-";
constexpr std::string_view kTag = "QorSdkSettings";

std::string describeErrno(int error) { return std::system_category().message(error); }

// The error number is a parameter because a call made in between, such as close(), may change
// errno.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw SettingsStoreException(what + " " + path.string() + ": " + describeErrno(error));
}

// The file is a single JSON object whose members are texts or booleans. The reader is
// strict: the file is only ever written by this store, so anything unexpected means the file
// was damaged or replaced; the store then keeps it aside and starts empty.
class Reader {
public:
    // Keeps only a view, so the text must outlive the reader. Parsed keys and values are copied
    // into strings of their own.
    explicit Reader(std::string_view text) : text_(text) {}

    // Consumes the whole text or throws; a partly read map is never returned. The empty object is
    // handled apart from the loop, so after a comma another key must follow and {"a":true,} is
    // rejected.
    Values readObject() {
        Values values;
        skipSpace();
        expect('{');
        skipSpace();
        if (peek() == '}') {
            ++pos_;
        } else {
            for (;;) {
                skipSpace();
                const std::size_t keyAt = pos_;
                std::string key = readString();
                skipSpace();
                expect(':');
                skipSpace();
                Value value = readValue();
                // emplace leaves an existing entry alone and reports false. The position goes back
                // to the key so the message points at it: in {"a":true,"a":false} that is byte 10.
                if (!values.emplace(std::move(key), std::move(value)).second) {
                    pos_ = keyAt;
                    error("repeated key");
                }
                skipSpace();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect('}');
                break;
            }
        }
        skipSpace();
        if (pos_ != text_.size()) error("unexpected text after the object");
        return values;
    }

private:
    // The constructor of the store catches exactly this exception type to tell a damaged file from
    // an I/O failure, so a parse error must not be thrown as another type.
    [[noreturn]] void error(const std::string& what) const {
        throw std::invalid_argument(what + " at byte " + std::to_string(pos_));
    }

    // Gives -1 at the end of the text. The cast to unsigned char keeps a byte such as 0xFF at 255,
    // so it cannot be mistaken for the end.
    int peek() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }

    void expect(char c) {
        if (peek() != static_cast<unsigned char>(c)) error(std::string("expected '") + c + "'");
        ++pos_;
    }

    void skipSpace() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }

    // Moves on only when the word matches. It does not look at what follows: for truex it takes
    // true, and the x then fails in readObject, which wants a comma or a closing brace.
    bool consumeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    // Numbers, null, arrays and nested objects are errors here, since Value can hold only a text
    // or a boolean.
    Value readValue() {
        if (peek() == '"') return readString();
        if (consumeWord("true")) return true;
        if (consumeWord("false")) return false;
        error("expected a text or a boolean value");
    }

    // Reads four hex digits, highest first: 00e9 becomes 0, 0, 0xE and then 0xE9. The length check
    // up front lets the loop index the text without checking again.
    unsigned readHex4() {
        if (pos_ + 4 > text_.size()) error("incomplete \\u escape");
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[pos_++];
            v <<= 4;
            if (c >= '0' && c <= '9') v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') v |= static_cast<unsigned>(c - 'A' + 10);
            else error("bad \\u escape");
        }
        return v;
    }

    // Splits a code point into groups of six bits behind a lead byte that tells the length. For
    // 0x20AC the three-byte branch gives E2, 82, AC.
    static void appendUtf8(std::string& out, char32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    std::string readString() {
        expect('"');
        std::string out;
        for (;;) {
            const int c = peek();
            if (c < 0) error("unterminated text");
            ++pos_;
            if (c == '"') return out;
            // writeString escapes every byte below 0x20, so a raw one cannot come from this store.
            // Stepping back makes the error name the byte itself.
            if (c < 0x20) {
                --pos_;
                error("control character in text");
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            // At the end of the text this is -1, which falls to the default case; the step back
            // there returns the position to the end before the error is raised.
            const int e = peek();
            ++pos_;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    char32_t cp = readHex4();
                    // The low half of a pair may only appear after a high half, which is handled
                    // below; one met here stands alone.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) error("unpaired surrogate escape");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (!consumeWord("\\u")) error("unpaired surrogate escape");
                        const char32_t low = readHex4();
                        if (low < 0xDC00 || low > 0xDFFF) error("unpaired surrogate escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    appendUtf8(out, cp);
                    break;
                }
                default:
                    --pos_;
                    error("bad escape");
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The counterpart of readString: whatever is escaped here is restored there. Bytes from 0x80 up
// are copied unchanged in both directions, so non-ASCII text survives a round trip.
void writeString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// The map is sorted by key, so equal content gives the same bytes whatever the order in which it
// was set.
std::string serialize(const Values& values) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        writeString(out, key);
        out += ": ";
        if (const auto* text = std::get_if<std::string>(&value)) writeString(out, *text);
        else out += std::get<bool>(value) ? "true" : "false";
    }
    // With no members the opening brace is still alone on its line, so the result is {} and a
    // newline.
    out += first ? "}\n" : "\n}\n";
    return out;
}

// Opens a file descriptor and closes it on every path.
class Fd {
public:
    // Accepts a negative number, so the result of a failed open can be wrapped first and checked
    // afterwards.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same number twice, and by then the number might belong to another
    // file.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports the result of close().
    int close() {
        const int rc = ::close(fd_);
        // Cleared even when close() reports an error, because Linux has released the descriptor by
        // then and the destructor must not close the number again.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// No value means the file does not exist, which is normal before the first write. An empty file
// gives an empty string instead, which the reader rejects as damaged.
std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail("Cannot open the settings file", path, errno);
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) fail("Cannot inspect the settings file", path, errno);
    if (!S_ISREG(st.st_mode)) throw SettingsStoreException("The settings file " + path.string() + " is not a regular file");
    std::string content;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before it read anything, so it is simply repeated.
            if (errno == EINTR) continue;
            fail("Cannot read the settings file", path, errno);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

// One write() may take only part of the data: if 60 of 100 bytes are taken, the loop goes on with
// the other 40.
void writeAll(int fd, std::string_view data, const std::filesystem::path& path) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail("Cannot write the temporary settings file", path, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Makes the directory private (mode 0700), creating it and its missing parents as needed.
void makeDirectory(const std::filesystem::path& directory) {
    // Turns the system error into SettingsStoreException, the type that the other failures of
    // opening a store use.
    try {
        detail::makePrivateDirectory(directory);
    } catch (const std::system_error& e) {
        throw SettingsStoreException(std::string(e.what()) + " (the settings directory)");
    }
}

// Opens the directory and takes an exclusive advisory lock on it, held while the descriptor
// stays open. Two stores on one directory would overwrite each other's content and delete
// each other's temporary files.
int lockDirectory(const std::filesystem::path& directory) {
    // The lock belongs to the open directory, not to the process. Without O_CLOEXEC a program
    // started by the host would inherit the descriptor and could hold the lock after the store has
    // closed.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) fail("Cannot open the settings directory", directory, errno);
    int rc;
    // LOCK_NB makes a taken lock fail at once instead of waiting for the other store; only an
    // interrupted call is repeated.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            throw SettingsStoreException("The settings directory " + directory.string() +
                                         " is in use by another settings store, in this process or another one");
        }
        fail("Cannot lock the settings directory", directory, error);
    }
    return fd;
}

// Syncing a file does not cover its name, so renames, links and removals need the directory synced
// as well. EINVAL is accepted: it means the file system cannot sync a directory.
void syncDirectory(int directoryFd, const std::filesystem::path& directory) {
    if (::fsync(directoryFd) != 0 && errno != EINVAL) fail("Cannot sync the settings directory", directory, errno);
}

// "20240311T164530Z": the time a damaged file was set aside, in UTC.
std::string timestampNow() {
    // The stamp has whole seconds, so two files set aside within one second get the same base
    // name; setAside then adds a number.
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    ::gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Moves a damaged settings file to a new name beside it ("settings.json.corrupt-<time>", with
// "-2", "-3", ... when that name is taken) and returns that name. An existing file is never
// replaced: the new name is made as a hard link, which fails when the name exists.
std::filesystem::path setAside(const std::filesystem::path& file, int directoryFd,
                               const std::filesystem::path& directory) {
    const std::string base = file.string() + std::string(kCorruptSuffix) + timestampNow();
    for (int attempt = 1;; ++attempt) {
        const std::filesystem::path aside(attempt == 1 ? base : base + "-" + std::to_string(attempt));
        // The new name is made before the old one is removed, so the content has at least one name
        // at every moment.
        if (::link(file.c_str(), aside.c_str()) == 0) {
            if (::unlink(file.c_str()) != 0) fail("Cannot remove the damaged settings file", file, errno);
            syncDirectory(directoryFd, directory);
            return aside;
        }
        // Only a taken name leads to another attempt. Other errors end the search at once, and so
        // does the thousandth name.
        if (errno != EEXIST || attempt == 1000) fail("Cannot keep the damaged settings file aside as", aside, errno);
    }
}

// A non-empty HOME wins over the user's entry in the password database. That entry's strings live
// in the local buffer, so the path is copied into the returned string before the buffer goes.
std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A return of 0 does not prove that the user has an entry; in that case found stays null.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    throw SettingsStoreException("Cannot find the home directory for the settings store (HOME is not set)");
}

}  // namespace

// Owns the directory descriptor and so the lock. It is also destroyed when the constructor of the
// store throws after locking, which frees the directory for the next try.
struct FileSettingsStore::State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() {
        if (directoryFd >= 0) ::close(directoryFd);  // releases the directory's lock
    }

    std::filesystem::path directory;
    std::filesystem::path file;
    int directoryFd = -1;  // holds the lock on the directory
    // Guards values. The two paths and the descriptor are set while the store is constructed and
    // not changed later, so filePath() needs no lock.
    mutable std::mutex mutex;
    Values values;
};

// A relative XDG_DATA_HOME is ignored. With /srv/data the result is /srv/data/qorsdk; without a
// usable value it is .local/share/qorsdk under the home directory.
std::filesystem::path FileSettingsStore::defaultDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        const std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / "qorsdk";
    }
    return std::filesystem::path(homeDirectory()) / ".local" / "share" / "qorsdk";
}

FileSettingsStore::FileSettingsStore() : FileSettingsStore(defaultDirectory()) {}

FileSettingsStore::FileSettingsStore(std::filesystem::path directory) : state_(std::make_unique<State>()) {
    state_->directory = std::move(directory);
    state_->file = state_->directory / kFileName;
    makeDirectory(state_->directory);
    // The directory must exist before it can be locked, and the lock must be held before the
    // cleanup and the read below, or files of a running store could be deleted.
    state_->directoryFd = lockDirectory(state_->directory);

    // A temporary file left by a write that never reached its rename holds nothing the
    // settings file needs; remove it. The lock makes sure no other store is writing it.
    const std::string stalePrefix = std::string(kFileName) + std::string(kTemporarySuffix);
    try {
        for (const auto& entry : std::filesystem::directory_iterator(state_->directory)) {
            std::error_code ignored;
            // The prefix spares the settings file and the copies kept as corrupt. The overload
            // with an error code lets the sweep go on when one file cannot be removed.
            if (entry.path().filename().string().starts_with(stalePrefix)) std::filesystem::remove(entry.path(), ignored);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Leftovers only cost space; reading the settings below reports real problems.
    }

    const auto content = readWholeFile(state_->file);
    // A first start leaves the map empty and creates no settings file; the first real change does
    // that.
    if (!content) return;
    try {
        // The map is assigned only after the whole text has parsed, so a damaged file contributes
        // none of its members.
        state_->values = Reader(*content).readObject();
    } catch (const std::invalid_argument& e) {
        // A damaged file would otherwise stop every start of the host. Its content is kept
        // for inspection, and the store starts empty: the user signs in again.
        const auto aside = setAside(state_->file, state_->directoryFd, state_->directory);
        Log::e(kTag, "The settings file " + state_->file.string() + " is corrupt (" + e.what() + "); it was kept as " +
                         aside.string() + " and the settings start empty");
    }
}

FileSettingsStore::~FileSettingsStore() = default;

const std::filesystem::path& FileSettingsStore::filePath() const noexcept { return state_->file; }

// A boolean stored under the key counts as absent, and the default is returned. The result is a
// copy made under the lock, so later changes cannot affect it.
std::string FileSettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(defaultValue);
}

// There is no conversion: a stored text "true" is not a boolean and yields the default.
bool FileSettingsStore::getBoolean(std::string_view key, bool defaultValue) const {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* flag = std::get_if<bool>(&it->second)) return *flag;
    }
    return defaultValue;
}

namespace {

// Writes `values` to a new temporary file beside `file` and renames it over `file`.
template <class BeforeReplace>
void writeAtomically(const std::filesystem::path& directory, const std::filesystem::path& file, const Values& values,
                     BeforeReplace&& beforeReplace) {
    // The temporary file is written, synced and closed before the rename, so the settings name
    // leads to either the complete old content or the complete new one. Renaming before the sync
    // could leave a file with missing data after a crash.
    const std::string content = serialize(values);
    // The file must be in the same directory, since rename() cannot cross file systems. mkostemp
    // replaces the six X characters in place, so pattern then holds the real name.
    std::string pattern = (directory / (std::string(FileSettingsStore::kFileName) + std::string(kTemporarySuffix) + "XXXXXX")).string();
    Fd fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("Cannot create a temporary settings file in", directory, errno);
    const std::filesystem::path temporary(pattern);
    try {
        if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) fail("Cannot set the mode of", temporary, errno);
        writeAll(fd.get(), content, temporary);
        if (::fsync(fd.get()) != 0) fail("Cannot sync", temporary, errno);
        // Closed by hand because the destructor would drop an error that close() reports.
        if (fd.close() != 0) fail("Cannot close", temporary, errno);
        // Runs when the temporary file is complete but not yet visible under the settings name. If
        // it throws, the temporary file is removed and the old settings stay.
        beforeReplace(temporary);
        if (::rename(temporary.c_str(), file.c_str()) != 0) fail("Cannot replace the settings file", file, errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

// Persists `next` and then makes it the store's content. When the write fails, the file and
// `current` keep the previous content. The directory is synced after the rename; should that
// fail, the new content is in place but its durability is not assured, which is reported.
template <class BeforeReplace>
void commit(const std::filesystem::path& directory, int directoryFd, const std::filesystem::path& file, Values& current,
            Values next, BeforeReplace&& beforeReplace) {
    writeAtomically(directory, file, next, beforeReplace);
    // Done before the directory sync, so that memory matches the renamed file even if the sync
    // throws.
    current = std::move(next);
    syncDirectory(directoryFd, directory);
}

}  // namespace

void FileSettingsStore::putString(std::string_view key, std::string_view value) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        // Storing the same text again costs no disk write. A boolean under this key is not equal
        // to any text and is replaced.
        if (const auto* text = std::get_if<std::string>(&it->second); text && *text == value) return;
    }
    // The change is made on a copy, so an exception on the way to disk leaves the live map
    // untouched.
    Values next = state_->values;
    next.insert_or_assign(std::string(key), Value(std::string(value)));
    commit(state_->directory, state_->directoryFd, state_->file, state_->values, std::move(next),
           [this](const auto& t) { beforeReplace(t); });
}

void FileSettingsStore::putBoolean(std::string_view key, bool value) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* flag = std::get_if<bool>(&it->second); flag && *flag == value) return;
    }
    Values next = state_->values;
    next.insert_or_assign(std::string(key), Value(value));
    commit(state_->directory, state_->directoryFd, state_->file, state_->values, std::move(next),
           [this](const auto& t) { beforeReplace(t); });
}

void FileSettingsStore::remove(std::string_view key) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it == state_->values.end()) return;
    Values next = state_->values;
    // The iterator belongs to the live map and cannot be used on the copy, so the entry is erased
    // there by its key.
    next.erase(it->first);
    commit(state_->directory, state_->directoryFd, state_->file, state_->values, std::move(next),
           [this](const auto& t) { beforeReplace(t); });
}

// Puts all changes into one copy and one rename, so they reach the file together or not at all.
// They are applied in order, so the last change to a key wins, and a change that holds neither
// text nor boolean removes its key.
void FileSettingsStore::apply(const SettingsChanges& changes) {
    std::lock_guard lock(state_->mutex);
    Values next = state_->values;
    for (const auto& change : changes.changes()) {
        if (const auto* text = std::get_if<std::string>(&change.value))
            next.insert_or_assign(change.key, Value(*text));
        else if (const auto* flag = std::get_if<bool>(&change.value))
            next.insert_or_assign(change.key, Value(*flag));
        else
            next.erase(change.key);
    }
    // Compares the end result, not the steps: setting an absent key and removing it again in one
    // batch writes nothing.
    if (next == state_->values) return;
    commit(state_->directory, state_->directoryFd, state_->file, state_->values, std::move(next),
           [this](const auto& t) { beforeReplace(t); });
}

// Does nothing here. It is called with the store's mutex held, so a body that reads or changes the
// same store would lock that mutex twice.
void FileSettingsStore::beforeReplace(const std::filesystem::path&) {}

}  // namespace qorsdk
