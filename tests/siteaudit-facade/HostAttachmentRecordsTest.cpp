// The host's file records as values, and their mappers into the library's attachments.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "qorsdk/adapters/siteaudit/AuditAttachmentNsDataMapper.h"
#include "qorsdk/adapters/siteaudit/UpdateAuditAttachmentNsDataMapper.h"
#include "qorsdk/api/siteaudit/AuditAttachmentNsDataForUpdate.h"
#include "qorsdk/api/siteaudit/UpdateAuditAttachmentNsData.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"

namespace host_attachment_records_test {

using namespace qorsdk;

namespace {

/// Reports `size` bytes and holds a few; counts every read of its bytes.
class ReportedSizeData final : public NsData {
public:
    // The size is only reported: `head_` stays 128 bytes long, so a size of 2^31 or 2^40 costs no
    // memory. Code that reads up to `length()` bytes would run past the buffer.
    explicit ReportedSizeData(std::size_t size) : size_(size) {}
    std::size_t length() const noexcept override { return size_; }
    const std::uint8_t* bytes() const noexcept override {
        // The counter is `mutable` because `bytes()` is const. It lets a test tell a refusal made
        // from the length alone from one made after asking for the data.
        ++reads;
        return head_;
    }
    mutable int reads = 0;

private:
    std::size_t size_;
    std::uint8_t head_[128] = {};
};

/// A data object over the caller's own buffer, which the caller may change afterwards.
class BorrowedData final : public NsData {
public:
    // Holds a reference, not a copy, so the vector must outlive this object, and a change to the
    // vector shows at once through `bytes()`.
    explicit BorrowedData(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::size_t length() const noexcept override { return bytes_.size(); }
    const std::uint8_t* bytes() const noexcept override { return bytes_.data(); }

private:
    std::vector<std::uint8_t>& bytes_;
};

// The path is derived from the name: `record("a.jpg", ...)` gets "/photos/a.jpg". The hash and
// description tests below spell out that path, so a change here must be made there too.
AuditAttachmentNsData record(std::string name, std::vector<std::uint8_t> bytes) {
    return AuditAttachmentNsData(name, "/photos/" + name, "image/jpeg", NsData::withBytes(std::move(bytes)));
}

/// h * 31 + v over the UTF-16 units of an ASCII text.
std::int32_t asciiHash(const std::string& text) {
    // The sum is kept unsigned because long texts overflow 32 bits, and unsigned overflow wraps by
    // definition while signed overflow is undefined. For "ab" it is 97 * 31 + 98 = 3105.
    std::uint32_t h = 0;
    for (unsigned char c : text) h = h * 31u + c;
    return static_cast<std::int32_t>(h);
}

// Shared by the tests in this file; it is const and `map` is called on it without any setup.
const AuditAttachmentNsDataMapper kMapper;

}  // namespace

TEST(AuditAttachmentNsDataMapper, CopiesTheBytesOnceAndKeepsTheTextsAsTheyAre) {
    struct Case {
        const char* name;
        std::string fileName, filePath, mimeType;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"no bytes", "empty.bin", "/tmp/empty.bin", "application/octet-stream", {}},
        {"three bytes", "a.jpg", "/photos/a.jpg", "image/jpeg", {0x01, 0x02, 0x03}},
        {"blanks around the texts", " a b.jpg ", "  /p/a b.jpg", "image/jpeg ", {0xff}},
        {"empty texts", "", "", "", {0x00, 0x7f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AuditAttachment attachment =
            kMapper.map(AuditAttachmentNsData(c.fileName, c.filePath, c.mimeType, NsData::withBytes(c.bytes)));
        EXPECT_EQ(attachment.fileName, c.fileName);
        EXPECT_EQ(attachment.filePath, c.filePath);
        EXPECT_EQ(attachment.mimeType, c.mimeType);
        EXPECT_EQ(attachment.fileData, c.bytes);
        // Equal capacity shows that the array was allocated once at its final size; growing it
        // byte by byte would usually leave spare room.
        EXPECT_EQ(attachment.fileData.capacity(), c.bytes.size()) << "one array of exactly that size";
        EXPECT_EQ(attachment.url, "");
        EXPECT_EQ(attachment.urlResized, "");
    }

    // The array is the library's own: later changes to the host's bytes do not reach it.
    std::vector<std::uint8_t> hostBytes = {5, 6, 7};
    // `BorrowedData` hands out the address of `hostBytes` itself, so an attachment that still
    // referred to the host's memory would show the 99 written below instead of 5.
    const AuditAttachmentNsData borrowed("b.jpg", "/b.jpg", "image/jpeg", std::make_shared<BorrowedData>(hostBytes));
    const AuditAttachment copied = kMapper.map(borrowed);
    hostBytes[0] = 99;
    EXPECT_EQ(copied.fileData, (std::vector<std::uint8_t>{5, 6, 7}));
}

TEST(AuditAttachmentNsDataMapper, DataOfTwoToTheThirtyOneBytesFailsBeforeAnyByteIsRead) {
    // 2^31 is one more than the largest signed 32-bit value, 2147483647, so it is the first size
    // refused. The low 32 bits of 2^40 are all zero, so a check on a length already cut to 32 bits
    // would see 0 and let it through.
    for (std::size_t size : {std::size_t{1} << 31, (std::size_t{1} << 31) + 5, std::size_t{1} << 40}) {
        auto data = std::make_shared<ReportedSizeData>(size);
        const AuditAttachmentNsData big("big.mov", "/big.mov", "video/quicktime", data);
        EXPECT_THROW(kMapper.map(big), IllegalArgumentException) << size;
        // The update mapper is built over an attachment mapper, so the same refusal has to come
        // through it unchanged.
        EXPECT_THROW(UpdateAuditAttachmentNsDataMapper(std::make_shared<AuditAttachmentNsDataMapper>())
                         .map(UpdateAuditAttachmentNsData(big, true)),
                     IllegalArgumentException);
        // Both conversions above used the same data object, so a zero here covers the two of them.
        EXPECT_EQ(data->reads, 0);
    }
}

TEST(UpdateAuditAttachmentNsDataMapper, MapsTheFileAsTheAttachmentMapperDoesAndKeepsTheMark) {
    const UpdateAuditAttachmentNsDataMapper mapper(std::make_shared<AuditAttachmentNsDataMapper>());
    // Both values are tried so that a mapper that ignored the mark and set a constant would fail.
    for (bool mark : {true, false}) {
        const auto file = record("a.jpg", {1, 2});
        const UpdateAuditAttachment mapped = mapper.map(UpdateAuditAttachmentNsData(file, mark));
        EXPECT_EQ(mapped.isNeedToUpload, mark);
        EXPECT_EQ(mapped.auditAttachment, kMapper.map(file));
        EXPECT_EQ(mapped.auditAttachment.url, "");
    }
}

TEST(HostAttachmentRecords, EqualityAndHashFollowTheFieldsAndTheBytes) {
    const auto a = record("a.jpg", {1, 2, 3});
    const auto same = record("a.jpg", {1, 2, 3});  // a separate data object with the same bytes
    // Makes sure that the two records hold different data objects; otherwise the equality below
    // could pass by comparing pointers.
    ASSERT_NE(a.fileData(), same.fileData());
    EXPECT_EQ(a, same);
    EXPECT_TRUE(a.isEqual(same));
    EXPECT_EQ(a.hashCode(), same.hashCode());

    // Each of these copies differs from `a` in one field. The last two differ only in the data:
    // one in a single byte, the other in its length, where {1, 2} is a prefix of {1, 2, 3}.
    EXPECT_NE(a, a.copy("b.jpg", a.filePath(), a.mimeType(), a.fileData()));
    EXPECT_NE(a, a.copy(a.fileName(), "/other/a.jpg", a.mimeType(), a.fileData()));
    EXPECT_NE(a, a.copy(a.fileName(), a.filePath(), "image/png", a.fileData()));
    EXPECT_NE(a, a.copy(a.fileName(), a.filePath(), a.mimeType(), NsData::withBytes({1, 2, 4})));
    EXPECT_NE(a, a.copy(a.fileName(), a.filePath(), a.mimeType(), NsData::withBytes({1, 2})));

    // The hash formula: ((h(name) * 31 + h(path)) * 31 + h(type)) * 31 + the data's hash.
    const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(a.fileData()->hash()));
    // The fields enter in declaration order, and `low` is the data's hash cut to 32 bits so that
    // it fits the 32-bit steps.
    EXPECT_EQ(
        a.hashCode(),
        hashStep(hashStep(hashStep(asciiHash("a.jpg"), asciiHash("/photos/a.jpg")), asciiHash("image/jpeg")), low));

    const AuditAttachmentNsDataForUpdate wrapped(5, a);
    EXPECT_FALSE(wrapped.isEqual(a)) << "a record never equals the record it wraps";
    EXPECT_FALSE(a.isEqual(wrapped));
    EXPECT_TRUE(wrapped.isEqual(AuditAttachmentNsDataForUpdate(5, same)));
    EXPECT_NE(wrapped, AuditAttachmentNsDataForUpdate(6, a));
    // The local id is the first term and the wrapped record's hash the second, so the id 5
    // contributes 5 * 31.
    EXPECT_EQ(wrapped.hashCode(), hashStep(5, a.hashCode()));

    const UpdateAuditAttachmentNsData toUpload(a, true);
    const UpdateAuditAttachmentNsData uploaded(same, false);
    EXPECT_NE(toUpload, uploaded);
    // The mark is the last term, 1 for true and 0 for false, so the two hashes differ by exactly
    // one. The subtraction is unsigned so that it still gives 1 if the hash wraps between them.
    EXPECT_EQ(static_cast<std::uint32_t>(toUpload.hashCode()) - static_cast<std::uint32_t>(uploaded.hashCode()), 1u);
    EXPECT_EQ(uploaded.hashCode(), hashStep(a.hashCode(), 0));
    EXPECT_EQ(toUpload, toUpload.copy(same, true));
}

TEST(HostAttachmentRecords, ComponentsCopiesAndDescriptions) {
    const auto a = record("a b.jpg", {0x01, 0x02, 0x03});
    EXPECT_EQ(a.component1(), "a b.jpg");
    EXPECT_EQ(a.component2(), "/photos/a b.jpg");
    EXPECT_EQ(a.component3(), "image/jpeg");
    EXPECT_EQ(a.component4(), a.fileData());
    EXPECT_EQ(a.toString(), "AuditAttachmentNsData(fileName=a b.jpg, filePath=/photos/a b.jpg, mimeType=image/jpeg, "
                            "fileData={length = 3, bytes = 0x010203})");

    const AuditAttachmentNsDataForUpdate wrapped(5, a);
    EXPECT_EQ(wrapped.component1(), 5);
    EXPECT_EQ(wrapped.component2(), a);
    EXPECT_EQ(wrapped.copy(7, a).localId(), 7);
    EXPECT_EQ(wrapped.toString(), "AuditAttachmentNsDataForUpdate(localId=5, auditAttachment=" + a.toString() + ")");

    const UpdateAuditAttachmentNsData update(a, false);
    EXPECT_EQ(update.component1(), a);
    EXPECT_FALSE(update.component2());
    EXPECT_TRUE(update.copy(a, true).isNeedToUpload());
    EXPECT_EQ(update.toString(),
              "UpdateAuditAttachmentNsData(auditAttachment=" + a.toString() + ", isNeedToUpload=false)");
}

TEST(NsData, DescriptionShowsLongDataByItsEnds) {
    EXPECT_EQ(NsData::withBytes({})->description(), "{length = 0, bytes = 0x}");
    std::vector<std::uint8_t> bytes(30);
    // Each byte equals its index, so the text expected below shows which positions were printed.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i);
    // The first 16 bytes (00 to 0f) and the last 8 (16 to 1d, which are indexes 22 to 29) are
    // shown; the 6 between them are left out.
    EXPECT_EQ(NsData::withBytes(bytes)->description(),
              "{length = 30, bytes = 0x000102030405060708090a0b0c0d0e0f ... 161718191a1b1c1d}");
    std::string whole;
    // Two hex digits for each of the 24 bytes. 24 is 16 + 8, so the two ends would already cover
    // everything, and the text comes whole without dots.
    for (int i = 0; i < 24; ++i) whole += "ab";
    EXPECT_EQ(NsData::withBytes(std::vector<std::uint8_t>(24, 0xab))->description(),
              "{length = 24, bytes = 0x" + whole + "}");
}

TEST(HostAttachmentRecords, ARecordWithoutDataIsRefused) {
    // The constructor itself throws, so the failure appears where the host builds the record and
    // not later in a mapper.
    EXPECT_THROW(AuditAttachmentNsData("a.jpg", "/a.jpg", "image/jpeg", nullptr), IllegalArgumentException);
}

}  // namespace host_attachment_records_test
