#include "platform/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace qorsdk::detail {

namespace {
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::system_category(), what + " " + path.string());
}
}  // namespace

void makePrivateDirectory(const std::filesystem::path& directory) {
    std::filesystem::path partial;
    for (const auto& part : directory) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) fail("Cannot create the folder", partial, errno);
    }
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) fail("Cannot inspect the folder", directory, errno);
    if (!S_ISDIR(st.st_mode)) fail("Not a folder:", directory, ENOTDIR);
    // A folder made before (by an earlier release, by hand) may grant the group or others
    // access; take that away and keep the owner's bits.
    if ((st.st_mode & 077) != 0 && ::chmod(directory.c_str(), st.st_mode & 0700) != 0)
        fail("Cannot make the folder private (mode 0700):", directory, errno);
}

void createPrivateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == EEXIST) return;
        fail("Cannot create the file", file, errno);
    }
    // The umask may have taken the owner's bits away.
    const int rc = ::fchmod(fd, 0600);
    const int error = errno;
    ::close(fd);
    if (rc != 0) fail("Cannot set the mode of the file", file, error);
}

}  // namespace qorsdk::detail
