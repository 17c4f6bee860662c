#pragma once
#include "qorsdk/api/siteaudit/AuditAttachment.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsData.h"

namespace qorsdk {

/// Turns the host's file record into the library's attachment. Holds nothing.
class AuditAttachmentNsDataMapper {
public:
    /// A new attachment with the record's texts as they are, a copy of the data object's bytes
    /// made once into an array of exactly their number, and empty `url` and `urlResized`. The
    /// attachment keeps no reference to the data object. A data object of 2^31 bytes or more
    /// fails with IllegalArgumentException before any byte is read.
    AuditAttachment map(const AuditAttachmentNsData& model) const;
};

}  // namespace qorsdk
