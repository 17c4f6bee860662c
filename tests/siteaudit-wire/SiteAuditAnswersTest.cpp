// The answers to posting, re-sending and checking an audit as JSON, with the two records that
// the host sees.
#include <string>

#include "data/core/remote/models/siteaudit/PostAuditRemote.h"
#include "qorsdk/api/siteaudit/CheckAuditInfoRemote.h"
#include "qorsdk/api/siteaudit/UpdateCompletedAuditRemote.h"
#include "siteaudit-wire/SiteAuditWireSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace site_audit_answers_test {

using namespace qorsdk;
using namespace qorsdk::remote;
using namespace qorsdk::test;

namespace {

// The names below are built from this prefix, so it has to stay above them: constants of one file
// are initialized from top to bottom.
const std::string kResponse = "com.velmora.qorsdk.data.core.remote.models.response.";
const std::string kPostAudit = kResponse + "siteaudit.postaudit.PostAuditRemote";
const std::string kUpdate = kResponse + "completedaudits.UpdateCompletedAuditRemote";

}  // namespace

// A key that is absent and a key that holds null are different failures for a required field: the
// first gives MissingKeys with the record's serial name, the second BadValue with the path of the
// key.
TEST(SiteAuditAnswersJson, ReadCases) {
    // Only Saved is required. The text "true" is taken as a boolean, the number 1 is not. Keys
    // match by exact case, so "saved" counts as absent, and the message travels under "Sent". An
    // auditId of 0 is a value and is written; a null one is left out.
    checkReads<PostAuditRemote>({
        {R"({"Saved":true})", PostAuditRemote{.isSaved = true}, R"({"Saved":true})"},
        {R"({"AuditId":null,"Sent":null,"Saved":"true"})", PostAuditRemote{.isSaved = true}, R"({"Saved":true})"},
        {R"({"Saved":false,"Sent":"Audit is incomplete","AuditId":0})",
         PostAuditRemote{.isSaved = false, .message = "Audit is incomplete", .auditId = 0},
         R"({"Saved":false,"Sent":"Audit is incomplete","AuditId":0})"},
        {R"({})", MissingKeys{{"Saved"}, kPostAudit}},
        {R"({"saved":true,"Message":"m"})", MissingKeys{{"Saved"}, kPostAudit}},
        {R"({"Saved":null})", BadValue{"$.Saved"}},
        {R"({"Saved":1})", BadValue{"$.Saved"}},
    });
    // "Saved" is not a key of this answer, so it is skipped and is gone when the record is written
    // again.
    checkReads<UpdateCompletedAuditRemote>({
        {R"({"IsSuccess":false})", UpdateCompletedAuditRemote{.isSuccess = false}, R"({"IsSuccess":false})"},
        {R"({"IsSuccess":true,"Saved":false})", UpdateCompletedAuditRemote{.isSuccess = true}, R"({"IsSuccess":true})"},
        {R"({})", MissingKeys{{"IsSuccess"}, kUpdate}},
        {R"({"isSuccess":true})", MissingKeys{{"IsSuccess"}, kUpdate}},
        {R"({"IsSuccess":null})", BadValue{"$.IsSuccess"}},
    });
    // All three keys are optional, so an empty object and three nulls give the same record. The
    // keys are written in the record's order, not in that of the input.
    checkReads<CheckAuditInfoRemote>({
        {R"({})", CheckAuditInfoRemote{}, R"({})"},
        {R"({"Success":null,"OpenAuditMaxCount":null,"OpenAuditExists":null})", CheckAuditInfoRemote{}, R"({})"},
        {R"({"OpenAuditExists":true,"OpenAuditMaxCount":false,"Success":false})",
         CheckAuditInfoRemote{.isSuccess = false, .isOpenAuditMaxCount = false, .isOpenAuditExists = true},
         R"({"Success":false,"OpenAuditMaxCount":false,"OpenAuditExists":true})"},
        {R"({"IsSuccess":true})", CheckAuditInfoRemote{}, R"({})"},
        {R"({"Success":"yes"})", BadValue{"$.Success"}},
    });
}

TEST(SiteAuditAnswers, HashesAndTextForms) {
    EXPECT_EQ(UpdateCompletedAuditRemote{true}.hashCode(), 1);
    EXPECT_EQ(UpdateCompletedAuditRemote{false}.hashCode(), 0);
    EXPECT_EQ(CheckAuditInfoRemote{}.hashCode(), 0);
    // Each field is added to 31 times the hash so far: (1 * 31 + 1) * 31 + 1 = 993.
    EXPECT_EQ((CheckAuditInfoRemote{true, true, true}).hashCode(), 993);
    // Null fields add 0 but still multiply: 1 * 31 * 31 = 961.
    EXPECT_EQ((PostAuditRemote{.isSaved = true}).hashCode(), 961);
    // False and null hash alike; they are not equal.
    EXPECT_EQ((CheckAuditInfoRemote{false, std::nullopt, false}).hashCode(), 0);
    EXPECT_NE((CheckAuditInfoRemote{false, std::nullopt, false}), CheckAuditInfoRemote{});

    // The text form uses the member names, not the JSON keys: message, not "Sent".
    EXPECT_EQ((PostAuditRemote{.isSaved = true}).toString(), "PostAuditRemote(isSaved=true, message=null, auditId=null)");
    EXPECT_EQ(UpdateCompletedAuditRemote{false}.toString(), "UpdateCompletedAuditRemote(isSuccess=false)");
    EXPECT_EQ((CheckAuditInfoRemote{true, std::nullopt, false}).toString(),
              "CheckAuditInfoRemote(isSuccess=true, isOpenAuditMaxCount=null, isOpenAuditExists=false)");
}

TEST(SiteAuditAnswers, HostFacingRecords) {
    // The host reads and writes them through their serializers, copies them and changes a copy.
    const auto& serializer = CheckAuditInfoRemote::serializer();
    EXPECT_EQ(serializer.serialName(), kResponse + "oipenaudits.CheckAuditInfoRemote");
    // Comparing addresses checks that both calls return the same object, not merely an equal one.
    EXPECT_EQ(&serializer, &CheckAuditInfoRemote::serializer());
    EXPECT_EQ(UpdateCompletedAuditRemote::serializer().serialName(), kUpdate);

    const auto read = json::httpClientJson().decode<CheckAuditInfoRemote>(R"({"Success":true})");
    CheckAuditInfoRemote copy = read;
    EXPECT_EQ(copy, read);
    copy.isOpenAuditExists = false;
    // The change to the copy must not reach the record it was taken from.
    EXPECT_EQ(read.isOpenAuditExists, std::nullopt);
    EXPECT_EQ(copy, (CheckAuditInfoRemote{true, std::nullopt, false}));
    // A false flag is written, while the null isOpenAuditMaxCount is left out.
    EXPECT_EQ(json::httpClientJson().encode(copy), R"({"Success":true,"OpenAuditExists":false})");
}

}  // namespace site_audit_answers_test
