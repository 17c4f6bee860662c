// The currency code answer.
#include <string>

#include "data/core/remote/models/reference/CurrencyAlphabeticCodeRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace currency_alphabetic_code_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

TEST(CurrencyAlphabeticCodeRemoteJson, ReadCases) {
    const CurrencyAlphabeticCodeRemote none{};
    const CurrencyAlphabeticCodeRemote usd{.alphabeticalCode = "USD"};
    checkReads<CurrencyAlphabeticCodeRemote>({
        {R"({})", none, R"({})"},
        {R"({"AlphabeticalCode":null})", none, R"({})"},
        // Only the exact key: a lower-case first letter or the record's own spelling is skipped.
        {R"({"alphabeticalCode":"USD"})", none, R"({})"},
        {R"({"AlphabeticCode":"USD"})", none, R"({})"},
        {R"({"AlphabeticalCode":"USD"})", usd, R"({"AlphabeticalCode":"USD"})"},
        {R"({"CurrencyId":3,"AlphabeticalCode":"EUR","Symbol":"€"})", CurrencyAlphabeticCodeRemote{.alphabeticalCode = "EUR"},
         R"({"AlphabeticalCode":"EUR"})"},
        {R"({"AlphabeticalCode":{}})", BadValue{"$.AlphabeticalCode"}},
    });
}

TEST(CurrencyAlphabeticCodeRemoteJson, ValueMembers) {
    const CurrencyAlphabeticCodeRemote a{}, b{};
    const CurrencyAlphabeticCodeRemote empty{.alphabeticalCode = ""};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), 0);
    EXPECT_EQ(empty.hashCode(), 0);
    EXPECT_NE(a, empty);
    EXPECT_EQ(a.toString(), "CurrencyAlphabeticCodeRemote(alphabeticalCode=null)");
    EXPECT_EQ(CurrencyAlphabeticCodeRemote{.alphabeticalCode = "USD"}.toString(),
              "CurrencyAlphabeticCodeRemote(alphabeticalCode=USD)");
    EXPECT_EQ(json::httpClientJson().encode(empty), R"({"AlphabeticalCode":""})");
}

}  // namespace currency_alphabetic_code_remote_test
