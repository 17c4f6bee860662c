/*
 * Builds the bytes of a one-part multipart upload in memory. The public call picks a random
 * boundary that does not occur in the file and hands over to the second form, which checks the
 * texts, writes the part's headers, the file and the closing delimiter, and sets the matching
 * content type. The checks have to come before the header lines are written, because the MIME type
 * goes into them unquoted.
 */
#include "data/core/remote/workorder/AttachmentUploadForm.h"

#include <algorithm>
#include <string_view>

#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

namespace {

// Takes an unsigned char on purpose: where char is signed, the bytes of a UTF-8 name from 0x80 up
// would be negative and pass for control characters. 0x1F and 0x7F count as control, a space
// (0x20) does not.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void requireNoControl(std::string_view text, const char* field) {
    if (std::any_of(text.begin(), text.end(), [](char c) { return isControl(static_cast<unsigned char>(c)); }))
        throw InvalidAttachmentException(field);
}

// A character of an HTTP token (RFC 9110 tchar).
bool isTokenChar(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// A header parameter value: the text itself when it is a token, else a quoted string.
std::string parameterValue(std::string_view text) {
    // An empty text is no token and has to come out as a pair of quotes. "door.png" stays bare,
    // while "my door.png" is quoted because of its space.
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return isTokenChar(static_cast<unsigned char>(c)); }))
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        // Without the backslash, a quote inside the name would end the quoted string early.
        if (c == '"' || c == '\\') quoted.push_back('\\');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

bool occursIn(const std::vector<std::uint8_t>& data, std::string_view text) {
    return std::search(data.begin(), data.end(), text.begin(), text.end(),
                       [](std::uint8_t b, char c) { return b == static_cast<unsigned char>(c); }) != data.end();
}

std::string newBoundary() {
    std::string uuid = http::randomUUID();
    // A standard UUID leaves 32 hex digits, so the boundary has 14 + 32 = 46 characters, within
    // the 70 that multipart allows. They are all token characters, so the content type can carry
    // it unquoted.
    std::erase(uuid, '-');
    return "QorSdkBoundary" + uuid;
}

}  // namespace

std::string attachmentPartName(std::string_view mimeType) {
    return std::string(mimeType.substr(0, mimeType.find('/')));
}

http::BytesBody attachmentUploadForm(const CommonAttachmentData& attachment) {
    std::string boundary = newBoundary();
    // A random boundary of 128 bits practically never occurs in a file; try again if it does.
    while (occursIn(attachment.fileData, "--" + boundary)) boundary = newBoundary();
    return attachmentUploadForm(attachment, boundary);
}

http::BytesBody attachmentUploadForm(const CommonAttachmentData& attachment, std::string_view boundary) {
    requireNoControl(attachment.fileName, "fileName");
    requireNoControl(attachment.mimeType, "mimeType");

    std::string head;
    head.append("--").append(boundary).append("\r\n");
    head.append("Content-Disposition: form-data; name=").append(parameterValue(attachmentPartName(attachment.mimeType)));
    head.append("; filename=").append(parameterValue(attachment.fileName)).append("\r\n");
    head.append("Content-Type: ").append(attachment.mimeType).append("\r\n");
    // Counts the file's bytes alone, not the line break that follows them.
    head.append("Content-Length: ").append(std::to_string(attachment.fileData.size())).append("\r\n");
    head.append("\r\n");
    std::string tail;
    // The leading line break belongs to the delimiter and not to the file; the two dashes after
    // the boundary mark the end of the form.
    tail.append("\r\n--").append(boundary).append("--\r\n");

    http::BytesBody body;
    // The exact final size is reserved first, so the file's bytes are not copied again by a
    // growing vector.
    body.bytes.reserve(head.size() + attachment.fileData.size() + tail.size());
    body.bytes.insert(body.bytes.end(), head.begin(), head.end());
    body.bytes.insert(body.bytes.end(), attachment.fileData.begin(), attachment.fileData.end());
    body.bytes.insert(body.bytes.end(), tail.begin(), tail.end());
    body.contentType = "multipart/form-data; boundary=" + std::string(boundary);
    return body;
}

}  // namespace qorsdk
