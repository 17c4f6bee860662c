#pragma once
// Answers that are bare JSON arrays of records: read as a whole list, or not at all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::test {

template <class T>
std::string listText(const std::vector<T>& list) {
    return textOf(list);
}

/// Reads `json` as a list of T and checks it against `expected`, then that the list written
/// back reads as the same list.
template <class T>
void expectListReads(const std::string& json, const std::vector<T>& expected) {
    SCOPED_TRACE(json);
    const json::Json& http = json::httpClientJson();
    try {
        const auto read = http.decode<std::vector<T>>(json);
        EXPECT_TRUE(read == expected) << listText(read) << "\n  expected " << listText(expected);
        EXPECT_TRUE(http.decode<std::vector<T>>(http.encode(read)) == read);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "refused: " << e.what();
    }
}

}  // namespace qorsdk::test
