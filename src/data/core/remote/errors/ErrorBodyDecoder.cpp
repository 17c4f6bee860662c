#include "data/core/remote/errors/ErrorBodyDecoder.h"

#include <rapidjson/document.h>

#include <initializer_list>

namespace qorsdk {

namespace {

// Text fields take a string or a number; numbers arrive as their source text (see the parse
// flags below), so a code sent as 502 or as "502" reads the same.
std::optional<std::string> textOf(const rapidjson::Value& v) {
    if (v.IsString()) return std::string(v.GetString(), v.GetStringLength());
    return std::nullopt;
}

bool isOneOf(std::string_view key, std::initializer_list<std::string_view> names) {
    for (const auto name : names) {
        if (key == name) return true;
    }
    return false;
}

}  // namespace

std::optional<ErrorBodyFields> decodeErrorBody(std::string_view body) noexcept {
    try {
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseNumbersAsStringsFlag>(body.data(), body.size());
        if (doc.HasParseError() || !doc.IsObject()) return std::nullopt;

        std::optional<std::string> code;
        std::optional<std::string> message;
        std::optional<std::vector<std::string>> codes;
        // Keys in any order; a later occurrence of a field (under any of its names) wins.
        for (const auto& member : doc.GetObject()) {
            const std::string_view key(member.name.GetString(), member.name.GetStringLength());
            const auto& value = member.value;
            if (isOneOf(key, {"errorCode", "ErrorCode", "code"})) {
                code = textOf(value);
                if (!code) return std::nullopt;
            } else if (isOneOf(key, {"errorMessage", "ErrorMessage", "title"})) {
                message = textOf(value);
                if (!message) return std::nullopt;
            } else if (key == "ErrorCodes") {
                if (value.IsNull()) {
                    codes.reset();
                    continue;
                }
                if (!value.IsArray()) return std::nullopt;
                std::vector<std::string> list;
                for (const auto& element : value.GetArray()) {
                    auto text = textOf(element);
                    if (!text) return std::nullopt;
                    list.push_back(std::move(*text));
                }
                codes = std::move(list);
            }
        }
        if (!code || !message) return std::nullopt;
        return ErrorBodyFields{std::move(*code), std::move(codes), std::move(*message)};
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace qorsdk
