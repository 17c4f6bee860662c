/*
 * Serves canned fixtures over a loopback HTTP server, with a small token scheme in front of them.
 * The constructor fills a route table and then starts the server, whose fallback passes each
 * request to answer. There the first route that fits by method and path wins, its token
 * requirement is checked, and its handler builds the reply. Sign-in and renewal both end in
 * issueTokens, which records the tokens that later requests are checked against, so a client has
 * to sign in before it can use the other routes. The token records and the list of unrouted
 * requests are shared under one mutex, while the route table stays unchanged after construction
 * and is read without it.
 */
#include "DemoService.h"

#include <cctype>
#include <optional>
#include <stdexcept>
#include <utility>

#include "DemoFixtures.h"
#include "qorsdk/json/Tree.h"

namespace qorsdk::demo {

using loopback::RecordedRequest;
using loopback::ScriptedReply;

namespace {

using Captures = std::vector<std::string>;
using Answer = std::function<ScriptedReply(const RecordedRequest&, const Captures&)>;

/// Whether `path` matches `pattern`, where each "{}" stands for one or more characters other
/// than '/'; the texts the placeholders took are appended to `captures`. Literal text is
/// compared in one step, so that only the placeholders recurse.
bool demoPathMatches(std::string_view pattern, std::string_view path, Captures& captures) {
    // For "/v5/WorkOrders/{}/workactivities" and "/v5/WorkOrders/12/workactivities", the literal
    // start is cut off, "1" is tried and fails because "2/workactivities" is left, then "12" is
    // tried and the rest fits. Without a placeholder, hole is npos and literal becomes the whole
    // pattern.
    const std::size_t hole = pattern.find("{}");
    const std::string_view literal = pattern.substr(0, hole);
    if (!path.starts_with(literal)) return false;
    // The last literal must use up the path exactly, so "/locations" does not match
    // "/locations/5".
    if (hole == std::string_view::npos) return path.size() == literal.size();
    path.remove_prefix(literal.size());
    const std::string_view rest = pattern.substr(hole + 2);
    // Starting at one character refuses an empty placeholder, and stopping at '/' keeps it within
    // one path segment. The shortest text that lets the rest match is taken.
    for (std::size_t n = 1; n <= path.size() && path[n - 1] != '/'; ++n) {
        captures.emplace_back(path.substr(0, n));
        if (demoPathMatches(rest, path.substr(n), captures)) return true;
        // Takes back the failed attempt, so captures holds just the texts of the successful path
        // and is left as it was when nothing matches.
        captures.pop_back();
    }
    return false;
}

/// The text of a fixture; a name without a file is a fault of the route table.
std::string_view demoFixture(std::string_view name) {
    // The routes call this through fixed while the constructor runs, so a misspelt name there
    // fails at start-up instead of on a request.
    const auto& fixtures = demoFixtures();
    const auto found = fixtures.find(name);
    if (found == fixtures.end()) throw std::logic_error("the demo service has no fixture " + std::string(name));
    return found->second;
}

// The message is placed into the JSON as it stands, so it must hold no quotes, backslashes or
// control characters. The status appears twice: demoError(404, "Not found") sends HTTP status 404
// and errorCode "404".
ScriptedReply demoError(int status, std::string_view message) {
    return ScriptedReply::json(R"({"errorCode":")" + std::to_string(status) + R"(","errorMessage":")" +
                                   std::string(message) + R"("})",
                               status);
}

/// Always the same fixture.
Answer fixed(std::string_view name) {
    // The look-up happens once, when the route is made. The handler keeps a view, so the fixture's
    // text must outlive the service; each reply gets its own copy.
    const std::string_view text = demoFixture(name);
    return [text](const RecordedRequest&, const Captures&) { return ScriptedReply::json(std::string(text)); };
}

/// The fixture named after the first placeholder's text, "<prefix><text>.json"; 404 when the
/// service has none (an unknown work order, location, ...).
Answer byId(std::string prefix) {
    // The pattern of such a route needs at least one placeholder, or at(0) throws. With the prefix
    // "work-order-", a request for "/v5/WorkOrders/12" looks for "work-order-12.json". Unlike
    // fixed, a missing file is an ordinary answer here.
    return [prefix = std::move(prefix)](const RecordedRequest&, const Captures& captures) {
        const auto& fixtures = demoFixtures();
        const auto found = fixtures.find(prefix + captures.at(0) + ".json");
        if (found == fixtures.end()) return demoError(404, "Not found");
        return ScriptedReply::json(std::string(found->second));
    };
}

/// A success without a body.
Answer done() {
    return [](const RecordedRequest&, const Captures&) { return ScriptedReply::json("", 200); };
}

