#pragma once
// The example answers of the account exchanges, kept under tests/fixtures/account-wire/.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace qorsdk::test {

inline std::string accountFixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/account-wire/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qorsdk::test
