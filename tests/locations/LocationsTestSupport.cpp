#include "LocationsTestSupport.h"

#include <gtest/gtest.h>

#include <boost/url/parse_query.hpp>
#include <fstream>
#include <sstream>

namespace qorsdk::test {

DecodedQuery decodeQuery(const std::string& query) {
    DecodedQuery out;
    if (query.empty()) return out;
    const auto parsed = boost::urls::parse_query(query);
    EXPECT_TRUE(parsed.has_value()) << query;
    if (!parsed) return out;
    for (const auto& param : *parsed) out.emplace_back(param.key.decode(), param.value.decode());
    return out;
}

std::string locationFixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/locations/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace qorsdk::test