/// The value of a member of a JSON object body, or none (also for a body that is no JSON).
std::optional<std::string> demoJsonMember(const std::string& body, std::string_view key) {
    // A parse failure is swallowed because signIn tries a body as JSON first and falls back to the
    // form fields when this finds nothing.
    try {
        const json::Document document = json::Document::parse(body);
        // A null, an array or an object counts as absent. Thus a sign-in body with
        // "refresh_token": null is not mistaken for a renewal.
        if (const auto value = document.root().find(key); value && !value->isNull() && !value->isArray() &&
                                                           !value->isObject())
            return std::string(value->text());
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

/// The value of a field of a form body ("a=b&c=d", percent-encoded), or none.
std::optional<std::string> demoFormField(std::string_view body, std::string_view key) {
    // Undoes form encoding: "a+b%21" becomes "a b!". An escape that is cut short or has no two hex
    // digits stays as it is, so "50%" remains "50%". The digit check comes before stoi, which
    // would throw on other text.
    const auto decode = [](std::string_view text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '+') {
                out += ' ';
            } else if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                       std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
                // Skips the two hex digits; the loop's own step passes the percent sign.
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    // Walks the fields from left to right, so the first of several with the same name wins.
    // Splitting comes before decoding, since an encoded '&' or '=' belongs to a value. A field
    // without '=' yields an empty text, which callers can tell from an absent field.
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view field = body.substr(0, end);
        const std::size_t equals = field.find('=');
        if (decode(field.substr(0, equals)) == key)
            return equals == std::string_view::npos ? std::string() : decode(field.substr(equals + 1));
        // The last field has no '&' after it. Going on would add one to npos, which wraps to 0,
        // and the loop would never advance.
        if (end == std::string_view::npos) break;
        body.remove_prefix(end + 1);
    }
    return std::nullopt;
}

}  // namespace

// One row of the route table. A route asks for a token unless it says otherwise, so a new entry is
// protected by default; the two token endpoints opt out, since a client has none before calling
// them.
struct DemoRoute {
    std::string method;
    std::string pattern;
    Answer answer;
    bool needsToken = true;
};

// Defined here so that the route and handler types stay out of the header.
class DemoService::Routes {
public:
    std::vector<DemoRoute> list;
};

