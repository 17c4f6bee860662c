/*
 * Creating an object makes the directory on disk and destroying it deletes the tree, so a path
 * taken from path() or file() is good only while the object lives.
 */
#pragma once
// A fresh directory under the system's temporary directory, removed with its content.
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace qorsdk::test {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qorsdk-test-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so path_ can be taken from the pattern
        // only after this call.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ignored;
        // Gives the owner full access again, since a test may have made the directory read-only
        // and its entries could then not be removed.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace qorsdk::test
