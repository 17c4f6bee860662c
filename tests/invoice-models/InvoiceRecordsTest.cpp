// Record semantics of the public invoice models: bit-pattern amounts, lists in order, optional
// parts, the all-or-part selection, the totals keyed by currency value and the text forms.
#include <gtest/gtest.h>

#include <memory>

#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/api/invoices/InvoiceDetails.h"
#include "qorsdk/api/invoices/InvoiceFilterSelectedItemsState.h"
#include "qorsdk/api/invoices/InvoiceRejectionReason.h"
#include "qorsdk/api/invoices/InvoicesFilter.h"
#include "qorsdk/api/invoices/InvoicesState.h"
#include "qorsdk/api/workorder/WorkOrderLocation.h"
#include "qorsdk/providers/GlobalCacheProviderImpl.h"

namespace qorsdk {
namespace {

using SelectionState = InvoiceFilterSelectedItemsState;

// Everything except id and amount is fixed, so two rows with the same id can differ in the amount
// alone.
Invoice row(std::int32_t id, float amount) {
    Invoice invoice;
    invoice.id = id;
    invoice.number = "INV-" + std::to_string(id);
    invoice.status = InvoiceStatus::OPEN;
    invoice.totalAmount = amount;
    invoice.currency = InvoiceCurrency{"CAD", 2};
    return invoice;
}

TEST(InvoiceRecords, AmountsCompareByBitPattern) {
    // As floats, 0.0f == -0.0f is true; the two differ in the sign bit. A comparison with plain ==
    // would make these rows equal and fail here.
    EXPECT_NE(row(1, 0.0f), row(1, -0.0f));
    // Unequal records may in general share a hash. This line asks for more: the sign bit has to
    // reach the hash as well.
    EXPECT_NE(row(1, 0.0f).hashCode(), row(1, -0.0f).hashCode());
    EXPECT_EQ(row(1, 12.5f), row(1, 12.5f));
    EXPECT_EQ(row(1, 12.5f).hashCode(), row(1, 12.5f).hashCode());

    InvoiceWorkOrder a{7, "T-7", "Leak", "2026-01-02", 0.0f, "PO", std::nullopt};
    InvoiceWorkOrder b = a;
    // The copy differs from the original in nte alone, so the inequality can come from nowhere
    // else.
    b.nte = -0.0f;
    EXPECT_NE(a, b);
}

TEST(InvoiceRecords, OptionalFieldsAreValuesOfTheirOwn) {
    InvoiceLaborInfo::InvoiceLabor absent{};
    InvoiceLaborInfo::InvoiceLabor present{};
    // Set to false, not left empty: a comparison that read an absent flag as false would wrongly
    // find the two records equal.
    present.isOffShore = false;
    EXPECT_NE(absent, present);
    EXPECT_EQ(InvoiceLineItems{}, InvoiceLineItems{});

    EXPECT_EQ((InvoiceUserAction{std::nullopt, std::nullopt, "2026-01-02"}),
              (InvoiceUserAction{std::nullopt, std::nullopt, "2026-01-02"}));
}

// The same two items in another order make a different filter, so code that compares filters to
// detect a change will see a reordering as one.
TEST(InvoiceRecords, FilterListsCompareInOrder) {
    const SelectedItem open{100, "Open", true};
    const SelectedItem paid{103, "Paid", true};
    InvoicesFilter a;
    a.statuses = {open, paid};
    InvoicesFilter b = a;
    b.statuses = {paid, open};
    EXPECT_NE(a, b);
    // Restoring the order restores equality, which shows that the order caused the difference;
    // equal filters must then also have equal hashes.
    b.statuses = {open, paid};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
}

TEST(InvoiceRecords, AllIsOneSharedValueAndAnEmptyPartIsNotAll) {
    const SelectionState all = SelectionState::All::shared();
    // Addresses are compared here, so shared() has to return a reference to one object and not a
    // new value for each call.
    EXPECT_EQ(&SelectionState::All::shared(), &SelectionState::All::shared());
    // A freshly built All equals the shared one, so equality goes by the kind of selection and not
    // by the object's address.
    EXPECT_EQ(all, SelectionState(SelectionState::All{}));
    EXPECT_EQ(all, SelectionState{});  // the default is All
    // A Part without items stays distinct from All; treating an empty list as "everything" would
    // break this.
    EXPECT_NE(all, SelectionState(SelectionState::Part{}));
    EXPECT_EQ(SelectionState(SelectionState::Part{}), SelectionState(SelectionState::Part{}));
    EXPECT_EQ(all.toString(), "All");
    EXPECT_EQ(SelectionState(SelectionState::Part{{{100, "North", true}}}).toString(),
              "Part(items=[SelectedItem(id=100, value=North, isSelected=true)])");

    InvoicesFilter withAll;
    InvoicesFilter withPart;
    // Districts is the one field changed, so the filter's own comparison must tell an empty Part
    // from the default.
    withPart.districts = SelectionState::Part{};
    EXPECT_NE(withAll, withPart);
}

// Both fields of the currency form the key: {"USD", 2} and {"USD", 0} have separate totals. The
// third put meets an existing key and replaces 10.5 with 11.5, so the map ends with two entries,
// not three.
TEST(InvoiceRecords, TotalsAreKeyedByTheWholeCurrency) {
    InvoicesState state;
    state.totalAmount.put(InvoiceCurrency{"USD", 2}, 10.5f);
    state.totalAmount.put(InvoiceCurrency{"USD", 0}, 3.0f);
    state.totalAmount.put(InvoiceCurrency{"USD", 2}, 11.5f);
    // Fatal on purpose: with the wrong entries in the map, the dereference in the next check could
    // have nothing to point to.
    ASSERT_EQ(state.totalAmount.size(), 2u);
    EXPECT_EQ(*state.totalAmount.find(InvoiceCurrency{"USD", 2}), 11.5f);

    // Maps compare as maps: the order of the entries does not count.
    InvoicesState reordered;
    reordered.totalAmount.put(InvoiceCurrency{"USD", 0}, 3.0f);
    reordered.totalAmount.put(InvoiceCurrency{"USD", 2}, 11.5f);
    EXPECT_EQ(state, reordered);
    // The hash must not depend on the insertion order either, or two equal states would hash
    // differently.
    EXPECT_EQ(state.hashCode(), reordered.hashCode());
}

TEST(InvoiceRecords, StatesCompareAndShowTheRowsValuesNotWhereTheyAreKept) {
    // Two make_shared calls put equal rows at different addresses, so comparing or hashing the
    // pointers themselves would fail the checks below.
    InvoicesState a{true, {std::make_shared<const Invoice>(row(1, 5.0f))}, 1, {}};
    InvoicesState b{true, {std::make_shared<const Invoice>(row(1, 5.0f))}, 1, {}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_EQ(a.toString(), b.toString());
    EXPECT_NE(a.toString().find("invoices=[Invoice(id=1, number=INV-1"), std::string::npos) << a.toString();

    b.invoices = {std::make_shared<const Invoice>(row(1, 6.0f))};
    EXPECT_NE(a, b);
    // A null row is unequal to a real one, and two null rows are equal, so the comparison has to
    // test for null before it looks at the row's values.
    b.invoices = {nullptr};
    EXPECT_NE(a, b);
    a.invoices = {nullptr};
    EXPECT_EQ(a, b);
}

TEST(InvoiceRecords, AFreshRootObjectHoldsTheInitialState) {
    // hasNext starts as true while the list is empty, so a fresh state says there is more to load.
    const InvoicesState initial{true, {}, 0, {}};
    EXPECT_EQ(initial, InvoicesState{});
    EXPECT_EQ(initial.toString(), "InvoicesState(hasNext=true, invoices=[], totalCount=0, totalAmount={})");

    GlobalCacheProviderImpl cache;  // the root object's own provider
    EXPECT_EQ(cache.getInvoicesState(), initial);
    // After the set, the getter has to show the stored state; this also proves that the earlier
    // match was not a fixed answer.
    cache.setInvoicesState(InvoicesState{false, {std::make_shared<const Invoice>(row(2, 1.0f))}, 1, {}});
    EXPECT_NE(cache.getInvoicesState(), initial);
}

TEST(InvoiceRecords, TextForms) {
    InvoiceDetails details;
    details.id = 9;
    const std::string text = details.toString();
    // rfind with start position 0 can match at the very beginning alone, so a result of 0 means
    // "starts with".
    EXPECT_EQ(text.rfind("InvoiceDetails(id=9, number=, totalAmount=0.0, subtotalAmount=0.0, currency=null, "
                         "status=OPEN, projectId=null,",
                         0),
              0u)
        << text;
    // Absent optional parts print as null and stay in the text. The closing bracket in the pattern
    // pins clientRatesInfo as the last field.
    EXPECT_NE(text.find(", lineItems=null, taxInfo=null, taxCanadaInfo=null, checkInOutInfo=null, "
                        "clientRatesInfo=null)"),
              std::string::npos)
        << text;
    // The work order is not optional: a default record is printed with id=0 where an absent part
    // would show null.
    EXPECT_NE(text.find("workOrder=InvoiceWorkOrder(id=0, "), std::string::npos) << text;

    // Nested records show their inner name only.
    const InvoiceTaxValidationInfo::SalesUseTax::JurisTax juris{"Quebec", "State", 0.5f, 1.25f};
    EXPECT_EQ(juris.toString(), "JurisTax(name=Quebec, type=State, rate=0.5, amount=1.25)");
    EXPECT_EQ((InvoiceDetails::Proposal{3, "P-3", 2.0f}).toString(), "Proposal(id=3, number=P-3, amount=2.0)");

    const InvoiceRejectionReason reason{4, 12, "Wrong amount", false, InvoiceRejectionReasonType::OTHER, true};
    // This record prints its description alone, so its text cannot be used to tell two reasons
    // apart; the retired copy below has the same description but is unequal.
    EXPECT_EQ(reason.toString(), "Wrong amount");
    InvoiceRejectionReason retired = reason;
    retired.retired = true;
    EXPECT_NE(reason, retired);  // equality still covers every field
    EXPECT_EQ(reason, (InvoiceRejectionReason{4, 12, "Wrong amount", false, InvoiceRejectionReasonType::OTHER, true}));
}

}  // namespace
}  // namespace qorsdk
