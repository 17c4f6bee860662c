#pragma once
// A loopback server playing the service for the site-audit road: an ordinary account (user 42),
// one page with one work order, one location, its audit templates and the audit tree that a new
// audit is built from. Every request is recorded.
#include <string>
#include <vector>

#include "LoopbackServer.h"

namespace qorsdk::test {

/// The address of the audit tree a new audit is built from.
inline constexpr const char* kAuditTreePath = "/subscribers/current/locations/auditinfo";
/// The address of the audit templates of the one location.
inline constexpr const char* kAuditTemplatesPath = "/subscribers/current/locations/1041/siteaudit/templatetypes/";
/// The address of the locations list.
inline constexpr const char* kLocationsPath = "/GetLocationsMobile";

struct SiteAuditService {
    SiteAuditService();

    void serve(const std::string& method, const std::string& path, const std::string& body);
    /// The requests recorded so far.
    std::vector<RecordedRequest> requests() const { return server.requests(); }
    /// How many requests reached `path`.
    std::size_t count(const std::string& path) const { return server.count(path); }

    LoopbackServer server;
};

}  // namespace qorsdk::test