// The whole table must be filled before the server exists, since a request may arrive as soon as
// it is running.
DemoService::DemoService(RequestLog log) : log_(std::move(log)), routes_(std::make_unique<Routes>()) {
    std::vector<DemoRoute>& r = routes_->list;
    // Leaves needsToken at its default, so every route added this way requires an issued token.
    const auto add = [&r](std::string method, std::string pattern, Answer answer) {
        r.push_back(DemoRoute{std::move(method), std::move(pattern), std::move(answer)});
    };

    // Tokens: a sign-in of the demo account or a renewal, as JSON (the JWT endpoint) or as a
    // form (the OAuth endpoint). Neither needs a session.
    r.push_back(DemoRoute{"POST", "/auth/jwt/token",
                          [this](const RecordedRequest& request, const Captures&) {
                              // The presence of a refresh token alone tells a renewal from a
                              // sign-in here; the form endpoint below goes by grant_type instead.
                              if (const auto refresh = demoJsonMember(request.body, "refresh_token"))
                                  return renew(*refresh);
                              return signIn(request);
                          },
                          false});
    r.push_back(DemoRoute{"POST", "/auth/oauth/token",
                          [this](const RecordedRequest& request, const Captures&) {
                              // A missing grant_type compares unequal and leads to the sign-in. A
                              // renewal without a refresh_token passes an empty text, which
                              // issueTokens never hands out.
                              if (demoFormField(request.body, "grant_type") == "refresh_token")
                                  return renew(demoFormField(request.body, "refresh_token").value_or(""));
                              return signIn(request);
                          },
                          false});

    // The account load and the sign-out's address.
    add("GET", "/users/current/profile", fixed("profile.json"));
    add("GET", "/applicationaccess", fixed("permissions.json"));
    add("GET", "/users/features", fixed("features.json"));
    add("POST", "/dashboardsettings/requestsetup", fixed("request-setup.json"));
    add("POST", "/dashboardsettings/requestsetupconfirm", fixed("request-setup-confirm.json"));
    add("GET", "/dashboardsettings/notesetup/{}", byId("note-setup-"));
    add("GET", "/dashboardsettings/feedbacksetup/{}", byId("feedback-setup-"));
    add("GET", "/invoices/commondata", fixed("invoices-common-data.json"));
    add("GET", "/saml/logout", fixed("saml-logout.json"));

    // Work orders: the list with its locations, feedback, validation and providers; one work
    // order's details with everything they load; the reference lists.
    add("POST", "/v5/WorkOrders/filterBy", fixed("work-orders-page.json"));
    add("POST", "/v5/Locations/filter", fixed("work-order-locations.json"));
    add("GET", "/v3/workorders/feedback/list", fixed("work-order-feedbacks.json"));
    add("POST", "/v3/assets/GetValidationStatusesForMultipleWorkOrders", fixed("validation-statuses.json"));
    // Has to stand before "/v5/WorkOrders/{}", which also matches this path: in the other order
    // the request would look for "work-order-priorities.json". The workactivities route does not
    // depend on the order, as a placeholder cannot cross a '/'.
    add("GET", "/v5/WorkOrders/priorities", fixed("priorities.json"));
    add("GET", "/v5/WorkOrders/{}/workactivities", fixed("work-activities.json"));
    add("GET", "/v5/WorkOrders/{}", byId("work-order-"));
    add("POST", "/assets/getfilteredassetsV1", fixed("assets.json"));
    add("GET", "/categories", fixed("categories.json"));
    add("POST", "/v1/WorkOrders/notes/last", fixed("last-notes.json"));
    add("GET", "/v3/currencies/currencyalphabeticcode", fixed("currency.json"));
    add("GET", "/weather/eventTypes", fixed("weather-types.json"));
    add("GET", "/trades", fixed("trades.json"));

    // Providers.
    add("GET", "/odata/providerassignment/Service.GetAssigned()", fixed("assigned-providers.json"));
    // The parentheses are literal text, so the placeholder grows until just ")" is left:
    // "(providerId=31)" captures "31" and picks "provider-31.json".
    add("GET", "/v3/odata/detailedProviders/Service.Get(providerId={})", byId("provider-"));

    // The look-ups of a new work order and the proposals of one.
    add("GET", "/subscribers/trades", fixed("subscriber-trades.json"));
    add("GET", "/v3/GlCodes/GetGlCode", fixed("gl-code.json"));
    add("GET", "/v3/GlCodes/GetApprovalCodes", fixed("approval-codes.json"));
    add("GET", "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync", fixed("proposals.json"));

    // Locations.
    add("GET", "/GetLocationsMobile", fixed("locations-page.json"));
    add("GET", "/v3/GetLocationDistricts", fixed("districts.json"));
    add("GET", "/locations", fixed("store-locations.json"));
    add("GET", "/locations/{}/notes", fixed("location-notes.json"));
    add("POST", "/locations/{}/notes", fixed("location-note-saved.json"));
    add("GET", "/locations/{}", byId("location-"));

    // Invoices: one page holds them all, so a next page is empty.
    const std::string_view invoices = demoFixture("invoices-page.json");
    // A body without an Offset counts as the first page. An Offset of "0" gets the fixture, while
    // one of "20" gets no items but still a total, so a client that pages on comes to an end.
    add("POST", "/invoices/GetInvoices", [invoices](const RecordedRequest& request, const Captures&) {
        const std::string offset = demoJsonMember(request.body, "Offset").value_or("0");
        if (offset != "0")
            return ScriptedReply::json(R"({"Items":[],"ItemsTotalSumList":[],"TotalRecordsNumber":2})");
        return ScriptedReply::json(std::string(invoices));
    });
    add("POST", "/invoices/GetCommonCategories", fixed("invoice-categories.json"));
    add("GET", "/invoices/{}/ExtendedInfo", byId("invoice-"));
    // Both placeholders are captured but unused: any two segments after "/invoices/" are accepted
    // for PATCH. The GET route above is kept apart by its method.
    add("PATCH", "/invoices/{}/{}", done());

    // Notification settings of a location, and the device's push unsubscription.
    add("GET", "/users/current/locations/{}/email", fixed("notification-email.json"));
    add("GET", "/locations/{}/push", fixed("notification-push.json"));
    add("DELETE", "/unsubscribe", done());

    // Site audits: a location's templates, the tree of a new audit and its templates, the
    // check before an open audit, posting, the completed and filtered lists.
    add("GET", "/subscribers/current/locations/{}/siteaudit/templatetypes/", fixed("audit-template-types.json"));
    add("GET", "/subscribers/current/locations/auditinfo", fixed("audit-tree.json"));
    add("POST", "/subscribers/current/locations/auditinfo", fixed("post-audit.json"));
    add("GET", "/subscribers/current/locations/auditinfo/checklist/templates", fixed("check-list-templates.json"));
    add("GET", "/subscribers/current/locations/auditinfo/checklistitem/templates", fixed("check-item-templates.json"));
    add("GET", "/subscribers/current/locations/checkAuditInfo", fixed("check-audit-info.json"));
    add("POST", "/v3/subscribers/current/siteaudit/open", fixed("open-audit.json"));
    add("GET", "/v3/subscribers/current/siteaudit/audits/completed", fixed("completed-audits.json"));
    add("GET", "/v3/subscribers/current/siteaudit/audits/filtered", fixed("filtered-audits.json"));

    server_ = std::make_unique<loopback::LoopbackServer>();
    // The callback holds this, so the service must stay at its address while the server runs. The
    // reply is made first because the log needs its status. An empty log is skipped, and the log
    // is called with the mutex free, so it may call unrouted or issuedAccessTokens.
    server_->fallback([this](const RecordedRequest& request) {
        ScriptedReply reply = answer(request);
        if (log_) log_(request, reply.status);
        return reply;
    });
}

