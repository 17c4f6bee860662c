#pragma once
// The library's data folder and the files in it are private to the user who runs the host:
// the folder has mode 0700 and files are created 0600, whatever the process's umask.
#include <filesystem>

namespace qorsdk::detail {

/// Creates `directory` and its missing parents with mode 0700. An existing `directory` whose
/// mode grants anything to the group or to others is tightened to 0700 (the owner's bits
/// stay); its parents are left as they are. Raises std::system_error naming the path when a folder cannot be
/// created, inspected or tightened, or when `directory` is not a folder.
void makePrivateDirectory(const std::filesystem::path& directory);

/// Creates `file` empty with mode 0600 unless it exists; an existing file is left untouched.
/// Raises std::system_error naming the path when the file cannot be created.
void createPrivateFile(const std::filesystem::path& file);

}  // namespace qorsdk::detail
