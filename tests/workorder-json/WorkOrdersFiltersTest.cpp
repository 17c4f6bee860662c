// The host's selectors of the work-order list and the filters built from them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UnrestrictedFilters.h"
#include "qorsdk/api/workorder/WorkOrdersFilters.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_orders_filters_test {

using namespace qorsdk;

namespace {

}  // namespace

// Checks the selector types a host uses to narrow the work-order list, and the filter record that
// gathers them. A selector holds one variant of its family: either a shared singleton such as All,
// or a record carrying values. The first test covers equality, access by variant type and text
// forms family by family; the second puts selectors into WorkOrdersFilters and checks that
// equality, hash and text follow its fields. Both depend on the rule that "no restriction" is a
// variant of its own and is not expressed by an empty list.
TEST(WorkOrderSelectors, SingletonsAndRecords) {
    using C = WorkOrderCategoriesParams;
    EXPECT_EQ(&C::All::shared(), &C::All::shared());
    // A freshly made All equals the shared one, so equality goes by variant and not by address.
    EXPECT_EQ(C(C::All::shared()), C(C::All{}));
    // An empty list still narrows: it is not "all".
    EXPECT_NE(C(C::Categories{}), C(C::All::shared()));
    EXPECT_EQ(C(C::Categories{{"a", "b"}}), C(C::Categories{{"a", "b"}}));
    // Titles compare as a list, not as a set: the same two in another order make a different
    // selector.
    EXPECT_NE(C(C::Categories{{"a", "b"}}), C(C::Categories{{"b", "a"}}));
    EXPECT_TRUE(C(C::Categories{{"a"}}).is<C::Categories>());
    EXPECT_EQ(C(C::Categories{{"a"}}).getIf<C::Categories>()->titles, std::vector<std::string>{"a"});
    // Asking for a variant that is not held gives a null pointer, so callers must test the result
    // before using it. The line above can dereference directly because that selector was built
    // from Categories.
    EXPECT_EQ(C(C::All::shared()).getIf<C::Categories>(), nullptr);

    using I = WorkOrderInvoicedStatusParams;
    // Invoiced{false} still restricts the list, to work orders not invoiced, so it must not be
    // taken for All.
    EXPECT_NE(I(I::Invoiced{false}), I(I::All::shared()));
    EXPECT_NE(I(I::Invoiced{false}), I(I::Invoiced{true}));

    using Pg = WorkOrdersPagination;
    // Neither singleton carries data, yet they differ, because which variant is held is part of
    // the value.
    EXPECT_NE(Pg(Pg::DefaultFromServer::shared()), Pg(Pg::DefaultForLargeData::shared()));
    EXPECT_EQ(Pg(Pg::Pagination{0, 0}), Pg(Pg::Pagination{.startPage = 0, .pageSize = 0}));

    // Text forms: a record variant by its own short name, a singleton by its name.
    EXPECT_EQ(Pg(Pg::Pagination{3, 25}).toString(), "Pagination(startPage=3, pageSize=25)");
    EXPECT_EQ(Pg(Pg::DefaultForLargeData::shared()).toString(), "DefaultForLargeData");
    // Text values are printed as they are, without quotes or trimming: the single space given for
    // dateTo shows up between "=" and the comma.
    EXPECT_EQ((WorkOrderDatesParams::Date{"2024-01-01", " ", std::nullopt}).toString(),
              "Date(dateFrom=2024-01-01, dateTo= , isAllowNull=null)");
    EXPECT_EQ((WorkOrderTradesParams::Trades{{"HVAC"}, true}).toString(), "Trades(titles=[HVAC], isUseFullTextSearch=true)");
    EXPECT_EQ((WorkOrderLocationsParams::Locations{{1}, {"0042"}}).toString(), "Locations(locationIds=[1], storeIds=[0042])");
    EXPECT_EQ((WorkOrderNotToExceedAmount::Data{1, 2}).toString(), "Data(valueFrom=1, valueTo=2)");
    EXPECT_EQ(WorkOrderNotToExceedAmount(WorkOrderNotToExceedAmount::None::shared()).toString(), "None");
    EXPECT_EQ(WeatherTypeIdsParams::WeatherTypeIds{{7}}.toString(), "WeatherTypeIds(weatherTypeIds=[7])");
    EXPECT_EQ(WeatherTypesParams::WeatherTypes{{"Snow"}}.toString(), "WeatherTypes(weatherTypes=[Snow])");
    EXPECT_EQ(WorkOrderProvidersParams::Providers{{4}}.toString(), "Providers(ids=[4])");
    EXPECT_EQ(WorkOrderIdsParams::Ids{{4}}.toString(), "Ids(ids=[4])");
    EXPECT_EQ(WorkOrderPurchaseNumbersParams::PurchaseNumbers{{"P"}}.toString(), "PurchaseNumbers(titles=[P])");
    EXPECT_EQ(WorkOrderNumbersParams::WorkOrderNumbers{{"W"}}.toString(), "WorkOrderNumbers(titles=[W])");
    EXPECT_EQ(WorkOrderPrioritiesParams::Priorities{{"High"}}.toString(), "Priorities(titles=[High])");
    EXPECT_EQ(WorkOrderStatusesParams::Statuses{{"OPEN"}}.toString(), "Statuses(titles=[OPEN])");
    EXPECT_EQ(WorkOrderInvoicedStatusParams::Invoiced{true}.toString(), "Invoiced(isInvoiced=true)");
}

TEST(WorkOrderSelectors, FiltersAreValues) {
    const WorkOrdersFilters a = test::unrestrictedFilters();
    // A second, separately built object, so that the equal hash and text below come from the
    // values and not from a shared instance.
    WorkOrdersFilters b = test::unrestrictedFilters();
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hashCode(), b.hashCode());
    EXPECT_EQ(a.toString(), b.toString());

    // Replacing one selector is enough to make the filters unequal, even though the new category
    // list is empty.
    b.categories = WorkOrderCategoriesParams::Categories{};
    EXPECT_NE(a, b);
    b = test::unrestrictedFilters();
    // The two status fields share a family but are different fields.
    b.extendedStatuses = WorkOrderStatusesParams::Statuses{{"Parts"}};
    WorkOrdersFilters c = test::unrestrictedFilters();
    c.statuses = WorkOrderStatusesParams::Statuses{{"Parts"}};
    EXPECT_NE(b, c);
    // In b and c the same two selectors sit in swapped fields, so a hash that merely added up the
    // field hashes would give equal results. The position of a field has to count.
    EXPECT_NE(b.hashCode(), c.hashCode());

    // Starts from fresh filters again; otherwise the "Parts" status set above would appear in the
    // text below.
    c = test::unrestrictedFilters();
    c.pagination = WorkOrdersPagination::Pagination{3, 25};
    c.isInvoiced = WorkOrderInvoicedStatusParams::Invoiced{false};
    // The text names the fields in a fixed order, with the untouched ones showing their
    // unrestricted variant: None for the amount, All for the others. A reordered or renamed field
    // breaks this expectation.
    EXPECT_EQ(c.toString(),
              "WorkOrdersFilters(pagination=Pagination(startPage=3, pageSize=25), categories=All, callDate=All, "
              "scheduleDate=All, workOrderIds=All, locations=All, notToExceedAmount=None, workOrderNumbers=All, "
              "priorities=All, providers=All, purchase=All, statuses=All, extendedStatuses=All, trades=All, "
              "weatherTypeIds=All, weatherTypes=All, isInvoiced=Invoiced(isInvoiced=false))");
}

}  // namespace work_orders_filters_test
