#pragma once
// The body of the work-order attachment upload: a multipart/form-data body (RFC 7578) of one
// part holding the file, composed here so that the part carries exactly the headers the
// service reads, in this order:
//
//     Content-Disposition: form-data; name=image; filename=door.png
//     Content-Type: image/png
//     Content-Length: 3
//
// The part name is the MIME type up to its first "/". The name and the file name are written
// as they stand when they are HTTP tokens, otherwise as quoted strings with '"' and '\'
// escaped. A file name or MIME type holding a control character (a line break, NUL, ...) could
// add header lines to the part, so it is refused before anything is sent.
#include <string>
#include <string_view>

#include "data/model/siteaudit/CommonAttachmentData.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/http/HttpRequest.h"

namespace qorsdk {

/// A file to upload whose name or MIME type cannot be written into the part's headers. The
/// message names the field, never its value.
class InvalidAttachmentException final : public Throwable {
public:
    explicit InvalidAttachmentException(const std::string& field)
        : Throwable("The attachment's " + field + " holds a control character") {}
    std::string typeName() const override { return "InvalidAttachmentException"; }
};

/// The part name: `mimeType` before its first "/", all of it without one.
std::string attachmentPartName(std::string_view mimeType);

/// The upload body for `attachment` with a new random boundary, typed
/// "multipart/form-data; boundary=...". Raises InvalidAttachmentException as said above.
http::BytesBody attachmentUploadForm(const CommonAttachmentData& attachment);

/// As above with the given boundary, which must not occur in the file's bytes.
http::BytesBody attachmentUploadForm(const CommonAttachmentData& attachment, std::string_view boundary);

}  // namespace qorsdk
