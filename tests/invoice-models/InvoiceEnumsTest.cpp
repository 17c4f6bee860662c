// The invoice enumerations: entries, positions, value properties and text forms, and the
// lookups that turn service ids and texts into entries.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qorsdk/api/invoices/InvoiceChargeUnitType.h"
#include "qorsdk/api/invoices/InvoiceClientSkillLevel.h"
#include "qorsdk/api/invoices/InvoiceLaborType.h"
#include "qorsdk/api/invoices/InvoiceLoadCommand.h"
#include "qorsdk/api/invoices/InvoiceRejectionReasonType.h"
#include "qorsdk/api/invoices/InvoiceStatus.h"
#include "qorsdk/api/invoices/InvoiceStatusAction.h"
#include "qorsdk/api/invoices/InvoicesAssignedToState.h"
#include "qorsdk/api/invoices/InvoicesFilterSort.h"
#include "qorsdk/core/Throwable.h"

namespace qorsdk {
namespace {

/// "NAME=value" for every entry in `values()` order; the position is the index in the list.
template <class E, class Value>
std::vector<std::string> entries(Value value) {
    std::vector<std::string> out;
    int position = 0;
    for (const E entry : E::values()) {
        // The position check sits inside the helper, so each call to entries() also proves that
        // ordinals count up from 0 without gaps. EXPECT_EQ evaluates its arguments once, so
        // position++ advances by one per entry, and a mismatch is non-fatal, so the list is still
        // built.
        EXPECT_EQ(entry.ordinal(), position++) << entry.toString();
        out.push_back(entry.toString() + "=" + value(entry));
    }
    return out;
}
// These three generic lambdas choose the right-hand side of "NAME=value". The explicit std::string
// lets entries() join the key with + whatever string type key() has.
auto keyOf = [](auto e) { return std::string(e.key()); };
auto valueOf = [](auto e) { return std::to_string(e.value()); };
// For enumerations compared by name alone: the empty text leaves "INIT=" with nothing after the
// sign.
auto none = [](auto) { return std::string(); };

using Entries = std::vector<std::string>;

// Whole lists are compared, so an entry that is added, dropped, renamed or moved fails here, not
// just one with a changed value.
TEST(InvoiceEnums, EntriesPositionsAndValuesInDeclarationOrder) {
    EXPECT_EQ(entries<InvoiceLoadCommand>(none), (Entries{"INIT=", "NEXT="}));
    EXPECT_EQ(entries<InvoiceStatus>(keyOf),
              (Entries{"OPEN=Open", "ON_HOLD=On Hold", "APPROVED=Approved", "REJECTED=Rejected", "REVIEWED=Reviewed",
                       "PAID=Paid", "DISPUTED=Disputed", "UNKNOWN=Unknown"}));
    EXPECT_EQ(entries<InvoiceStatusAction>(none), (Entries{"ON_HOLD=", "APPROVE=", "REJECT=", "RETURN="}));
    EXPECT_EQ(entries<InvoicesAssignedToState>(keyOf),
              (Entries{"ASSIGNED_ANYONE=ToAnyone", "ASSIGNED_TO_ME=ToMe", "UNASSIGNED=UnAssigned"}));
    // Names and keys differ most clearly here: DATE carries "InvoiceDate", the text the lookup
    // further down has to be given.
    EXPECT_EQ(entries<InvoicesFilterSort>(keyOf),
              (Entries{"AMOUNT=Amount", "DATE=InvoiceDate", "TRADE=Trade", "STATUS=Status"}));
    // In this enumeration value and position coincide (0 to 3). In the numeric ones below the
    // values start at 1, so mixing up the two would be off by one there.
    EXPECT_EQ(entries<InvoiceRejectionReasonType>(valueOf),
              (Entries{"CUSTOM=0", "WORKORDER_NOT_INVOICEABLE=1", "INVOICE_REQUIRES_CORRECTION=2", "OTHER=3"}));
    // Position and value part ways at the end: position 15 is UNKNOWN with value -10, while value
    // 15 belongs to ML at position 14.
    EXPECT_EQ(entries<InvoiceChargeUnitType>(valueOf),
              (Entries{"EACH=1", "BOX=2", "FEET=3", "SQ_FT=4", "LBS=5", "GAL=6", "OZ=7", "M=8", "CM=9", "SQ_M=10",
                       "SQ_CM=11", "KG=12", "G=13", "L=14", "ML=15", "UNKNOWN=-10"}));
    EXPECT_EQ(entries<InvoiceClientSkillLevel>(valueOf),
              (Entries{"SUPERVISOR=1", "TECHNICIAN=2", "HELPER=3", "UNKNOWN=-10"}));
    EXPECT_EQ(entries<InvoiceLaborType>(valueOf),
              (Entries{"REGULAR=1", "OVERTIME=2", "DOUBLE_TIME=3", "UNKNOWN=-10"}));
}

TEST(InvoiceEnums, AnEntryShowsItsNameNotItsKey) {
    EXPECT_EQ(InvoiceStatus(InvoiceStatus::ON_HOLD).toString(), "ON_HOLD");
    EXPECT_EQ(InvoiceStatus(InvoiceStatus::ON_HOLD).key(), "On Hold");
    EXPECT_EQ(InvoicesFilterSort(InvoicesFilterSort::DATE).toString(), "DATE");
    EXPECT_EQ(InvoiceChargeUnitType::values().front(), InvoiceChargeUnitType::EACH);
    // UNKNOWN comes last although its value, -10, is the smallest, so values() follows the
    // declaration and is not sorted by value.
    EXPECT_EQ(InvoiceChargeUnitType::values().back(), InvoiceChargeUnitType::UNKNOWN);
    // Entries of one enumeration compare by position only.
    EXPECT_EQ(InvoiceStatus(InvoiceStatus::PAID), InvoiceStatus::values()[5]);
    EXPECT_NE(InvoiceStatus(InvoiceStatus::PAID), InvoiceStatus(InvoiceStatus::OPEN));
}

// Folding covers letter case alone: "oN hOlD" matches, but "OnHold" lacks the space and " Open"
// has one too many, so both end as UNKNOWN. No text makes this lookup throw; absent and empty
// texts also give UNKNOWN. The "Unknown" row passes whether the key matched or the fallback
// applied.
TEST(InvoiceEnumLookups, StatusTextsIgnoreLetterCaseButNothingElse) {
    const struct {
        std::optional<std::string_view> text;
        InvoiceStatus expected;
    } cases[] = {
        {"On Hold", InvoiceStatus::ON_HOLD},  {"on hold", InvoiceStatus::ON_HOLD},
        {"ON HOLD", InvoiceStatus::ON_HOLD},  {"oN hOlD", InvoiceStatus::ON_HOLD},
        {"Paid", InvoiceStatus::PAID},        {"OnHold", InvoiceStatus::UNKNOWN},
        {" Open", InvoiceStatus::UNKNOWN},    {std::nullopt, InvoiceStatus::UNKNOWN},
        {"Unknown", InvoiceStatus::UNKNOWN},  {"", InvoiceStatus::UNKNOWN},
    };
    // The text is tested before it is dereferenced for the message, because reading an empty
    // optional is undefined.
    for (const auto& c : cases)
        EXPECT_EQ(findInvoicesStatus(c.text), c.expected) << (c.text ? *c.text : "(absent)");
}

// Unlike the status lookup, these two have no entry to fall back on, so a text without a match
// ends in an exception.
TEST(InvoiceEnumLookups, FilterTextsMatchExactlyOrFail) {
    EXPECT_EQ(findInvoicesFilterSort("InvoiceDate"), InvoicesFilterSort::DATE);
    EXPECT_EQ(findInvoicesFilterSort("Status"), InvoicesFilterSort::STATUS);
    EXPECT_EQ(findInvoicesAssignedTo("UnAssigned"), InvoicesAssignedToState::UNASSIGNED);
    EXPECT_EQ(findInvoicesAssignedTo("ToMe"), InvoicesAssignedToState::ASSIGNED_TO_ME);

    // The lookup is a generic parameter because the two functions passed in return different
    // types; the result is discarded, since just the failure matters. An exception of another type
    // is not caught here and fails the test through the framework.
    const auto expectNoElement = [](auto lookup, std::optional<std::string_view> text) {
        try {
            lookup(text);
            // Reached when the lookup returned normally, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << "no failure for " << (text ? *text : "(absent)");
        } catch (const NoSuchElementException& e) {
            EXPECT_STREQ(e.what(), "Array contains no element matching the predicate.");
        }
    };
    // "DATE" is the entry's name, not its key, and "invoicedate" is the key in the wrong case;
    // neither may match. Absent and empty texts fail in the same way.
    for (const auto text : {std::optional<std::string_view>("DATE"), std::optional<std::string_view>("invoicedate"),
                            std::optional<std::string_view>(), std::optional<std::string_view>("")})
        expectNoElement(findInvoicesFilterSort, text);
    // "Unassigned" differs from the key "UnAssigned" in the case of one letter, which is enough to
    // miss.
    for (const auto text : {std::optional<std::string_view>("Unassigned"), std::optional<std::string_view>("UNASSIGNED"),
                            std::optional<std::string_view>()})
        expectNoElement(findInvoicesAssignedTo, text);
}

// The ids are picked where a lookup by position would give another entry: id 1 is EACH, but
// position 1 is BOX.
TEST(InvoiceEnumLookups, IdsMatchTheEntriesValuesNotTheirPositions) {
    const std::optional<std::int32_t> absent;
    EXPECT_EQ(findInvoiceLineItemUnitType(1), InvoiceChargeUnitType::EACH);
    EXPECT_EQ(findInvoiceLineItemUnitType(15), InvoiceChargeUnitType::ML);
    // Position 0 holds EACH, yet no unit has the value 0, so the answer is UNKNOWN.
    EXPECT_EQ(findInvoiceLineItemUnitType(0), InvoiceChargeUnitType::UNKNOWN);
    EXPECT_EQ(findInvoiceLineItemUnitType(absent), InvoiceChargeUnitType::UNKNOWN);
    EXPECT_EQ(findInvoiceClientSkillLevel(3), InvoiceClientSkillLevel::HELPER);
    // Ids 0 and 4 lie just outside the valid 1 to 3, and an absent id is treated like an unmatched
    // one.
    for (const auto id : {std::optional<std::int32_t>(0), std::optional<std::int32_t>(4), absent})
        EXPECT_EQ(findInvoiceClientSkillLevel(id), InvoiceClientSkillLevel::UNKNOWN);
    EXPECT_EQ(findInvoiceLaborType(2), InvoiceLaborType::OVERTIME);
    // -10 is UNKNOWN's own value, so a match and the fallback give the same entry.
    EXPECT_EQ(findInvoiceLaborType(-10), InvoiceLaborType::UNKNOWN);
    EXPECT_EQ(findInvoiceLaborType(absent), InvoiceLaborType::UNKNOWN);

    // Rejection reasons have no UNKNOWN entry; ids outside 0 to 3 become OTHER. That includes -10,
    // which has no special meaning here.
    const struct {
        std::int32_t id;
        InvoiceRejectionReasonType expected;
    } reasons[] = {
        {0, InvoiceRejectionReasonType::CUSTOM},
        {1, InvoiceRejectionReasonType::WORKORDER_NOT_INVOICEABLE},
        {2, InvoiceRejectionReasonType::INVOICE_REQUIRES_CORRECTION},
        {3, InvoiceRejectionReasonType::OTHER},
        {4, InvoiceRejectionReasonType::OTHER},
        {-1, InvoiceRejectionReasonType::OTHER},
        {-10, InvoiceRejectionReasonType::OTHER},
    };
    for (const auto& r : reasons)
        EXPECT_EQ(InvoiceRejectionReasonType::findInvoiceRejectionReasonType(r.id), r.expected) << r.id;
}

}  // namespace
}  // namespace qorsdk
