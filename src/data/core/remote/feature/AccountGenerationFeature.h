#pragma once
// Keeps the answers of one account away from the next. Every request remembers the account
// generation it was sent under; when the generation changed by the time the complete answer
// is back (a sign-in, sign-out or subscriber switch happened meanwhile), the answer is dropped
// and the call fails with UserFeatureException::AuthorizedUserOnlyException. Every local save
// made for the account follows one of these answers, so none of them can store the previous
// account's data after that account's tables were wiped. A renewal's retry keeps the
// generation of the request it repeats.
#include <functional>
#include <memory>

#include "data/datasources/settings/AuthSettings.h"
#include "qorsdk/http/HttpClient.h"

namespace qorsdk {

class AccountGenerationFeature {
public:
    struct Config {
        std::shared_ptr<AuthSettings> authSettings;
    };

    explicit AccountGenerationFeature(std::shared_ptr<AuthSettings> authSettings);

    static std::shared_ptr<AccountGenerationFeature> prepare(std::function<void(Config&)> block);
    /// Stamps requests first of all request phases and checks answers in the final receive
    /// phase, after the answer went through the plug-ins installed before.
    static void install(std::shared_ptr<AccountGenerationFeature> plugin, http::HttpClient& client);

    /// Marks `request` with the current generation unless it carries one already.
    void stamp(http::HttpRequestBuilder& request) const;
    /// Raises AuthorizedUserOnlyException when the request of `answer` was sent under another
    /// generation than the current one.
    void check(const http::HttpResponse& answer) const;

private:
    std::shared_ptr<AuthSettings> authSettings_;
};

}  // namespace qorsdk
