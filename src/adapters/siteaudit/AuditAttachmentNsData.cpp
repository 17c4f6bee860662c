// The host's data object and file records, and their mappers into the library's attachments.
#include "qorsdk/api/siteaudit/AuditAttachmentNsData.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "qorsdk/adapters/siteaudit/AuditAttachmentNsDataMapper.h"
#include "qorsdk/adapters/siteaudit/UpdateAuditAttachmentNsDataMapper.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsDataForUpdate.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachmentNsData.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

namespace audit_attachment_ns_data {

/// A data object over bytes of its own.
class OwnedBytes final : public NsData {
public:
    // The buffer is moved in and never changed afterwards, so the pointer from bytes() stays valid
    // as long as the object lives. For an empty vector that pointer may be null.
    explicit OwnedBytes(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    std::size_t length() const noexcept override { return bytes_.size(); }
    const std::uint8_t* bytes() const noexcept override { return bytes_.data(); }

private:
    std::vector<std::uint8_t> bytes_;
};

// Upper limit on the bytes that hash() reads, which keeps the hash of a large file cheap.
constexpr std::size_t kHashedBytes = 80;
// Up to this length description() prints all bytes. It equals head plus tail, 16 + 8, so in a
// longer text the two parts can never overlap.
constexpr std::size_t kShownWhole = 24;
constexpr std::size_t kShownHead = 16;
constexpr std::size_t kShownTail = 8;

void appendHex(std::string& out, const std::uint8_t* bytes, std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < count; ++i) {
        // The high half of the byte is written first: 0xa7 gives 'a' from 0xa7 >> 4 = 10 and then
        // '7' from the low four bits. Every byte takes exactly two digits, leading zero included.
        out += kDigits[bytes[i] >> 4];
        out += kDigits[bytes[i] & 0x0f];
    }
}

}  // namespace audit_attachment_ns_data

// ---- NsData

std::shared_ptr<const NsData> NsData::withBytes(std::vector<std::uint8_t> bytes) {
    return std::make_shared<const audit_attachment_ns_data::OwnedBytes>(std::move(bytes));
}

bool NsData::isEqual(const NsData& other) const noexcept {
    if (this == &other) return true;
    const std::size_t n = length();
    if (n != other.length()) return false;
    // Empty data is equal without a look at the pointers, which may be null and must not go to
    // memcmp.
    return n == 0 || std::memcmp(bytes(), other.bytes(), n) == 0;
}

std::uint64_t NsData::hash() const noexcept {
    const std::size_t n = length();
    // The length is the starting value, and the bytes are mixed in with unsigned arithmetic, where
    // overflow wraps. For the bytes {1, 2}: 2 * 31 + 1 = 63, then 63 * 31 + 2 = 1955. Data of
    // equal length that differs only after the first 80 bytes gets the same hash, so isEqual has
    // to decide.
    std::uint64_t h = n;
    const std::size_t hashed = std::min(n, audit_attachment_ns_data::kHashedBytes);
    const std::uint8_t* data = hashed ? bytes() : nullptr;
    for (std::size_t i = 0; i < hashed; ++i) h = h * 31u + data[i];
    return h;
}

std::string NsData::description() const {
    using namespace audit_attachment_ns_data;
    const std::size_t n = length();
    std::string out = "{length = " + std::to_string(n) + ", bytes = 0x";
    // Two bytes 0a ff give "{length = 2, bytes = 0x0aff}", and empty data gives "0x" with no
    // digits. At 25 bytes the short form starts: bytes 0 to 15, then 17 to 24, leaving out byte
    // 16.
    if (n <= kShownWhole) {
        if (n) appendHex(out, bytes(), n);
    } else {
        appendHex(out, bytes(), kShownHead);
        out += " ... ";
        appendHex(out, bytes() + (n - kShownTail), kShownTail);
    }
    out += "}";
    return out;
}

// ---- AuditAttachmentNsData

AuditAttachmentNsData::AuditAttachmentNsData(std::string fileName, std::string filePath, std::string mimeType,
                                             std::shared_ptr<const NsData> fileData)
    : fileName_(std::move(fileName)),
      filePath_(std::move(filePath)),
      mimeType_(std::move(mimeType)),
      fileData_(std::move(fileData)) {
    // The check looks at the member, as the parameter has been moved from by now. Comparison,
    // hash, text and mapper all dereference fileData_ without a test and rely on this.
    if (!fileData_) throw IllegalArgumentException(std::string("An attachment needs its file data"));
}

