// Asset-validation statuses: the request body and the answer's elements.
#include <string>
#include <vector>

#include "ListReads.h"
#include "data/core/remote/models/reference/ValidationStatusRemote.h"
#include "workorder-models/ReadCases.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace validation_status_remote_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// Base of the type names expected in missing-key errors. The two constants below are built from
// it, so it must stay above them: constants in one file are initialized from top to bottom.
const std::string kPackage = "com.velmora.qorsdk.data.core.remote.models.response.workorder.";
const std::string kStatus = kPackage + "ValidationStatusRemote";
// An asset is nested in the status, so its full name contains the status type's name.
const std::string kAsset = kStatus + ".AssetsValidationStatusRemote";

using Asset = ValidationStatusRemote::AssetsValidationStatusRemote;
using Reason = ValidationStatusRemote::UnableToValidateReasonRemote;

}  // namespace

// Covers three levels: the status, its assets and an asset's reason. The status requires
// WorkOrderId and an asset requires AssetID, while a reason requires nothing.
TEST(ValidationStatusRemoteJson, ReadCases) {
    // WorkOrderId is the last field, so it is written last even where the input has it first. A
    // reason whose keys are all null still reads as an empty reason, not as a null one, and is
    // written as {}. The asset key ends in a capital D: AssetId is skipped as undeclared, and the
    // error names AssetID with the path of the element, $.AssetsValidationStatuses[0].
    checkReads<ValidationStatusRemote>({
        {R"({"WorkOrderId":3})", ValidationStatusRemote{.workOrderId = 3}, R"({"WorkOrderId":3})"},
        // An empty list is not null; nulls read as absent keys.
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[]})",
         ValidationStatusRemote{.assetsValidationStatuses = std::vector<Asset>{}, .workOrderId = 3},
         R"({"AssetsValidationStatuses":[],"WorkOrderId":3})"},
        {R"({"AssetsValidationStatuses":null,"CommonWOValidationStatus":null,"UserRuleValidationType":null,)"
         R"("WorkOrderId":3})",
         ValidationStatusRemote{.workOrderId = 3}, R"({"WorkOrderId":3})"},
        // An asset with its id alone; an empty reason; nulls inside an asset.
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[{"AssetID":5},{"AssetID":6,"UnableToValidateReason":{}},)"
         R"({"AssetID":7,"TrackingNumber":null,"UnableToValidateReason":{"Id":null,"Reason":null},)"
         R"("ValidationStatus":null}]})",
         ValidationStatusRemote{.assetsValidationStatuses = std::vector<Asset>{{.assetId = 5},
                                                                              {.assetId = 6, .unableToValidateReason = Reason{}},
                                                                              {.assetId = 7, .unableToValidateReason = Reason{}}},
                                .workOrderId = 3},
         R"({"AssetsValidationStatuses":[{"AssetID":5},{"AssetID":6,"UnableToValidateReason":{}},)"
         R"({"AssetID":7,"UnableToValidateReason":{}}],"WorkOrderId":3})"},
        // The common-status key differs only in case: skipped, the status stays null.
        {R"({"WorkOrderId":3,"CommonWoValidationStatus":"Valid"})", ValidationStatusRemote{.workOrderId = 3}},

        {R"({})", MissingKeys{{"WorkOrderId"}, kStatus}},
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[{"AssetId":5}]})",
         MissingKeys{{"AssetID"}, kAsset, "$.AssetsValidationStatuses[0]"}},
        {R"({"WorkOrderId":null})", BadValue{"$.WorkOrderId"}},
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[{"AssetID":5},null]})",
         BadValue{"$.AssetsValidationStatuses[1]"}},
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[{"AssetID":null}]})",
         BadValue{"$.AssetsValidationStatuses[0].AssetID"}},
        // The tracking number is a number, not a text.
        {R"({"WorkOrderId":3,"AssetsValidationStatuses":[{"AssetID":5,"TrackingNumber":"T-1"}]})",
         BadValue{"$.AssetsValidationStatuses[0].TrackingNumber"}},
    });
}

// The answer is a bare array without a wrapping object, read as a list of statuses in the order
// received.
TEST(ValidationStatusRemoteJson, AnswerIsOneArray) {
    // The first asset has a tracking number and no reason, the second a reason and no tracking
    // number, so both optional fields are seen set and null. The reason's fields are
    // validationStatusId and validationStatusReason, while their keys are the short Id and Reason.
    // The second status has an empty asset list, which must not turn into null.
    expectListReads<ValidationStatusRemote>(
        readFixture("validation-statuses.json"),
        {ValidationStatusRemote{
             .assetsValidationStatuses =
                 std::vector<Asset>{{.assetId = 501, .trackingNumber = 7001, .validationStatus = 1},
                                    {.assetId = 502,
                                     .unableToValidateReason =
                                         Reason{.validationStatusId = 4, .validationStatusReason = "Tag not readable"},
                                     .validationStatus = 3}},
             .commonWoValidationStatus = "PartiallyValidated",
             .userRuleValidationType = 2,
             .workOrderId = 3},
         ValidationStatusRemote{.assetsValidationStatuses = std::vector<Asset>{}, .workOrderId = 1}});
    // An empty answer is a valid list without elements, not an error.
    expectListReads<ValidationStatusRemote>("[]", {});

    // One element without its id, or one asset without its id, fails the whole answer.
    const json::Json& http = json::httpClientJson();
    // The second element has a known key but no WorkOrderId, so the valid first element is not
    // returned either.
    EXPECT_THROW(http.decode<std::vector<ValidationStatusRemote>>(R"([{"WorkOrderId":1},{"CommonWOValidationStatus":"x"}])"),
                 json::MissingFieldException);
    // A null element is of the wrong kind rather than an object lacking keys, so the other
    // exception type is expected.
    EXPECT_THROW(http.decode<std::vector<ValidationStatusRemote>>(R"([{"WorkOrderId":1},null])"),
                 json::JsonDecodingException);
}

