#pragma once
// Table-driven reading checks for wire records: each case is a JSON text and either the record
// it reads as (and, optionally, the text it is written back as) or the failure it must give.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::test {

/// A missing-field failure: the keys it names, the record lacking them, where that record sits.
struct MissingKeys {
    std::vector<std::string> keys;
    std::string serialName;
    std::string path = "$";
};

/// Any other reading failure (wrong kind, null where none is allowed, out of range), by path.
struct BadValue {
    std::string path;
};

template <class T>
struct ReadCase {
    std::string json;
    std::variant<T, MissingKeys, BadValue> expected;
    std::optional<std::string> written{};  // the read record, written back
};

inline std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/workorder/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T>
void checkReads(const std::vector<ReadCase<T>>& cases) {
    const json::Json& http = json::httpClientJson();
    for (const ReadCase<T>& c : cases) {
        SCOPED_TRACE(c.json);
        if (const T* record = std::get_if<T>(&c.expected)) {
            try {
                const T read = http.decode<T>(c.json);
                EXPECT_TRUE(read == *record) << read.toString() << "\n  expected " << record->toString();
                const std::string text = http.encode(read);
                if (c.written) {
                    EXPECT_EQ(text, *c.written);
                }
                // What was written reads back as the same record.
                EXPECT_TRUE(http.decode<T>(text) == read) << text;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "refused: " << e.what();
            }
        } else if (const MissingKeys* missing = std::get_if<MissingKeys>(&c.expected)) {
            try {
                http.decode<T>(c.json);
                ADD_FAILURE() << "accepted";
            } catch (const json::MissingFieldException& e) {
                EXPECT_EQ(e.missingFields(), missing->keys);
                EXPECT_EQ(e.serialName(), missing->serialName);
                EXPECT_EQ(e.path(), missing->path);
                const std::string message = e.what();
                EXPECT_NE(message.find("'" + missing->serialName + "'"), std::string::npos) << message;
                for (const std::string& key : missing->keys)
                    EXPECT_NE(message.find(key), std::string::npos) << message;
            } catch (const std::exception& e) {
                ADD_FAILURE() << "other failure: " << e.what();
            }
        } else {
            const BadValue& bad = std::get<BadValue>(c.expected);
            try {
                http.decode<T>(c.json);
                ADD_FAILURE() << "accepted";
            } catch (const json::JsonDecodingException& e) {
                EXPECT_EQ(e.path(), bad.path) << e.what();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "other failure: " << e.what();
            }
        }
    }
}

/// Occurrences of `needle` in `text`.
inline std::size_t countOf(const std::string& text, const std::string& needle) {
    std::size_t n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

}  // namespace qorsdk::test
