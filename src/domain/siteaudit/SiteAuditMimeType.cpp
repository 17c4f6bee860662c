#include "domain/siteaudit/SiteAuditMimeType.h"

#include <array>
#include <utility>

#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// Tested in this order; the first suffix that ends the name wins.
constexpr std::array<std::pair<std::u16string_view, std::string_view>, 12> kSiteAuditMimeTypes{{
    {u".mp4", "video/mp4"},
    {u".3gp", "video/3gpp"},
    {u".mov", "video/quicktime"},
    {u".wmv", "video/x-ms-wmv"},
    {u".mkv", "video/x-matroska"},
    {u".mpeg", "video/mpeg"},
    {u".avi", "video/avi"},
    {u".pdf", "application/pdf"},
    {u".doc", "application/msword"},
    {u".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {u".xls", "application/vnd.ms-excel"},
    {u".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
}};

}  // namespace

std::string getMimeType(std::string_view fileName) {
    // Both sides folded the same way, so "REPORT.PDF" ends with ".pdf".
    const std::u16string lowered = lowerCaseUtf16(fileName);
    for (const auto& [suffix, mimeType] : kSiteAuditMimeTypes) {
        if (lowered.size() >= suffix.size() &&
            std::u16string_view(lowered).substr(lowered.size() - suffix.size()) == suffix) {
            return std::string(mimeType);
        }
    }
    return "image/jpeg";
}

}  // namespace qorsdk