// The request is checked mainly in the writing direction, as it is the body that is sent; reading
// it back confirms that its key is required.
TEST(ValidationStatusRemoteJson, RequestBody) {
    const json::Json& http = json::httpClientJson();
    // The ids go out in the order given, not sorted, and under the key Ids although the member is
    // called workorderIds.
    EXPECT_EQ(http.encode(ValidationStatusesRemoteParams{.workorderIds = {3, 1}}), R"({"Ids":[3,1]})");
    // The list is not optional, so without any ids the key is still written, with an empty array.
    EXPECT_EQ(http.encode(ValidationStatusesRemoteParams{}), R"({"Ids":[]})");
    // Neither a null list nor a null element is accepted here, unlike the id lists of the search
    // criteria.
    checkReads<ValidationStatusesRemoteParams>({
        {R"({"Ids":[3,1]})", ValidationStatusesRemoteParams{.workorderIds = {3, 1}}, R"({"Ids":[3,1]})"},
        {R"({})", MissingKeys{{"Ids"}, kPackage + "ValidationStatusesRemoteParams"}},
        {R"({"Ids":null})", BadValue{"$.Ids"}},
        {R"({"Ids":[1,null]})", BadValue{"$.Ids[1]"}},
    });
    EXPECT_EQ((ValidationStatusesRemoteParams{.workorderIds = {3, 1}}).toString(),
              "ValidationStatusesRemoteParams(workorderIds=[3, 1])");
}

// Writes the nested records by themselves, then checks text form, hash and equality on a status
// with one asset.
TEST(ValidationStatusRemoteJson, WritingAndValueMembers) {
    const json::Json& http = json::httpClientJson();
    EXPECT_EQ(http.encode(Reason{}), "{}");
    // Asset id 0 is written like any other number, because the key is required and has no value
    // that stands for absent.
    EXPECT_EQ(http.encode(Asset{.assetId = 0}), R"({"AssetID":0})");
    EXPECT_EQ(http.encode(Asset{.assetId = 5,
                                .trackingNumber = 1,
                                .unableToValidateReason = Reason{.validationStatusId = 2, .validationStatusReason = "r"},
                                .validationStatus = 3}),
              R"({"AssetID":5,"TrackingNumber":1,"UnableToValidateReason":{"Id":2,"Reason":"r"},"ValidationStatus":3})");

    // The rule type is left null on purpose: it sits between two set fields, so the hash below
    // must show a step for it.
    const ValidationStatusRemote status{.assetsValidationStatuses = std::vector<Asset>{{.assetId = 5}},
                                        .commonWoValidationStatus = "Valid",
                                        .workOrderId = 3};
    // Names in the text form are the members' own, so assetId and commonWoValidationStatus appear
    // here where the JSON has AssetID and CommonWOValidationStatus.
    EXPECT_EQ(status.toString(),
              "ValidationStatusRemote(assetsValidationStatuses=[AssetsValidationStatusRemote(assetId=5, "
              "trackingNumber=null, unableToValidateReason=null, validationStatus=null)], "
              "commonWoValidationStatus=Valid, userRuleValidationType=null, workOrderId=3)");
    EXPECT_EQ(Reason{}.toString(), "UnableToValidateReasonRemote(validationStatusId=null, validationStatusReason=null)");
    // Asset 5 hashes 5 * 31^3; its list from 1; "Valid" by its UTF-16 units.
    const std::int32_t asset = 5 * 31 * 31 * 31;
    // A list hash starts at 1, and each element multiplies it by 31 and adds its own hash. With
    // one asset that is 31 + 148955 = 148986.
    const std::int32_t list = 31 + asset;
    // The steps follow the field order: the list starts the hash, then come the common status
    // text, 0 for the null rule type and 3 for the work order. Leaving out the 0 step would lose
    // one multiplication by 31.
    EXPECT_EQ(status.hashCode(), hashStep(hashStep(hashStep(list, hashText("Valid")), 0), 3));
    // Both have work order 3, so the difference must come from the other fields.
    EXPECT_NE(status, (ValidationStatusRemote{.workOrderId = 3}));
}

}  // namespace validation_status_remote_test
