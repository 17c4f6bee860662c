// The proposals of a work order and the filtered asset search over a loopback server, and
// every lookup without a stored base address.
#include <climits>

#include "ReaderFailure.h"
#include "LookupTestSupport.h"
#include "data/core/local/categories/CategoriesLocalDataSourceImpl.h"
#include "data/core/remote/ProposalRemoteDataSourceImpl.h"
#include "data/core/remote/asset/AssetRemoteDataSourceImpl.h"
#include "data/core/remote/categories/CategoriesRemoteDataSourceImpl.h"
#include "data/core/remote/createworkorder/GlCodesRemoteDataSourceImpl.h"
#include "data/core/remote/createworkorder/SubscribersRemoteDataSourceImpl.h"
#include "data/core/remote/errors/HttpFailures.h"
#include "data/repositories/ProposalRepositoryImpl.h"
#include "domain/exceptions/CoreException.h"
#include "qorsdk/json/JsonException.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace proposals_and_assets_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Drives the lookups from the call down to the bytes on the wire and back. A test scripts the
// server's reply with serve, runs the lookup with runTask for its value or failureOf for its
// failure, and then compares the recorded request and the mapped result. Proposals go through the
// repository and its remote source, while the asset search is called on the source directly. The
// LookupTest base has already signed in and stored the server as base address, which is why
// requests carry a bearer token. The last test takes that address away again.
constexpr const char* kProposals = "/v3/proposals/GetProposalsAssociatedWithWorkOrderAsync";
constexpr const char* kAssets = "/assets/getfilteredassetsV1";

// Builds the repository over a real remote source, so a test covers the request, the reading and
// both mappers in one go. The repository is initialised from the source, which therefore has to be
// declared above it; the HTTP stack and the exception mapper come from the base class and exist
// before either.
class ProposalsLookup : public LookupTest {
protected:
    std::shared_ptr<ProposalRemoteDataSourceImpl> remote = std::make_shared<ProposalRemoteDataSourceImpl>(
        std::make_shared<ProposalProviderDelegateImpl>(http.urlSettings), http.client, exceptionMapper,
        ProposalRemoteMapper{});
    ProposalRepositoryImpl repository{remote, ProposalMapper{}};
};

// Holds the source without a repository, so the results are the AssetsData that the remote mapper
// produces.
class AssetSearch : public LookupTest {
protected:
    AssetRemoteDataSourceImpl source{std::make_shared<AssetProviderDelegateImpl>(http.urlSettings), http.client,
                                     exceptionMapper, AssetsRemoteMapper{}};

    // Shortens the calls that are expected to succeed. Tests that expect a failure pass the
    // source's task to failureOf instead.
    AssetsData search(std::vector<std::int32_t> recIds, std::string text, std::int32_t pageSize, std::int32_t pageNumber) {
        return runTask(source.getFilteredAsset(std::move(recIds), std::move(text), pageSize, pageNumber));
    }
};

}  // namespace

// The scripted list has a sparse proposal, a fuller one and the first one again, to show that the
// list passes through reading and both mappers in the service's order.
TEST_F(ProposalsLookup, ProposalsInTheServicesOrder) {
    serve("GET", kProposals,
          ScriptedReply::json(R"([{"ID":1,"CreatedDateDto":"2024-01-02T03:04:05","WorkOrder":9},)"
                              R"({"ID":2,"ProposalNumber":"P-2","CreatedDateDto":"02/01/2024","Status":" pending ",)"
                              R"("WorkOrder":null,"Total":5},{"ID":1,"CreatedDateDto":"2024-01-02T03:04:05","WorkOrder":9}])"));

    // The negative id is sent as it is; the lookup does not check it first.
    const std::vector<Proposal> proposals = runTask(repository.getProposalByWorkOrderId(-5));

    const RecordedRequest request = onlyRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, std::string(kProposals) + "?trackingNumber=-5");
    EXPECT_EQ(request.header("Authorization"), "Bearer AT1");
    // The number and the status are absent in the answer and become empty texts.
    const Proposal first{1, "", "2024-01-02T03:04:05", "", 9};
    // In the second proposal the null work order becomes 0, the date "02/01/2024" is not parsed or
    // reformatted, and the blanks around " pending " are not trimmed.
    EXPECT_EQ(proposals, (std::vector<Proposal>{first, {2, "P-2", "02/01/2024", " pending ", 0}, first}))
        << "texts unchanged, duplicates kept";

    // Serving the same method and path again puts this reply in place of the earlier one.
    serve("GET", kProposals, ScriptedReply::json("[]"));
    EXPECT_TRUE(runTask(repository.getProposalByWorkOrderId(0)).empty());
    // The server has recorded two requests by now, so the latest is taken with back(); onlyRequest
    // would report a failed check.
    EXPECT_EQ(requests().back().target, std::string(kProposals) + "?trackingNumber=0");
}

