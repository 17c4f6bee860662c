#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "qorsdk/api/siteaudit/NsData.h"

namespace qorsdk {

/// One file the host attaches through the site-audit facade: its name, path and MIME type, and
/// its bytes in the host's data object, held by reference (the record copies no byte). An
/// immutable value; AuditAttachmentNsDataMapper turns it into the library's AuditAttachment.
class AuditAttachmentNsData {
public:
    /// `fileData` must be a data object; none fails with IllegalArgumentException. The texts
    /// are kept as given.
    AuditAttachmentNsData(std::string fileName, std::string filePath, std::string mimeType,
                          std::shared_ptr<const NsData> fileData);

    const std::string& fileName() const noexcept { return fileName_; }
    const std::string& filePath() const noexcept { return filePath_; }
    const std::string& mimeType() const noexcept { return mimeType_; }
    const std::shared_ptr<const NsData>& fileData() const noexcept { return fileData_; }

    /// The fields in declaration order.
    const std::string& component1() const noexcept { return fileName_; }
    const std::string& component2() const noexcept { return filePath_; }
    const std::string& component3() const noexcept { return mimeType_; }
    const std::shared_ptr<const NsData>& component4() const noexcept { return fileData_; }

    /// A new record with every field given anew.
    AuditAttachmentNsData copy(std::string fileName, std::string filePath, std::string mimeType,
                               std::shared_ptr<const NsData> fileData) const;

    /// The texts by content, then the data objects by their own equality (their bytes).
    friend bool operator==(const AuditAttachmentNsData& a, const AuditAttachmentNsData& b) noexcept;
    /// Equality with any value: a value of another type is never equal.
    template <class Other>
    bool isEqual(const Other& other) const noexcept {
        if constexpr (std::is_same_v<Other, AuditAttachmentNsData>) return *this == other;
        return false;
    }
    /// ((h(fileName) * 31 + h(filePath)) * 31 + h(mimeType)) * 31 + the low 32 bits of the data
    /// object's hash, in wrapping 32-bit arithmetic; h is the hash of a text over its UTF-16
    /// units.
    std::int32_t hashCode() const noexcept;
    /// "AuditAttachmentNsData(fileName=..., filePath=..., mimeType=..., fileData=<description>)".
    std::string toString() const;

private:
    std::string fileName_;
    std::string filePath_;
    std::string mimeType_;
    std::shared_ptr<const NsData> fileData_;
};

}  // namespace qorsdk
