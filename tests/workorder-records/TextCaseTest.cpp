// The library's case-insensitive text equality.
#include <optional>
#include <string>
#include <vector>

#include "tools/TextCase.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace text_case_test {

using namespace qorsdk;

namespace {

struct CaseCase {
    const char* label;
    std::optional<std::string> a;
    std::optional<std::string> b;
    bool equal;
};

}  // namespace

TEST(EqualsIgnoringCase, ComparesLetterByLetterWithoutRegardToCase) {
    const std::vector<CaseCase> cases = {
        {"ASCII letters", "Plumbing", "PLUMBING", true},
        {"identical texts", "HVAC", "HVAC", true},
        {"Latin-1 letters", "Ä", "ä", true},
        {"Cyrillic letters", "Сантехника", "САНТЕХНИКА", true},
        {"Greek final sigma folds through its upper case", "ς", "Σ", true},
        {"long s folds to s through its upper case", "ſ", "S", true},
        {"digits and punctuation only match themselves", "a-1", "A-1", true},
        {"different letters", "Plumbing", "Plumbinf", false},
        {"a prefix is not equal", "a", "ab", false},
        {"a trailing blank counts", "NotVisible ", "notvisible", false},
        {"an absent and an empty text", std::nullopt, "", false},
        {"an empty and an absent text", "", std::nullopt, false},
        {"two absent texts", std::nullopt, std::nullopt, true},
        {"two empty texts", "", "", true},
        // Length is counted in UTF-16 units: "ß" is one unit, "SS" two.
        {"sharp s has no one-unit upper case", "ß", "SS", false},
        {"a character outside the BMP matches itself", "x😀", "X😀", true},
        {"outside the BMP, case is not folded", "𐐨", "𐐀", false},
    };
    for (const CaseCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(equalsIgnoringCase(c.a, c.b), c.equal);
        EXPECT_EQ(equalsIgnoringCase(c.b, c.a), c.equal) << "the equality is symmetric";
    }
}

}  // namespace text_case_test