// Failures from three stages are covered: an element without its key, a body of the wrong shape
// and an HTTP error status.
TEST_F(ProposalsLookup, ABadElementFailsTheWholeList) {
    serve("GET", kProposals, ScriptedReply::json(R"([{"ID":1},{"Id":1}])"));
    const auto missing = failureOf(repository.getProposalByWorkOrderId(7));
    // The type is checked through readerFailure because a reading problem is at issue. For the
    // HTTP status below the failure is checked directly.
    EXPECT_NE(failureAs<json::MissingFieldException>(readerFailure(missing)), nullptr) << describeFailure(missing);

    serve("GET", kProposals, ScriptedReply::json(R"({"ID":1})"));
    EXPECT_NE(failureAs<json::JsonDecodingException>(readerFailure(failureOf(repository.getProposalByWorkOrderId(7)))), nullptr);
    serve("GET", kProposals, ScriptedReply::json("null"));
    EXPECT_NE(failureAs<json::JsonDecodingException>(readerFailure(failureOf(repository.getProposalByWorkOrderId(7)))), nullptr);
    // The status decides before the body matters: "down" is no JSON, yet the failure is a server
    // error and not a reading failure.
    serve("GET", kProposals, ScriptedReply::text("down", 500));
    EXPECT_NE(failureAs<CoreException::Network::ServerError>(failureOf(repository.getProposalByWorkOrderId(7))), nullptr);
}

// The start index is page size times page number, and it is left out of the body when the product
// is 0. An empty search text, an empty id list and a page size of 0 are still written.
TEST_F(AssetSearch, RequestBodies) {
    struct Case {
        std::vector<std::int32_t> recIds;
        std::string text;
        std::int32_t pageSize;
        std::int32_t pageNumber;
        std::string body;
    };
    // Page 3 of size 20 starts at 60. For the rows past the 32-bit range, 65536 * 65536 is 2^32,
    // which wraps to 0 and so drops StartIndex. INT_MAX * 2 is 4294967294, which wraps to -2.
    // 100000 * 30000 is 3000000000, and less 4294967296 that gives -1294967296.
    const std::vector<Case> cases = {
        {{123}, "", 20, 3, R"({"SearchByText":"","RecIds":[123],"StartIndex":60,"PageSize":20})"},
        {{123}, "", 20, 0, R"({"SearchByText":"","RecIds":[123],"PageSize":20})"},
        {{}, "pump \"7\"", 0, 5, R"({"SearchByText":"pump \"7\"","RecIds":[],"PageSize":0})"},
        {{1, 2}, "x", -10, 2, R"({"SearchByText":"x","RecIds":[1,2],"StartIndex":-20,"PageSize":-10})"},
        // Beyond the 32-bit range the start index wraps around.
        {{1}, "", 65536, 65536, R"({"SearchByText":"","RecIds":[1],"PageSize":65536})"},
        {{1}, "", INT_MAX, 2, R"({"SearchByText":"","RecIds":[1],"StartIndex":-2,"PageSize":2147483647})"},
        {{1}, "", INT_MIN, -1, R"({"SearchByText":"","RecIds":[1],"StartIndex":-2147483648,"PageSize":-2147483648})"},
        {{1}, "", 100000, 30000, R"({"SearchByText":"","RecIds":[1],"StartIndex":-1294967296,"PageSize":100000})"},
    };
    // The smallest answer that can be read: the count is required, the list of assets is not.
    serve("POST", kAssets, ScriptedReply::json(R"({"AssetsCount":0})"));
    for (const Case& c : cases) {
        // Forgets the requests of the previous case so that onlyRequest finds exactly one. The
        // scripted route has to survive this, as it is set once before the loop.
        http.server.clear();
        search(c.recIds, c.text, c.pageSize, c.pageNumber);
        const RecordedRequest request = onlyRequest();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, kAssets);
        EXPECT_EQ(request.header("Content-Type"), "application/json");
        EXPECT_EQ(request.header("Authorization"), "Bearer AT1");
        // The body is compared as text, so the order of the keys counts as well as which of them
        // are left out.
        EXPECT_EQ(request.body, c.body);
    }
}

