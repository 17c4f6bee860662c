#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "qorsdk/api/siteaudit/AuditAttachmentNsData.h"

namespace qorsdk {

/// One file for the offline update of a stored comment, with the mark whether it is still to
/// be uploaded. An immutable value; UpdateAuditAttachmentNsDataMapper turns it into an
/// UpdateAuditAttachment.
class UpdateAuditAttachmentNsData {
public:
    UpdateAuditAttachmentNsData(AuditAttachmentNsData auditAttachment, bool isNeedToUpload)
        : auditAttachment_(std::move(auditAttachment)), isNeedToUpload_(isNeedToUpload) {}

    const AuditAttachmentNsData& auditAttachment() const noexcept { return auditAttachment_; }
    bool isNeedToUpload() const noexcept { return isNeedToUpload_; }

    const AuditAttachmentNsData& component1() const noexcept { return auditAttachment_; }
    bool component2() const noexcept { return isNeedToUpload_; }

    /// A new record with every field given anew.
    UpdateAuditAttachmentNsData copy(AuditAttachmentNsData auditAttachment, bool isNeedToUpload) const {
        return UpdateAuditAttachmentNsData(std::move(auditAttachment), isNeedToUpload);
    }

    friend bool operator==(const UpdateAuditAttachmentNsData& a, const UpdateAuditAttachmentNsData& b) noexcept {
        return a.auditAttachment_ == b.auditAttachment_ && a.isNeedToUpload_ == b.isNeedToUpload_;
    }
    /// Equality with any value: a value of another type is never equal.
    template <class Other>
    bool isEqual(const Other& other) const noexcept {
        if constexpr (std::is_same_v<Other, UpdateAuditAttachmentNsData>) return *this == other;
        return false;
    }
    /// The wrapped record's hash * 31 + (1 when the file is still to be uploaded, else 0), in
    /// wrapping 32-bit arithmetic.
    std::int32_t hashCode() const noexcept;
    /// "UpdateAuditAttachmentNsData(auditAttachment=AuditAttachmentNsData(...), isNeedToUpload=true)".
    std::string toString() const;

private:
    AuditAttachmentNsData auditAttachment_;
    bool isNeedToUpload_;
};

}  // namespace qorsdk