// Defaulted here, where Routes is a complete type, as the owning pointer needs that to delete it.
DemoService::~DemoService() = default;

ScriptedReply DemoService::answer(const RecordedRequest& request) {
    for (const DemoRoute& route : routes_->list) {
        // Fresh for each route, so a handler sees just the texts of its own pattern.
        Captures captures;
        if (route.method != request.method || !demoPathMatches(route.pattern, request.path, captures)) continue;
        // The token is checked after the match, so an unknown address gets 404 even without a
        // session. A missing header becomes an empty text and fails the check.
        if (route.needsToken && !isIssuedAccess(request.header("Authorization").value_or("")))
            return demoError(401, "The session has expired");
        // Handlers run without the lock because those of the token routes take the mutex
        // themselves.
        return route.answer(request, captures);
    }
    // Reached when no route fits; the request is kept so that a caller can read from unrouted
    // which addresses the client asked for in vain.
    std::lock_guard lock(mutex_);
    unrouted_.push_back(request.method + " " + request.target);
    return demoError(404, "The demo service does not serve this address");
}

ScriptedReply DemoService::signIn(const RecordedRequest& request) {
    // Both endpoints share this, so the body is tried as JSON and then as a form. The user name
    // decides: if the JSON has one, the password is taken from the JSON too, never mixed with a
    // form's.
    std::optional<std::string> user = demoJsonMember(request.body, "username");
    std::optional<std::string> password = demoJsonMember(request.body, "password");
    if (!user) {
        user = demoFormField(request.body, "username");
        password = demoFormField(request.body, "password");
    }
    if (!user) return demoError(400, "The demo service signs in with a user name and a password only");
    // The password is still an optional here, so a missing one compares unequal and gets the same
    // 400 as a wrong one.
    if (*user != kDemoUser || password != kDemoPassword)
        return ScriptedReply::json(
            R"({"errorCode":"40002","ErrorCodes":["40002"],"errorMessage":"The user name or password is incorrect"})",
            400);
    return issueTokens();
}

ScriptedReply DemoService::renew(std::string_view refreshToken) {
    {
        // The inner block releases the mutex before issueTokens locks it again; holding it across
        // the call would lock it twice on one thread. The refresh token stays in the set and can
        // be used for further renewals.
        std::lock_guard lock(mutex_);
        if (refreshTokens_.find(refreshToken) == refreshTokens_.end())
            return demoError(401, "The refresh token is not valid");
    }
    return issueTokens();
}

ScriptedReply DemoService::issueTokens() {
    // Counting and storing happen under one lock, so two sign-ins at once cannot get the same
    // number. The first pair is demo-access-1 and demo-refresh-1. The number comes from the list's
    // size, so entries must not be removed, or numbers would repeat.
    std::lock_guard lock(mutex_);
    const std::string n = std::to_string(accessTokens_.size() + 1);
    accessTokens_.push_back("demo-access-" + n);
    const std::string refresh = "demo-refresh-" + n;
    refreshTokens_.insert(refresh);
    return ScriptedReply::json(R"({"access_token":")" + accessTokens_.back() +
                               R"(","token_type":"Bearer","refresh_token":")" + refresh +
                               R"(","expires_in":3600})");
}

// Expects the scheme exactly as "Bearer " with one space, in this letter case, followed by the
// token. Age is not looked at: a token counts as issued for as long as it is in the list, also
// after a renewal.
bool DemoService::isIssuedAccess(std::string_view authorization) const {
    constexpr std::string_view kScheme = "Bearer ";
    if (!authorization.starts_with(kScheme)) return false;
    authorization.remove_prefix(kScheme.size());
    std::lock_guard lock(mutex_);
    for (const std::string& token : accessTokens_)
        if (token == authorization) return true;
    return false;
}

std::vector<std::string> DemoService::unrouted() const {
    // The lock covers the copy, so the caller gets a snapshot that later requests do not change.
    std::lock_guard lock(mutex_);
    return unrouted_;
}

std::vector<std::string> DemoService::issuedAccessTokens() const {
    // Copied under the lock like unrouted, oldest token first, so the last entry belongs to the
    // latest sign-in or renewal.
    std::lock_guard lock(mutex_);
    return accessTokens_;
}

}  // namespace qorsdk::demo
