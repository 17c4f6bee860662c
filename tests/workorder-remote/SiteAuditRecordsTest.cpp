// The site-audit records that the work-order data source reads and writes: the file to upload
// compares, hashes and prints its bytes by content.
#include <gtest/gtest.h>

#include "data/model/siteaudit/CommonAttachmentData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentData.h"
#include "qorsdk/api/siteaudit/CreateWorkOrderData.h"

namespace qorsdk {
namespace {

CommonAttachmentData file(std::vector<std::uint8_t> bytes) {
    return CommonAttachmentData{1, "0", "a.png", "/f/a.png", "d", "r", "image/png", std::move(bytes), false, "u", "ur"};
}

TEST(SiteAuditRecordsTest, AFileToUploadComparesItsBytesByContent) {
    const CommonAttachmentData a = file({1, 2, 0xFF});
    const CommonAttachmentData b = file({1, 2, 0xFF});
    EXPECT_NE(a.fileData.data(), b.fileData.data());
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_FALSE(a == file({1, 2, 0xFE}));
    EXPECT_NE(a.hashCode(), file({1, 2, 0xFE}).hashCode());
    CommonAttachmentData posted = a;
    posted.isPosted = true;
    EXPECT_FALSE(a == posted);

    EXPECT_EQ(a.toString(), "CommonAttachmentData(id=1, woAttachmentId=0, fileName=a.png, filePath=/f/a.png, description=d, "
                            "remoteName=r, mimeType=image/png, fileData=[1, 2, -1], isPosted=false, url=u, urlResized=ur)");
    // The bytes hash as the signed values they print as: 31-fold from 1, like a list of them.
    const std::int32_t content = ((1 * 31 + 1) * 31 + 2) * 31 + (-1);
    std::int32_t h = 1;
    for (const std::int32_t part : {hashOf(std::string("0")), hashOf(std::string("a.png")), hashOf(std::string("/f/a.png")),
                                    hashOf(std::string("d")), hashOf(std::string("r")), hashOf(std::string("image/png")),
                                    content, 0, hashOf(std::string("u")), hashOf(std::string("ur"))})
        h = hashStep(h, part);
    EXPECT_EQ(a.hashCode(), h);
}

TEST(SiteAuditRecordsTest, TextForms) {
    EXPECT_EQ((CreateWorkOrderData{77, ""}).toString(), "CreateWorkOrderData(id=77, warning=)");
    EXPECT_EQ((WorkOrderAttachmentData{"9", "n", "p", "d", "u", ""}).toString(),
              "WorkOrderAttachmentData(id=9, name=n, path=p, description=d, url=u, urlResized=)");
}

}  // namespace
}  // namespace qorsdk
