// The criteria of the work-order list search body, each on its own.
#include <concepts>
#include <string>
#include <vector>

#include "data/core/remote/models/workorder/params/WorkOrdersRemoteParams.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_criteria_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

using P = WorkOrdersRemoteParams;
using Texts = std::vector<std::optional<std::string>>;
using Ids = std::vector<std::optional<std::int32_t>>;

}  // namespace

// The two date criteria and the amount range share one rule: a bound that is null is left out, so
// a range may be open at either end.
TEST(WorkOrderCriteriaJson, DateAndAmountRanges) {
    const json::Json& http = json::httpClientJson();
    // The values are given by position: from, to, then the flag. The flag is false, not null, so
    // it is written, while the missing upper bound leaves no key.
    EXPECT_EQ(http.encode(P::CallDate{"2024-01-01", std::nullopt, false}), R"({"DateFrom":"2024-01-01","AllowNull":false})");
    EXPECT_EQ(http.encode(P::ScheduleDate{"a", "b", true}), R"({"DateFrom":"a","DateTo":"b","AllowNull":true})");
    EXPECT_EQ(http.encode(P::CallDate{}), "{}");
    // An amount of 0 is a real lower bound and must not vanish like a null one.
    EXPECT_EQ(http.encode(P::NotToExceedAmount{0, std::nullopt}), R"({"ValueFrom":0})");
    EXPECT_EQ(http.encode(P::NotToExceedAmount{-5, -1}), R"({"ValueFrom":-5,"ValueTo":-1})");

    // The flag's key is AllowNull although the member is isAllowNull. The row with both keys
    // proves it: IsAllowNull is skipped as undeclared, so its true does not override the false.
    checkReads<P::CallDate>({
        {"{}", P::CallDate{}, "{}"},
        {R"({"DateFrom":null})", P::CallDate{}, "{}"},
        {R"({"AllowNull":false,"DateTo":"2024-02-01","IsAllowNull":true})", P::CallDate{std::nullopt, "2024-02-01", false},
         R"({"DateTo":"2024-02-01","AllowNull":false})"},
        {R"({"AllowNull":"maybe"})", BadValue{"$.AllowNull"}},
    });
    // A quoted number is accepted and written back bare, so "250" becomes 250. 2147483648 is one
    // more than the largest 32-bit value, 2147483647, and must fail instead of wrapping round; 1.5
    // must fail instead of being cut to 1.
    checkReads<P::NotToExceedAmount>({
        {R"({"ValueFrom":-10,"ValueTo":"250"})", P::NotToExceedAmount{-10, 250}, R"({"ValueFrom":-10,"ValueTo":250})"},
        {R"({"ValueFrom":2147483648})", BadValue{"$.ValueFrom"}},
        {R"({"ValueFrom":1.5})", BadValue{"$.ValueFrom"}},
    });

    // Two kinds with one layout: never comparable, and their text forms differ only in the name.
    static_assert(!std::equality_comparable_with<P::CallDate, P::ScheduleDate>);
    EXPECT_EQ((P::CallDate{"a", std::nullopt, true}).toString(), "CallDate(dateFrom=a, dateTo=null, isAllowNull=true)");
    EXPECT_EQ((P::ScheduleDate{"a", std::nullopt, true}).toString(), "ScheduleDate(dateFrom=a, dateTo=null, isAllowNull=true)");
    EXPECT_EQ((P::NotToExceedAmount{1, 2}).toString(), "NotToExceedAmount(valueFrom=1, valueTo=2)");
}

