// The public service-request records: field order in the text form, and value equality of the
// asset's warranty (unlike the data record's plain warranty objects).
#include <string>

#include "Support.h"
#include "qorsdk/api/workorder/servicerequestinfo/ServiceRequestInfo.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace public_records_test {

using namespace qorsdk;
using namespace qorsdk::servicerequestinfo;

TEST(ServiceRequestInfo, TextFormListsTheFourteenFieldsInOrder) {
    const ServiceRequestInfo info{
        .issueChoice = ServiceRequestInfo::IssueChoice{.type = "Repair", .nte = 150.5f},
        .providerList = {Provider{.id = 1, .reviewsInfo = Provider::FeedbackReviewsInfo{4.5f, 2, "d"}}},
        .categories = {{2, "B"}, {1, "A"}},
        .weatherTypes = {{9, "Snow"}, {3, "Rain"}},
        .currency = ServiceRequestInfo::Currency{1, "USD"},
    };
    EXPECT_EQ(info.toString(),
              "ServiceRequestInfo(issueChoice=IssueChoice(type=Repair, equipmentType=, problem=, trade=, priority=, "
              "equipmentEntry=, category=, comments=, troubleshootingMessage=, currency=, approvalCode=, "
              "isRequireAttachment=false, isRequireEquipment=false, providerRank=0, additionalFields=[], nte=150.5, "
              "mediaUrl=), providerList=[Provider(id=1, providerId=0, name=, providerName=, phone=, rank=0, "
              "isDefault=false, address1=, address2=, city=, state=, zip=, country=, fullName=, recipientEmail=, "
              "reviewsInfo=FeedbackReviewsInfo(rating=4.5, count=2, recentDate=d), feedback=null, "
              "myProviderReview=null, isReviewedByMe=false, doNotDispatch=false)], providersNotFoundMessage=, "
              "callerName=, scheduledDateOffsetFromCallDate=0, assetsInfo=null, setupRequestConfirm=null, "
              "setupRequest=null, setupGeneral=null, categories={2=B, 1=A}, priorities=[], "
              "weatherTypes={9=Snow, 3=Rain}, currency=Currency(id=1, alphabeticalCode=USD), userSettings=null)");
}

TEST(Asset, ComparesItsWarrantyByValue) {
    const auto makeAsset = [](float nte) {
        return Asset{.id = 1,
                     .warranty = Asset::AssetWarranty{.providerId = 44,
                                                      .provider = Asset::AssetWarrantyProvider{"Vendor", 9, "Acme"},
                                                      .nte = nte},
                     .description = "Unit"};
    };
    EXPECT_EQ(makeAsset(10.0f), makeAsset(10.0f));
    EXPECT_EQ(makeAsset(10.0f).hashCode(), makeAsset(10.0f).hashCode());
    EXPECT_NE(makeAsset(0.0f), makeAsset(-0.0f));  // floats compare by bit pattern
    EXPECT_EQ(AssetsInfo{.assets = {makeAsset(1.0f)}}, AssetsInfo{.assets = {makeAsset(1.0f)}});
}

}  // namespace public_records_test
