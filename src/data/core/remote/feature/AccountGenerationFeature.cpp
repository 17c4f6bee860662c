/*
 * Rejects answers that belong to an earlier account generation. An interceptor in the Before phase
 * stamps each request that has no stamp yet with the current generation, and a receive interceptor
 * compares that stamp with the generation in force when the answer has passed the later handlers.
 * The stamp travels in the request's attributes, so concurrent requests need no shared table.
 */
#include "data/core/remote/feature/AccountGenerationFeature.h"

#include <cstdint>
#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

namespace {

// Stamping and checking must use the same key, so it is created once and shared.
const http::AttributeKey<std::uint64_t>& sentUnder() {
    static const http::AttributeKey<std::uint64_t> key("AccountGeneration");
    return key;
}

Task<void> nothingToAwait() { co_return; }

}  // namespace

AccountGenerationFeature::AccountGenerationFeature(std::shared_ptr<AuthSettings> authSettings)
    : authSettings_(std::move(authSettings)) {}

std::shared_ptr<AccountGenerationFeature> AccountGenerationFeature::prepare(std::function<void(Config&)> block) {
    Config config;
    if (block) block(config);
    return std::make_shared<AccountGenerationFeature>(http::requireMember(config.authSettings, "authSettings"));
}

// Both handlers capture the shared pointer, which keeps the plugin alive as long as they exist.
void AccountGenerationFeature::install(std::shared_ptr<AccountGenerationFeature> plugin, http::HttpClient& client) {
    client.interceptRequest(http::RequestPhase::Before, [plugin](http::HttpRequestBuilder& request) {
        // Runs in a plain lambda, so the stamp is set before the empty task is even returned.
        plugin->stamp(request);
        return nothingToAwait();
    });
    client.interceptReceive([plugin](std::shared_ptr<http::HttpClient>, http::HttpResponse answer,
                                     http::ReceiveProceed proceed) -> Task<http::HttpResponse> {
        http::HttpResponse passed = co_await proceed(std::move(answer));
        // Checking after proceed also catches an account change during the remaining receive
        // steps.
        plugin->check(passed);
        co_return passed;
    });
}

void AccountGenerationFeature::stamp(http::HttpRequestBuilder& request) const {
    if (!request.attributes) request.attributes = std::make_shared<http::Attributes>();
    // The first stamp wins: a request sent again with the same attributes is still measured
    // against the generation it started under.
    if (request.attributes->contains(sentUnder())) return;
    request.attributes->put(sentUnder(), authSettings_->accountGeneration());
}

void AccountGenerationFeature::check(const http::HttpResponse& answer) const {
    const auto& attributes = answer.request().attributes;
    const std::uint64_t* generation = attributes ? attributes->get(sentUnder()) : nullptr;
    // A request stamped 3 is refused once the generation is 4; one without a stamp passes
    // unchecked.
    if (generation && *generation != authSettings_->accountGeneration())
        std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
}

}  // namespace qorsdk
