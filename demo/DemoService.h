#pragma once
// The platform's service as the demo account sees it, played on 127.0.0.1 from canned answers
// (demo/fixtures): the token endpoints under "/auth" (base address of the tokens: baseUrl() +
// "/auth"), the account load, work orders with their details and look-ups, locations,
// providers, invoices, notification settings and site audits (a location's templates, the
// audit tree of a new audit, its check-list templates, posting). One account signs in:
// kDemoUser with kDemoPassword. Every other request must carry an access token the service
// issued ("Bearer <token>"), or it is answered 401 as an expired session; a request no route
// takes is answered 404 and kept in unrouted().
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/loopback/LoopbackServer.h"

namespace qorsdk::demo {

/// The demo account's sign-in.
inline constexpr std::string_view kDemoUser = "demo";
inline constexpr std::string_view kDemoPassword = "demo";

class DemoService {
public:
    /// Called on the server's thread once each request is answered, with the answer's status.
    using RequestLog = std::function<void(const loopback::RecordedRequest& request, int status)>;

    /// Starts serving at once, on a free port of 127.0.0.1.
    explicit DemoService(RequestLog log = nullptr);
    ~DemoService();
    DemoService(const DemoService&) = delete;
    DemoService& operator=(const DemoService&) = delete;

    /// "http://127.0.0.1:<port>": the address of the service's API.
    std::string baseUrl() const { return server_->baseUrl(); }
    /// The address of the token endpoints.
    std::string authUrl() const { return baseUrl() + "/auth"; }

    /// The server, which records every request.
    loopback::LoopbackServer& server() { return *server_; }
    const loopback::LoopbackServer& server() const { return *server_; }

    /// "METHOD target" of every request no route took, in arrival order.
    std::vector<std::string> unrouted() const;
    /// The access tokens issued so far, in order.
    std::vector<std::string> issuedAccessTokens() const;

    class Routes;

private:
    loopback::ScriptedReply answer(const loopback::RecordedRequest& request);
    /// A new token pair, as the token endpoints answer it.
    loopback::ScriptedReply issueTokens();
    loopback::ScriptedReply signIn(const loopback::RecordedRequest& request);
    loopback::ScriptedReply renew(std::string_view refreshToken);
    bool isIssuedAccess(std::string_view authorization) const;

    RequestLog log_;
    std::unique_ptr<Routes> routes_;
    mutable std::mutex mutex_;
    std::vector<std::string> accessTokens_;
    std::set<std::string, std::less<>> refreshTokens_;
    std::vector<std::string> unrouted_;
    // Last, so that it stops serving before anything its handler reads goes away.
    std::unique_ptr<loopback::LoopbackServer> server_;
};

}  // namespace qorsdk::demo
