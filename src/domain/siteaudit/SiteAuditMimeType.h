#pragma once
// The MIME type the site-audit features give a file by the suffix of its name.
#include <string>
#include <string_view>

namespace qorsdk {

/// The MIME type of a file by its name's suffix, ignoring case: the video types (".mp4",
/// ".3gp", ".mov", ".wmv", ".mkv", ".mpeg", ".avi"), PDF and the office documents (".doc",
/// ".docx", ".xls", ".xlsx"); every other name is taken for a photo, "image/jpeg".
std::string getMimeType(std::string_view fileName);

}  // namespace qorsdk