AuditAttachmentNsData AuditAttachmentNsData::copy(std::string fileName, std::string filePath, std::string mimeType,
                                                  std::shared_ptr<const NsData> fileData) const {
    // The body reads nothing from this object; the four arguments make up the new record. The
    // constructor's check applies again, so null data throws here too.
    return AuditAttachmentNsData(std::move(fileName), std::move(filePath), std::move(mimeType), std::move(fileData));
}

bool operator==(const AuditAttachmentNsData& a, const AuditAttachmentNsData& b) noexcept {
    if (&a == &b) return true;
    // The texts are compared first, and the contents, which can be large, only if all three match.
    return a.fileName_ == b.fileName_ && a.filePath_ == b.filePath_ && a.mimeType_ == b.mimeType_ &&
           a.fileData_->isEqual(*b.fileData_);
}

std::int32_t AuditAttachmentNsData::hashCode() const noexcept {
    std::int32_t h = hashText(fileName_);
    h = hashStep(h, hashText(filePath_));
    h = hashStep(h, hashText(mimeType_));
    // Only the low 32 bits of the data hash are used. The same four fields count as in the
    // comparison, so equal records get equal hashes.
    return hashStep(h, static_cast<std::int32_t>(static_cast<std::uint32_t>(fileData_->hash())));
}

std::string AuditAttachmentNsData::toString() const {
    // The data appears through description(), so the text shows at most 24 bytes of even a large
    // file.
    return "AuditAttachmentNsData(fileName=" + fileName_ + ", filePath=" + filePath_ + ", mimeType=" + mimeType_ +
           ", fileData=" + fileData_->description() + ")";
}

// ---- AuditAttachmentNsDataForUpdate, UpdateAuditAttachmentNsData

std::int32_t AuditAttachmentNsDataForUpdate::hashCode() const noexcept {
    return hashStep(localId_, auditAttachment_.hashCode());
}

std::string AuditAttachmentNsDataForUpdate::toString() const {
    return "AuditAttachmentNsDataForUpdate(localId=" + std::to_string(localId_) +
           ", auditAttachment=" + auditAttachment_.toString() + ")";
}

std::int32_t UpdateAuditAttachmentNsData::hashCode() const noexcept {
    return hashStep(auditAttachment_.hashCode(), isNeedToUpload_ ? 1 : 0);
}

std::string UpdateAuditAttachmentNsData::toString() const {
    return "UpdateAuditAttachmentNsData(auditAttachment=" + auditAttachment_.toString() +
           ", isNeedToUpload=" + (isNeedToUpload_ ? "true" : "false") + ")";
}

// ---- The mappers

AuditAttachment AuditAttachmentNsDataMapper::map(const AuditAttachmentNsData& model) const {
    const NsData& data = *model.fileData();
    const std::size_t n = data.length();
    // A length of exactly 2147483647 still passes; one more byte throws, before anything is
    // copied.
    if (n > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw IllegalArgumentException("The file " + model.fileName() + " has " + std::to_string(n) +
                                       " bytes; an attachment holds at most 2147483647");
    AuditAttachment attachment;
    attachment.fileName = model.fileName();
    attachment.filePath = model.filePath();
    attachment.mimeType = model.mimeType();
    // The bytes are copied, so the attachment no longer depends on the host's data object. bytes()
    // is called twice to form one range and must return the same pointer both times.
    if (n > 0) attachment.fileData.assign(data.bytes(), data.bytes() + n);
    return attachment;
}

UpdateAuditAttachmentNsDataMapper::UpdateAuditAttachmentNsDataMapper(
    std::shared_ptr<const AuditAttachmentNsDataMapper> auditAttachmentNsDataMapper)
    : auditAttachmentNsDataMapper_(std::move(auditAttachmentNsDataMapper)) {
    // A missing mapper is refused at construction, because map() calls it without a test.
    if (!auditAttachmentNsDataMapper_)
        throw IllegalArgumentException(std::string("The update mapper needs an attachment mapper"));
}

UpdateAuditAttachment UpdateAuditAttachmentNsDataMapper::map(const UpdateAuditAttachmentNsData& model) const {
    // The attachment part goes through the other mapper, so its size limit applies here as well
    // and its exception passes through to the caller.
    return UpdateAuditAttachment{.auditAttachment = auditAttachmentNsDataMapper_->map(model.auditAttachment()),
                                 .isNeedToUpload = model.isNeedToUpload()};
}

}  // namespace qorsdk
