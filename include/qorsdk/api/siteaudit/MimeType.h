#pragma once
// The MIME type that site audits give an attached file, offered to the host as well.
#include <string>
#include <string_view>

namespace qorsdk {

/// The MIME type of a file by the suffix of its name, letter case ignored, the first match in
/// this order: ".mp4" "video/mp4", ".3gp" "video/3gpp", ".mov" "video/quicktime", ".wmv"
/// "video/x-ms-wmv", ".mkv" "video/x-matroska", ".mpeg" "video/mpeg", ".avi" "video/avi",
/// ".pdf" "application/pdf", ".doc" "application/msword", ".docx" the word-processing type,
/// ".xls" "application/vnd.ms-excel", ".xlsx" the spreadsheet type. Every other name, images of
/// every kind and the empty name included, gets "image/jpeg". Only the end of the name counts:
/// no path handling, no look at the content. Never fails.
std::string getMimeType(std::string_view fileName);

}  // namespace qorsdk
