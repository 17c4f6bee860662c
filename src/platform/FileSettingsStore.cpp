#include "qorsdk/settings/FileSettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <variant>
#include <vector>

namespace qorsdk {

namespace {

using Value = std::variant<std::string, bool>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view kTemporarySuffix = ".tmp-";

std::string describeErrno(int error) { return std::system_category().message(error); }

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw SettingsStoreException(what + " " + path.string() + ": " + describeErrno(error));
}

// The file is a single JSON object whose members are texts or booleans. The reader is
// strict: the file is only ever written by this store, so anything unexpected means the file
// was damaged or replaced, and the store refuses to start over it.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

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
    [[noreturn]] void error(const std::string& what) const {
        throw std::invalid_argument(what + " at byte " + std::to_string(pos_));
    }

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

    bool consumeWord(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    Value readValue() {
        if (peek() == '"') return readString();
        if (consumeWord("true")) return true;
        if (consumeWord("false")) return false;
        error("expected a text or a boolean value");
    }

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
            if (c < 0x20) {
                --pos_;
                error("control character in text");
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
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
    out += first ? "}\n" : "\n}\n";
    return out;
}

// Opens a file descriptor and closes it on every path.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    /// Closes now and reports the result of close().
    int close() {
        const int rc = ::close(fd_);
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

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
            if (errno == EINTR) continue;
            fail("Cannot read the settings file", path, errno);
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    return content;
}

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

// Creates the directory and any missing parents; new directories get mode 0700.
void createDirectories(const std::filesystem::path& directory) {
    std::filesystem::path partial;
    for (const auto& part : directory) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            fail("Cannot create the settings directory", partial, errno);
    }
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) fail("Cannot inspect the settings directory", directory, errno);
    if (!S_ISDIR(st.st_mode)) throw SettingsStoreException("The settings path " + directory.string() + " is not a directory");
}

void syncDirectory(const std::filesystem::path& directory) {
    Fd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) fail("Cannot open the settings directory", directory, errno);
    if (::fsync(fd.get()) != 0 && errno != EINVAL) fail("Cannot sync the settings directory", directory, errno);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir)
        return found->pw_dir;
    throw SettingsStoreException("Cannot find the home directory for the settings store (HOME is not set)");
}

}  // namespace

struct FileSettingsStore::State {
    std::filesystem::path directory;
    std::filesystem::path file;
    mutable std::mutex mutex;
    Values values;
};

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
    createDirectories(state_->directory);

    // A temporary file left by a write that never reached its rename holds nothing the
    // settings file needs; remove it.
    const std::string stalePrefix = std::string(kFileName) + std::string(kTemporarySuffix);
    try {
        for (const auto& entry : std::filesystem::directory_iterator(state_->directory)) {
            std::error_code ignored;
            if (entry.path().filename().string().starts_with(stalePrefix)) std::filesystem::remove(entry.path(), ignored);
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Leftovers only cost space; reading the settings below reports real problems.
    }

    const auto content = readWholeFile(state_->file);
    if (!content) return;
    try {
        state_->values = Reader(*content).readObject();
    } catch (const std::invalid_argument& e) {
        throw SettingsStoreException("The settings file " + state_->file.string() + " is corrupt (" + e.what() +
                                     "); it was left unchanged. Move it away to start with empty settings.");
    }
}

FileSettingsStore::~FileSettingsStore() = default;

const std::filesystem::path& FileSettingsStore::filePath() const noexcept { return state_->file; }

std::string FileSettingsStore::getString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    }
    return std::string(defaultValue);
}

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
    const std::string content = serialize(values);
    std::string pattern = (directory / (std::string(FileSettingsStore::kFileName) + std::string(kTemporarySuffix) + "XXXXXX")).string();
    Fd fd(::mkostemp(pattern.data(), O_CLOEXEC));
    if (fd.get() < 0) fail("Cannot create a temporary settings file in", directory, errno);
    const std::filesystem::path temporary(pattern);
    try {
        if (::fchmod(fd.get(), S_IRUSR | S_IWUSR) != 0) fail("Cannot set the mode of", temporary, errno);
        writeAll(fd.get(), content, temporary);
        if (::fsync(fd.get()) != 0) fail("Cannot sync", temporary, errno);
        if (fd.close() != 0) fail("Cannot close", temporary, errno);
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
void commit(const std::filesystem::path& directory, const std::filesystem::path& file, Values& current, Values next,
            BeforeReplace&& beforeReplace) {
    writeAtomically(directory, file, next, beforeReplace);
    current = std::move(next);
    syncDirectory(directory);
}

}  // namespace

void FileSettingsStore::putString(std::string_view key, std::string_view value) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* text = std::get_if<std::string>(&it->second); text && *text == value) return;
    }
    Values next = state_->values;
    next.insert_or_assign(std::string(key), Value(std::string(value)));
    commit(state_->directory, state_->file, state_->values, std::move(next), [this](const auto& t) { beforeReplace(t); });
}

void FileSettingsStore::putBoolean(std::string_view key, bool value) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it != state_->values.end()) {
        if (const auto* flag = std::get_if<bool>(&it->second); flag && *flag == value) return;
    }
    Values next = state_->values;
    next.insert_or_assign(std::string(key), Value(value));
    commit(state_->directory, state_->file, state_->values, std::move(next), [this](const auto& t) { beforeReplace(t); });
}

void FileSettingsStore::remove(std::string_view key) {
    std::lock_guard lock(state_->mutex);
    const auto it = state_->values.find(key);
    if (it == state_->values.end()) return;
    Values next = state_->values;
    next.erase(it->first);
    commit(state_->directory, state_->file, state_->values, std::move(next), [this](const auto& t) { beforeReplace(t); });
}

void FileSettingsStore::beforeReplace(const std::filesystem::path&) {}

}  // namespace qorsdk
