/*
 * Merges two descriptions of a refusal, the JSON error body and the "error-code" header, into one
 * response failure. A readable body sets the main code and the message, and the header then only
 * extends the code list; without such a body the header makes the failure alone. Codes from both
 * sources go through the same strict integer reader.
 */
#include "data/core/remote/errors/ErrorCodeMapper.h"

#include <string>
#include <vector>

#include "data/core/remote/errors/ErrorBodyDecoder.h"

namespace qorsdk {

namespace {
constexpr std::string_view kErrorCodeHeader = "error-code";
}  // namespace

std::optional<std::int32_t> parseInt32(std::string_view text) noexcept {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Also catches a lone "+" or "-", whose sign was just removed.
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // The limit is one above the largest int32 so that the digits of "-2147483648" pass.
        // Checking after each digit also keeps the 64-bit value from overflowing on long input.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (negative) value = -value;
    // Refuses "2147483648" without a minus sign, which the check in the loop lets through.
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ErrorCodeMapper::mapErrorHeaderCode(const http::Headers& headers) const {
    const auto value = headers.get(kErrorCodeHeader);
    return value ? parseInt32(*value) : std::nullopt;
}

std::optional<CoreException::Network::Response> ErrorCodeMapper::map(std::string_view body, std::int32_t httpStatus,
                                                                     const http::Headers& headers) const {
    const std::string headerValue = headers.get(kErrorCodeHeader).value_or(std::string());

    std::optional<CoreException::Network::Response> result;
    if (auto fields = decodeErrorBody(json_, body, firstLine(body))) {
        // A decoded body whose main code is not an integer counts as no error body, which leaves
        // the header to decide.
        if (const auto internalCode = parseInt32(fields->errorCode)) {
            std::vector<std::int32_t> codes;
            // A given list replaces the main code instead of adding to it, even when the list is
            // empty. Main code 12 with the list "3", "x" gives the codes {3}, and a header of 7
            // then makes them {3, 7}.
            if (fields->errorCodes) {
                for (const auto& text : *fields->errorCodes) {
                    if (const auto code = parseInt32(text)) codes.push_back(*code);
                }
            } else {
                codes.push_back(*internalCode);
            }
            result.emplace(httpStatus, *internalCode, std::move(codes), std::move(fields->errorMessage));
        }
    }

    if (!headerValue.empty()) {
        const std::int32_t headerCode = parseInt32(headerValue).value_or(0);
        if (result) {
            auto codes = result->internalCodes();
            codes.push_back(headerCode);
            result = result->withInternalCodes(std::move(codes));
        } else {
            // Here the header's code is the main code only; the list stays empty.
            result.emplace(httpStatus, headerCode, std::vector<std::int32_t>{}, std::string(firstLine(body)));
        }
    }
    return result;
}

std::optional<CoreException::Network::Response> getErrorResponseModel(const HttpResponseSnapshot& response,
                                                                      const ErrorCodeMapper& errorCodeMapper) {
    return errorCodeMapper.map(response.body(), response.status(), response.headers());
}

}  // namespace qorsdk
