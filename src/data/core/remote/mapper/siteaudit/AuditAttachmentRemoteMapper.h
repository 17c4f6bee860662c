#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/core/remote/models/siteaudit/AttachmentUrlRemote.h"
#include "data/core/remote/models/siteaudit/CommentAttachmentRemote.h"
#include "data/model/siteaudit/AttachmentUrlData.h"
#include "data/model/siteaudit/CommentAttachmentData.h"

namespace qorsdk {

/// Turns the service's records of comment files into data records: the answer of an upload and
/// the links of a comment's files. Holds nothing.
class AuditAttachmentRemoteMapper {
public:
    /// The stored files of an upload answer, in its order, none of them in a comment yet
    /// (`commentId` 0). A file without a content type of its own keeps `uploadedMimeType`.
    std::vector<CommentAttachmentData> map(const std::vector<remote::CommentAttachmentRemote>& remote,
                                           const std::string& uploadedMimeType) const;
    /// The links, in the answer's order.
    std::vector<AttachmentUrlData> map(const std::vector<remote::AttachmentUrlRemote>& remote) const;
};

/// One file of a comment held on the server: `id` and `serverId` are its id on the server,
/// `filePath` is "" (there is no local copy), absent texts are "", and `mimeType` is the
/// answer's content type unless that is absent or empty, then `fallbackMimeType`.
CommentAttachmentData commentAttachmentData(const remote::CommentAttachmentRemote& remote, std::int32_t commentId,
                                            const std::string& fallbackMimeType);

}  // namespace qorsdk
