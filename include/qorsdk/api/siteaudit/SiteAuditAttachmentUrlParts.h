#pragma once
// Pieces of the addresses of check-item comment files, readable by the host: a comment's files
// are under "<comments>/<comment id>/attachments", one file under ".../attachments/<file id>",
// and its thumbnail under that followed by the thumbnail part.
#include <string_view>

namespace qorsdk {

/// Follows a comment id in the address of the comment's files.
inline constexpr std::string_view UPLOAD_ATTACHMENT_URL_PART = "/attachments";
/// Follows a file's address to ask for a 400 by 300 thumbnail of it.
inline constexpr std::string_view ATTACHMENT_THUMBNAIL_URL_PART = "/thumbnail?width=400&height=300";

}  // namespace qorsdk