// The replies run from a sparse one and a full one to missing keys and an HTTP error, each
// replacing the one before it.
TEST_F(AssetSearch, AnswersAndFailures) {
    using Asset = AssetsData::Asset;
    serve("POST", kAssets, ScriptedReply::json(R"({"AssetsCount":7,"Assets":[{"Id":5}]})"));
    EXPECT_EQ(search({123}, "", 20, 3), (AssetsData{.count = 7, .assets = {Asset{.id = 5}}}))
        << "the count is the service's, not the number of assets";

    // The texts all differ, so two swapped fields, such as Tag and AssetTag, would be noticed.
    serve("POST", kAssets,
          ScriptedReply::json(R"({"Assets":[{"Id":5,"Tag":"T","AssetTag":"A","SerialNo":"S","ModelNo":"M",)"
                              R"("Manufacturer":"Acme","AssetValidated":true,"ValidationRequired":true,)"
                              R"("AssetValidationStatus":2,"AssetTagValidationStatus":3,"Other":1},{"Id":5}],)"
                              R"("AssetsCount":2})"));
    // The second asset has the same id as the first and is kept, with defaults for everything
    // else.
    EXPECT_EQ(search({1}, "", 20, 0),
              (AssetsData{.count = 2, .assets = {{5, "T", "A", "S", "M", "Acme", true, true, 2, 3}, {.id = 5}}}));

    // A null list reads as no assets, while the count of 3 is still taken over.
    serve("POST", kAssets, ScriptedReply::json(R"({"AssetsCount":3,"Assets":null})"));
    EXPECT_EQ(search({1}, "", 20, 0), (AssetsData{.count = 3}));

    serve("POST", kAssets, ScriptedReply::json(R"({"Assets":[]})"));
    const auto noCount = failureOf(source.getFilteredAsset({1}, "", 20, 0));
    const auto* missing = failureAs<json::MissingFieldException>(readerFailure(noCount));
    // Stops the test on a wrong failure type, since the next check dereferences the pointer.
    ASSERT_NE(missing, nullptr) << describeFailure(noCount);
    EXPECT_EQ(missing->missingFields(), std::vector<std::string>{"AssetsCount"});

    // The first asset is valid, but the second lacks its Id and that fails the whole answer.
    serve("POST", kAssets, ScriptedReply::json(R"({"AssetsCount":2,"Assets":[{"Id":1},{"Tag":"x"}]})"));
    EXPECT_NE(failureAs<json::MissingFieldException>(readerFailure(failureOf(source.getFilteredAsset({1}, "", 20, 0)))), nullptr);
    // Status 400 becomes a Response failure, unlike the 500 of the proposals test, which becomes a
    // ServerError.
    serve("POST", kAssets, ScriptedReply::text("no", 400));
    EXPECT_NE(failureAs<CoreException::Network::Response>(failureOf(source.getFilteredAsset({1}, "", 20, 0))), nullptr);
}

// With no base address stored, every lookup fails as a transfer to a malformed address fails,
// through the exception mapper, and nothing is sent.
TEST_F(LookupTest, WithoutABaseAddressEveryLookupFailsCleanly) {
    // One set of addresses serves both the GL-code and the subscribers source.
    auto subscribersUrls = std::make_shared<SubscribersUrlProviderDelegateImpl>(http.urlSettings);
    GlCodesRemoteDataSourceImpl glCodes(http.client, subscribersUrls, ApprovalCodesRemoteMapper{}, exceptionMapper);
    SubscribersRemoteDataSourceImpl subscribers(http.client, subscribersUrls, SubscriberRemoteMapper{}, exceptionMapper);
    CategoriesRemoteDataSourceImpl categories(http.client, std::make_shared<CategoriesUrlProviderDelegateImpl>(http.urlSettings),
                                              exceptionMapper);
    ProposalRemoteDataSourceImpl proposals(std::make_shared<ProposalProviderDelegateImpl>(http.urlSettings), http.client,
                                           exceptionMapper, ProposalRemoteMapper{});
    AssetRemoteDataSourceImpl assets(std::make_shared<AssetProviderDelegateImpl>(http.urlSettings), http.client,
                                     exceptionMapper, AssetsRemoteMapper{});
    // The address is removed after the sources are built, so they fail only if they look it up at
    // call time and not at construction.
    forgetBaseAddress();

    // Runs each lookup and keeps its failure under the operation's name, so that the loop below
    // can apply the same checks and say which lookup broke them.
    const std::vector<std::pair<std::string, std::exception_ptr>> failures = {
        {"getApprovalCodes", failureOf(glCodes.getApprovalCodes(1, "c"))},
        {"getGlCode", failureOf(glCodes.getGlCode(1, 2, "t", "c"))},
        {"getNoteEmailAddresses", failureOf(subscribers.getNoteEmailAddresses(1, 2, 3, 4, "t"))},
        {"getSubsidiaries", failureOf(subscribers.getSubsidiaries())},
        {"getTrades", failureOf(subscribers.getTrades())},
        {"getCategories", failureOf(categories.getCategories(42))},
        {"getProposalByWorkOrderId", failureOf(proposals.getProposalByWorkOrderId(1))},
        {"getFilteredAsset", failureOf(assets.getFilteredAsset({1}, "", 20, 1))},
    };
    for (const auto& [operation, failure] : failures) {
        const auto* connection = failureAs<CoreException::Network::NetworkConnection>(failure);
        ASSERT_NE(connection, nullptr) << operation << ": " << describeFailure(failure);
        // The failure type alone does not tell the cause, so the message must also carry the
        // transfer's code.
        EXPECT_NE(connection->reasonMessage().find("code = 3"), std::string::npos) << connection->reasonMessage();
    }
    EXPECT_TRUE(requests().empty());

    // A base address that is no absolute address with a host fails the same way.
    http.store->putString(settings_keys::kQoAuthorizedUrl, "localhost:8080");
    // One lookup stands for the rest here, and only the type of its failure is checked.
    EXPECT_NE(failureAs<CoreException::Network::NetworkConnection>(failureOf(glCodes.getGlCode(1, 2, "t", "c"))), nullptr);
    EXPECT_TRUE(requests().empty());
}

}  // namespace proposals_and_assets_test