// A text list has three states that must stay apart: null, which leaves the key out; empty, which
// is written as []; and filled, where single elements may be null as well.
TEST(WorkOrderCriteriaJson, TextLists) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(http.encode(P::Categories{}), "{}");
    EXPECT_EQ(http.encode(P::Categories{Texts{}}), R"({"Value":[]})");
    // Neither the null nor the repeated text is removed, and each keeps its place.
    EXPECT_EQ(http.encode(P::Priorities{Texts{"High", std::nullopt, "High"}}), R"({"Value":["High",null,"High"]})");
    // The digits are kept as they were sent, so 12.50 does not become 12.5. A single text is not
    // taken for a list of one, and an object or array inside the list is refused with the index of
    // that element.
    checkReads<P::WeatherType>({
        {"{}", P::WeatherType{}, "{}"},
        {R"({"Value":null})", P::WeatherType{}, "{}"},
        {R"({"Value":[]})", P::WeatherType{Texts{}}, R"({"Value":[]})"},
        {R"({"Value":["Snow",null,"Snow"],"Other":1})", P::WeatherType{Texts{"Snow", std::nullopt, "Snow"}},
         R"({"Value":["Snow",null,"Snow"]})"},
        // Lenient: a bare number is the text of its digits.
        {R"({"Value":[12.50]})", P::WeatherType{Texts{"12.50"}}, R"({"Value":["12.50"]})"},
        {R"({"Value":"Snow"})", BadValue{"$.Value"}},
        {R"({"Value":[{}]})", BadValue{"$.Value[0]"}},
        {R"({"Value":[["a"]]})", BadValue{"$.Value[0]"}},
    });

    // The criterion has one field, so its hash is that field's hash, which is 0 for null.
    EXPECT_EQ(P::Categories{}.hashCode(), 0);
    EXPECT_EQ(P::Categories{}.toString(), "Categories(value=null)");
    EXPECT_EQ((P::WeatherType{Texts{"a", std::nullopt}}).toString(), "WeatherType(value=[a, null])");
    EXPECT_EQ((P::PurchaseOrderNumbers{Texts{"1"}}).toString(), "PurchaseOrderNumbers(value=[1])");
    EXPECT_EQ((P::WorkOrderNumbers{Texts{"1"}}).toString(), "WorkOrderNumbers(value=[1])");
    EXPECT_NE((P::Categories{Texts{"a", "b"}}), (P::Categories{Texts{"b", "a"}}));
    // No list and an empty list are different criteria, in line with their different written
    // forms.
    EXPECT_NE(P::Categories{}, P::Categories{Texts{}});
    // Checked while compiling: the two kinds hold the same list type but are types of their own,
    // so one cannot be compared with the other by mistake.
    static_assert(!std::equality_comparable_with<P::Categories, P::Priorities>);
}

// The same three states as for the texts, now with numbers as elements, followed by the criterion
// that holds a single flag.
TEST(WorkOrderCriteriaJson, IdListsAndInvoiced) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(http.encode(P::ProviderIds{Ids{4, 9}}), R"({"Value":[4,9]})");
    EXPECT_EQ(http.encode(P::ProviderIds{Ids{}}), R"({"Value":[]})");
    EXPECT_EQ(http.encode(P::WeatherTypeId{}), "{}");
    // False asks for something else than no criterion at all, so it has to be written; just the
    // null flag gives an empty object.
    EXPECT_EQ(http.encode(P::IsInvoiced{false}), R"({"Value":false})");
    EXPECT_EQ(http.encode(P::IsInvoiced{true}), R"({"Value":true})");
    EXPECT_EQ(http.encode(P::IsInvoiced{}), "{}");

    // The range check works for each element: 1 is accepted, 2147483648 at index 1 is not, and the
    // path names that index. A null element is allowed and keeps its place.
    checkReads<P::WorkOrderIds>({
        {R"({"Value":[1,null,3]})", P::WorkOrderIds{Ids{1, std::nullopt, 3}}, R"({"Value":[1,null,3]})"},
        {"{}", P::WorkOrderIds{}, "{}"},
        {R"({"Value":null})", P::WorkOrderIds{}, "{}"},
        {R"({"Value":[]})", P::WorkOrderIds{Ids{}}, R"({"Value":[]})"},
        {R"({"Value":[1,2147483648]})", BadValue{"$.Value[1]"}},
        {R"({"Value":[1,{}]})", BadValue{"$.Value[1]"}},
        {R"({"Value":5})", BadValue{"$.Value"}},
    });
    // An array holding one flag is not unwrapped into that flag.
    checkReads<P::IsInvoiced>({
        {R"({"Value":false})", P::IsInvoiced{false}, R"({"Value":false})"},
        {R"({"Value":null,"x":1})", P::IsInvoiced{}, "{}"},
        {R"({"Value":[true]})", BadValue{"$.Value"}},
    });

    EXPECT_NE((P::WorkOrderIds{Ids{1, 2}}), (P::WorkOrderIds{Ids{2, 1}}));
    // The list hash starts at 1: the element 1 gives 1 * 31 + 1 = 32, and the null gives 32 * 31 +
    // 0 = 992.
    EXPECT_EQ((P::WorkOrderIds{Ids{1, std::nullopt}}).hashCode(), hashStep(hashStep(1, 1), 0));
    EXPECT_EQ(P::IsInvoiced{true}.hashCode(), 1);
    EXPECT_EQ(P::IsInvoiced{}.hashCode(), 0);
    EXPECT_EQ((P::ProviderIds{Ids{4, std::nullopt}}).toString(), "ProviderIds(value=[4, null])");
    EXPECT_EQ((P::WeatherTypeId{Ids{1}}).toString(), "WeatherTypeId(value=[1])");
    EXPECT_EQ(P::IsInvoiced{false}.toString(), "IsInvoiced(value=false)");
    static_assert(!std::equality_comparable_with<P::ProviderIds, P::WorkOrderIds>);
    static_assert(!std::equality_comparable_with<P::WorkOrderIds, P::WeatherTypeId>);
}

