// The MIME type the host and the site-audit features give a file by its name.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "qorsdk/api/siteaudit/MimeType.h"

namespace qorsdk::test {

namespace {

// Runs a table of file names through the lookup and compares each answer with the expected type.
// The rows pin that the suffix is matched without regard to case, that a name made up of nothing
// but a suffix still counts, and that an unlisted suffix falls back to image/jpeg.
TEST(SiteAuditMimeTypeTest, TheSuffixDecidesIgnoringCaseAndEveryOtherNameIsAPhoto) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"REPORT.PDF", "application/pdf"},
        {"clip.Mp4", "video/mp4"},
        {"a.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {"a.doc", "application/msword"},
        {"sheet.XLSX", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"sheet.xls", "application/vnd.ms-excel"},
        {"walk.3gp", "video/3gpp"},
        {"walk.MOV", "video/quicktime"},
        {"walk.wmv", "video/x-ms-wmv"},
        {"walk.mkv", "video/x-matroska"},
        {"walk.mpeg", "video/mpeg"},
        {"walk.avi", "video/avi"},
        {".pdf", "application/pdf"},
        {"photo.png", "image/jpeg"},
        {"movie.mpg", "image/jpeg"},
        {"notes.txt", "image/jpeg"},
        {"archive", "image/jpeg"},
        {"film.mp4.bak", "image/jpeg"},
        {"dir.pdf/scan", "image/jpeg"},
        {"", "image/jpeg"},
    };
    // The name is printed in quotes on failure. A suffix counts only at the very end:
    // "film.mp4.bak" and "dir.pdf/scan" both give image/jpeg.
    for (const auto& [name, type] : cases) EXPECT_EQ(getMimeType(name), type) << '"' << name << '"';
}

}  // namespace

}  // namespace qorsdk::test
