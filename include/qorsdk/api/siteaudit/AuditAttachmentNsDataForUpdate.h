#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "qorsdk/api/siteaudit/AuditAttachmentNsData.h"

namespace qorsdk {

/// One file for the update of a stored comment, tied to the attachment the store already holds
/// (`localId`, 0 for a new file). An immutable value; the facade turns it into an
/// AuditAttachmentForUpdate.
class AuditAttachmentNsDataForUpdate {
public:
    AuditAttachmentNsDataForUpdate(std::int32_t localId, AuditAttachmentNsData auditAttachment)
        : localId_(localId), auditAttachment_(std::move(auditAttachment)) {}

    std::int32_t localId() const noexcept { return localId_; }
    const AuditAttachmentNsData& auditAttachment() const noexcept { return auditAttachment_; }

    std::int32_t component1() const noexcept { return localId_; }
    const AuditAttachmentNsData& component2() const noexcept { return auditAttachment_; }

    /// A new record with every field given anew.
    AuditAttachmentNsDataForUpdate copy(std::int32_t localId, AuditAttachmentNsData auditAttachment) const {
        return AuditAttachmentNsDataForUpdate(localId, std::move(auditAttachment));
    }

    friend bool operator==(const AuditAttachmentNsDataForUpdate& a, const AuditAttachmentNsDataForUpdate& b) noexcept {
        return a.localId_ == b.localId_ && a.auditAttachment_ == b.auditAttachment_;
    }
    /// Equality with any value: a value of another type, the wrapped record included, is never
    /// equal.
    template <class Other>
    bool isEqual(const Other& other) const noexcept {
        if constexpr (std::is_same_v<Other, AuditAttachmentNsDataForUpdate>) return *this == other;
        return false;
    }
    /// localId * 31 + the wrapped record's hash, in wrapping 32-bit arithmetic.
    std::int32_t hashCode() const noexcept;
    /// "AuditAttachmentNsDataForUpdate(localId=5, auditAttachment=AuditAttachmentNsData(...))".
    std::string toString() const;

private:
    std::int32_t localId_;
    AuditAttachmentNsData auditAttachment_;
};

}  // namespace qorsdk