// These criteria hold two fields each, so the rows set one and leave the other null to show that
// they are read and written independently.
TEST(WorkOrderCriteriaJson, LocationsTradesAndStatuses) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(http.encode(P::Locations{}), "{}");
    // The empty id list is written and the null store list is not, which shows that each field
    // decides for itself.
    EXPECT_EQ(http.encode(P::Locations{Ids{}, std::nullopt}), R"({"LocationIds":[]})");
    // Store ids are texts, so the leading zeros of 0042 survive; as a number it would become 42.
    EXPECT_EQ(http.encode(P::Locations{Ids{5, std::nullopt, 7}, Texts{"0042"}}), R"({"LocationIds":[5,null,7],"StoreIds":["0042"]})");
    // Both sides have null location ids and differ only in a null against an empty store list, so
    // the second field must be compared as well.
    EXPECT_NE((P::Locations{std::nullopt, std::nullopt}), (P::Locations{std::nullopt, Texts{}}));
    checkReads<P::Locations>({
        {R"({"LocationIds":[1]})", P::Locations{Ids{1}, std::nullopt}, R"({"LocationIds":[1]})"},
        {"{}", P::Locations{}, "{}"},
        // Store ids are texts: a bare number keeps its digits.
        {R"({"StoreIds":[42,null]})", P::Locations{std::nullopt, Texts{"42", std::nullopt}}, R"({"StoreIds":["42",null]})"},
        {R"({"LocationIds":{}})", BadValue{"$.LocationIds"}},
    });
    EXPECT_EQ((P::Locations{Ids{1}, std::nullopt}).toString(), "Locations(locationIds=[1], storeIds=null)");

    // The flag comes before the list in both the initializer and the written text.
    EXPECT_EQ(http.encode(P::Trades{false, Texts{}}), R"({"UseFullTextSearch":false,"Value":[]})");
    EXPECT_EQ(http.encode(P::Trades{true, std::nullopt}), R"({"UseFullTextSearch":true})");
    EXPECT_EQ(http.encode(P::Trades{}), "{}");
    checkReads<P::Trades>({
        {R"({"Value":["HVAC",null]})", P::Trades{std::nullopt, Texts{"HVAC", std::nullopt}}, R"({"Value":["HVAC",null]})"},
        {R"({"Value":{}})", BadValue{"$.Value"}},
    });
    EXPECT_EQ((P::Trades{true, Texts{"a"}}).toString(), "Trades(useFullTextSearch=true, value=[a])");

    EXPECT_EQ(http.encode(P::WorkOrderStatuses{}), "{}");
    EXPECT_EQ(http.encode(P::WorkOrderStatuses{.primary = "OPEN"}), R"({"Primary":"OPEN"})");
    // An empty text is a value and is written, unlike a null one.
    EXPECT_EQ(http.encode(P::WorkOrderStatuses{.extended = ""}), R"({"Extended":""})");
    // The null primary status leaves no trace in the written text, even though its key was in the
    // input.
    checkReads<P::WorkOrderStatuses>({
        {"{}", P::WorkOrderStatuses{}, "{}"},
        {R"({"Extended":"Parts","Primary":null})", P::WorkOrderStatuses{.extended = "Parts"}, R"({"Extended":"Parts"})"},
    });
    EXPECT_EQ(P::WorkOrderStatuses{.primary = "OPEN"}.toString(), "WorkOrderStatuses(primary=OPEN, extended=null)");
}

// Reads empty objects with settings other than those of the client, to show which keys are
// optional by themselves and which only through the client's settings.
TEST(WorkOrderCriteriaJson, KeysWithoutDefaultAreExpectedUnderExplicitNulls) {
    // The criteria's fields have no default: only the client's settings let an absent key read
    // as null. A reader that demands explicit nulls names the missing keys; the status entry's
    // keys default to null and may be absent under any settings.
    const json::Json explicitNulls(json::JsonConfig::rootContainer());
    // The exception is caught by hand because its list of missing fields is checked too. The
    // failure line is reached only if the read wrongly succeeds.
    try {
        explicitNulls.decode<P::Locations>("{}");
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        // Both keys are reported at once, in field order, rather than just the first one found
        // missing.
        EXPECT_EQ(e.missingFields(), (std::vector<std::string>{"LocationIds", "StoreIds"}));
    }
    EXPECT_THROW(explicitNulls.decode<P::Categories>("{}"), json::MissingFieldException);
    // A key that is present with null is enough for these settings: the value may be null, but it
    // has to be stated.
    EXPECT_TRUE(explicitNulls.decode<P::Categories>(R"({"Value":null})") == P::Categories{});
    EXPECT_TRUE(explicitNulls.decode<P::WorkOrderStatuses>("{}") == P::WorkOrderStatuses{});
    // The whole search body reads from an empty object here too, so its own fields may be absent,
    // unlike the keys inside most of its criteria.
    EXPECT_TRUE(explicitNulls.decode<P>("{}") == P{});
}

}  // namespace work_order_criteria_test
