// Work-order templates on real database files: the save with its detail rows, the assembly,
// the whole-template update, the attachment merge kept to its template, the lookups by problem
// type and the service's work orders recorded on an audit's items; the report e-mails.
#include <algorithm>
#include <limits>

#include "SiteAuditLocalSupport.h"

namespace qorsdk::test {

namespace {

// The template tests save through source and read back either through source or straight from the
// tables behind db, so both the write and the assembly are checked. The input passed through
// storedWorkOrderTemplate gives the expected value, which lets one equality cover the plain fields
// and detail lists together, while stored attachments are compared on their own. The id a save
// returns is the handle for the later update, merge or delete. SetUp has to store audit 1 first,
// because a save under an unknown check item throws.
WorkOrderTemplateData fullWorkOrderTemplate() {
    WorkOrderTemplateData w;
    w.id = 77;       // not stored: the store draws its own
    w.serverId = 88;  // not stored: a new template is not on the service
    w.checkItemId = "ignored";
    w.assetId = 5;
    w.purchaseNumber = "PO-1";
    w.description = "Leaking tap";
    w.scheduledDate = "2024-05-03";
    w.priority = "High";
    w.callerName = "Ann";
    w.problemCode = "PLB";
    w.callDate = "2024-05-02";
    w.comment = "Back room";
    w.contractInfo = {40, 6, "Plumbing"};
    // 1.5 has an exact binary form, so it can be compared for equality after the round trip
    // without a tolerance.
    w.nte = 1.5F;
    w.additionalFields = {{"Floor", "2"}, {"Room", "B"}};
    w.interactiveTroubleshootingFields = {{"Is water off?", "No"}};
    w.issueRequestInfo = {3, "Leak", "Tap", "Kitchen"};
    w.currencyId = 2;
    w.problemSource = "Audit";
    w.status = {"Open", "Waiting"};
    w.category = "Repair";
    w.setupId = 9;
    // The id is absent while its name is set: the absent value has to come back as absent, not as
    // zero.
    w.weatherTypeId = std::nullopt;
    w.weatherTypeName = "Rain";
    w.selection = "s";
    w.recallWorkOrderSelection = "r";
    w.additionalApprovalCodes = {{"GL", "100"}};
    w.glCode = "gl";
    w.providerEmails = "p@x.com";
    w.workOrderNumber = "WO-1";
    return w;
}

/// The template as the store gives it back after a save under `id` on `checkItemId`.
WorkOrderTemplateData storedWorkOrderTemplate(WorkOrderTemplateData w, std::int32_t id, const std::string& checkItemId) {
    w.id = id;
    // A fresh save stores -1 whatever the input holds: 88 goes in and -1 comes back.
    w.serverId = -1;
    w.checkItemId = checkItemId;
    // Files waiting for upload are not part of what is read back. The stored attachments get ids
    // of their own, so tests that save some compare them separately.
    w.attachmentsForUpload.clear();
    w.attachments.clear();
    return w;
}

// Builds a file whose text fields are derived from its name with different prefixes, so two
// swapped columns show up as a mismatch. The default empty woAttachmentId reads back as no server
// id.
CommonAttachmentData templateFile(const std::string& fileName, const std::string& woAttachmentId = "",
                                  bool isPosted = true) {
    CommonAttachmentData a;
    a.woAttachmentId = woAttachmentId;
    a.fileName = fileName;
    a.filePath = "/f/" + fileName;
    a.description = "about " + fileName;
    a.remoteName = "r-" + fileName;
    a.mimeType = "image/jpeg";
    a.isPosted = isPosted;
    a.url = "https://u/" + fileName;
    a.urlResized = "https://s/" + fileName;
    return a;
}

// Fixture with audit 1 already stored. The tests rely on its items 1-i0 and 1-i1, both of which
// start without templates or recorded work orders.
class SiteAuditLocalTemplates : public SiteAuditLocal {
protected:
    void SetUp() override { saveAudit(1, 0, true, 2); }

    // Reads by template id instead of by check item, so one template can be checked while its item
    // holds several. It takes the raw row and has source assemble the rest from the detail tables;
    // the id must belong to a stored row.
    WorkOrderTemplateData readOne(std::int32_t id) {
        const auto row = db->queries<WorkOrderTemplateQueries>().getById(id).executeAsOne();
        return source.mapWorkOrderTemplateLocal(row);
    }
    WorkOrderAttachmentQueries& files() { return db->queries<WorkOrderAttachmentQueries>(); }
};

}  // namespace

TEST_F(SiteAuditLocalTemplates, ReadsASavedTemplateBackWithItsDetailRows) {
    WorkOrderTemplateData bare = fullWorkOrderTemplate();
    bare.additionalFields.clear();
    bare.interactiveTroubleshootingFields.clear();
    bare.additionalApprovalCodes.clear();
    // This file sits in the template itself, not in the save's third argument, so it must not
    // appear in what is read back.
    bare.attachmentsForUpload = {AuditAttachment{}};
    // The first save has empty detail lists, which must read back as empty lists and not fail the
    // assembly.
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", bare, {}));
    EXPECT_EQ(run(source.getWorkOrdersTemplatesByCheckItemId("1-i0")),
              (std::vector<WorkOrderTemplateData>{storedWorkOrderTemplate(bare, id, "1-i0")}));

    const std::int32_t full = run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), {}));
    EXPECT_NE(full, id) << "every save is a new template";
    EXPECT_EQ(readOne(full), storedWorkOrderTemplate(fullWorkOrderTemplate(), full, "1-i0"));
    EXPECT_EQ(run(source.getWorkOrdersTemplatesByCheckItemId("1-i1")), std::vector<WorkOrderTemplateData>{});

    // No row of a template that cannot be stored.
    EXPECT_ANY_THROW(run(source.saveWorkOrderTemplate("missing", fullWorkOrderTemplate(), {templateFile("a.jpg")})));
    // The failed save must leave no template row behind under the unknown check item.
    EXPECT_TRUE(db->queries<WorkOrderTemplateQueries>().getByCheckItemId("missing").executeAsList().empty());
}

TEST_F(SiteAuditLocalTemplates, ReadsTheAttachmentServerIdAsASigned32BitDecimal) {
    struct Case {
        const char* woAttachmentId;
        std::optional<std::int32_t> serverId;
    };
    // One leading sign and leading zeros are accepted, so "+7" and "007" both give 7. The lowest
    // 32-bit value still fits, while 2147483648 is one above the highest and gives no id. Letters,
    // a space in front, trailing text, a double sign or a lone sign also give no id instead of an
    // error.
    const std::vector<Case> cases = {{"123", 123},     {"+7", 7},
                                     {"abc", {}},      {"", {}},
                                     {"-2147483648", std::numeric_limits<std::int32_t>::min()},
                                     {"2147483648", {}}, {"+-5", {}},
                                     {"12a", {}},      {" 1", {}},
                                     {"-", {}},        {"007", 7}};
    std::vector<CommonAttachmentData> attachments;
    // The name carries the id text, so the files have distinct names: "123" becomes "f123", and
    // the empty id becomes "f".
    for (const Case& c : cases) attachments.push_back(templateFile(std::string("f") + c.woAttachmentId, c.woAttachmentId));
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), attachments));
    const WorkOrderTemplateData read = readOne(id);
    // Has to stop the test on a mismatch, because the loop below indexes the attachments by case
    // number. That indexing also requires the attachments to come back in the order they were
    // saved.
    ASSERT_EQ(read.attachments.size(), cases.size());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].woAttachmentId);
        EXPECT_EQ(read.attachments[n].serverId, cases[n].serverId);
    }
    const std::string name = "f123";
    // The row id is taken from the result because the store draws it; the other fields are given
    // outright. Here the MIME type stands before the description, the reverse of the table row's
    // order.
    EXPECT_EQ(read.attachments[0],
              (WorkOrderTemplateData::Attachment{read.attachments[0].id, id, 123, name, "/f/" + name, "r-" + name,
                                                 "image/jpeg", "about " + name, "https://u/" + name,
                                                 "https://s/" + name}));

    // A row without addresses reads them as the empty text.
    files().insert(id, "1", "bare.jpg", "/p", "r", "d", "image/png", false, std::nullopt, std::nullopt);
    // The new row is expected last. The attachment is copied out because the template returned by
    // readOne is gone at the end of this statement.
    const WorkOrderTemplateData::Attachment bare = readOne(id).attachments.back();
    EXPECT_EQ(bare.url, "");
    EXPECT_EQ(bare.urlResized, "");
}

TEST_F(SiteAuditLocalTemplates, FailsToReadATemplateWithoutItsContactOrIssueRow) {
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), {}));
    // Removes just the contact row and leaves the template row, so the lookups below still find
    // the template and fail while putting it together.
    db->queries<ContactInfoQueries>().deleteByWorkOrderTemplateId(id);
    try {
        run(source.getWorkOrdersTemplatesByCheckItemId("1-i0"));
        // Without this line a read that returned normally would pass unnoticed. A try block is
        // used instead of a throw macro because the message is checked too.
        ADD_FAILURE() << "read a template without contact row";
    } catch (const NoSuchElementException& e) {
        EXPECT_STREQ(e.what(), "ResultSet returned null for ContactInfo:getByWorkOrderTemplateId");
    }
    EXPECT_ANY_THROW(run(source.getWorkOrdersTemplatesByAuditInfoId(1)));
    // The issue row still says "Leak", so there is a match to return; the missing contact row
    // makes this lookup throw instead of reporting that no template exists.
    EXPECT_ANY_THROW(run(source.isWorkOrderTemplateExistsByProblemType("1-i0", "Leak")));
}

TEST_F(SiteAuditLocalTemplates, StoresTheWholeEditedTemplateAndKeepsItsAttachments) {
    const std::int32_t id = run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), {templateFile("a.jpg", "5")}));
    // Set before the edit so that the edit can be seen to keep it: the edited data carries 88, yet
    // 555 must be read back.
    run(source.updateWorkOrderTemplateServerId(id, 555));

    WorkOrderTemplateData edited = fullWorkOrderTemplate();
    edited.description = "Burst pipe";
    edited.nte = 99.25F;
    edited.status = {"Closed", ""};
    edited.recallWorkOrderSelection = "recall-2";
    edited.contractInfo = {41, 7, "Heating"};
    edited.issueRequestInfo = {4, "Flood", "Pipe", "Cellar"};
    // The three detail lists change in different ways: this one shrinks from two rows to one, the
    // next is emptied and the third grows. Old rows therefore have to go, or "Room" would still be
    // there after the update.
    edited.additionalFields = {{"Floor", "3"}};
    edited.interactiveTroubleshootingFields = {};
    edited.additionalApprovalCodes = {{"GL", "200"}, {"NEW", "1"}};
    // Names another check item on purpose: the template was saved under 1-i0 and must not move to
    // 1-i1. With both flags false, b.jpg is added beside a.jpg.
    run(source.updateWorkOrderTemplate(id, "1-i1", edited, {templateFile("b.jpg")}, false, false));

    WorkOrderTemplateData read = readOne(id);
    EXPECT_EQ(read.serverId, 555);
    EXPECT_EQ(read.checkItemId, "1-i0") << "the check item stays";
    ASSERT_EQ(read.attachments.size(), 2u);
    EXPECT_EQ(read.attachments[0].fileName, "a.jpg");
    EXPECT_EQ(read.attachments[0].serverId, 5);
    EXPECT_EQ(read.attachments[1].fileName, "b.jpg");
    EXPECT_EQ(read.attachments[1].serverId, std::nullopt);
    // The attachments were checked one by one above. They are cleared because the expected
    // template, built by storedWorkOrderTemplate, has none.
    read.attachments.clear();
    WorkOrderTemplateData expected = storedWorkOrderTemplate(edited, id, "1-i0");
    expected.serverId = 555;
    EXPECT_EQ(read, expected);

    // A template that is not stored: nothing changes, and the attachment step fails on its insert.
    run(source.updateWorkOrderTemplate(12345, "1-i0", fullWorkOrderTemplate(), {}, false, false));
    EXPECT_FALSE(db->queries<WorkOrderTemplateQueries>().getById(12345).executeAsOneOrNull().has_value());
    EXPECT_ANY_THROW(run(source.updateWorkOrderTemplate(12345, "1-i0", fullWorkOrderTemplate(), {templateFile("c.jpg")},
                                                        true, false)));
    // The failing calls must not have touched the template that is stored.
    EXPECT_EQ(readOne(id).description, "Burst pipe");
}

TEST_F(SiteAuditLocalTemplates, MergesAttachmentsByNameWithinTheTemplateOnly) {
    // Both templates hold a file called a.jpg, so a merge that matched by name alone would also
    // change the other template's row.
    const std::int32_t own =
        run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), {templateFile("a.jpg", "1", false), templateFile("b.jpg", "2")}));
    const std::int32_t other = run(source.saveWorkOrderTemplate("1-i1", fullWorkOrderTemplate(), {templateFile("a.jpg", "3")}));
    // Snapshot of the other template's complete rows, compared again after the merge and after the
    // delete.
    const auto otherBefore = files().getByWorkOrderTemplateId(other).executeAsList();

    // Differs from the stored a.jpg in its attachment id (999 against 1), posted flag, remote name
    // and address, so the row check below shows which of these the merge takes over.
    CommonAttachmentData renamed = templateFile("a.jpg", "999", true);
    renamed.remoteName = "r-new";
    renamed.url = "https://changed/";
    run(source.updateWoTemplateAttachments(own, {renamed, templateFile("c.jpg", "9", false)}, false, true));
    const auto rows = files().getByWorkOrderTemplateId(own).executeAsList();
    // Two saved rows plus the new c.jpg make three; the matched a.jpg adds none.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (WorkOrderAttachmentLocal{rows[0].id, own, "1", "a.jpg", "/f/a.jpg", "r-new", "about a.jpg",
                                                 "image/jpeg", false, "https://u/a.jpg", "https://s/a.jpg"}))
        << "only the remote name changes";
    EXPECT_EQ(rows[1].name, "b.jpg") << "a row the list does not name stays";
    // The new row does not copy the id "9" or the false posted flag from the input: it is stored
    // with an empty id and as posted.
    EXPECT_EQ(rows[2], (WorkOrderAttachmentLocal{rows[2].id, own, "", "c.jpg", "/f/c.jpg", "r-c.jpg", "about c.jpg",
                                                 "image/jpeg", true, "https://u/c.jpg", "https://s/c.jpg"}));
    EXPECT_EQ(files().getByWorkOrderTemplateId(other).executeAsList(), otherBefore);

    // With the first flag set, the name is not matched against existing rows, so the three rows
    // become four.
    run(source.updateWoTemplateAttachments(own, {templateFile("a.jpg")}, true, false));
    EXPECT_EQ(files().getByWorkOrderTemplateId(own).executeAsList().size(), 4u) << "replace-all adds a second a.jpg";

    run(source.deleteWoTemplateAttachmentsByWorkOrderTemplateId(own));
    EXPECT_TRUE(files().getByWorkOrderTemplateId(own).executeAsList().empty());
    EXPECT_EQ(files().getByWorkOrderTemplateId(other).executeAsList(), otherBefore);
}

TEST_F(SiteAuditLocalTemplates, FindsTheFirstTemplateOfAProblemTypeIgnoringLetterCase) {
    WorkOrderTemplateData leak = fullWorkOrderTemplate();
    leak.issueRequestInfo.problemType = "leak";
    const std::int32_t a = run(source.saveWorkOrderTemplate("1-i0", leak, {}));
    const std::int32_t b = run(source.saveWorkOrderTemplate("1-i0", leak, {}));
    WorkOrderTemplateData other = fullWorkOrderTemplate();
    other.issueRequestInfo.problemType = "Mould";
    run(source.saveWorkOrderTemplate("1-i0", other, {}));

    const auto found = run(source.isWorkOrderTemplateExistsByProblemType("1-i0", "LEAK"));
    ASSERT_TRUE(found.has_value());
    // Both templates match, and the one with the lower id must win. Using min avoids assuming
    // which save got the lower id.
    EXPECT_EQ(found->id, std::min(a, b));
    EXPECT_EQ(found->issueRequestInfo.problemType, "leak");
    // The whole text has to match: "lea" is only the start of "leak" and finds nothing.
    EXPECT_FALSE(run(source.isWorkOrderTemplateExistsByProblemType("1-i0", "lea")).has_value());
    EXPECT_FALSE(run(source.isWorkOrderTemplateExistsByProblemType("1-i1", "leak")).has_value());

    // A template without an issue-request row is skipped.
    db->queries<IssueRequestInfoQueries>().deleteByWorkOrderTemplateId(std::min(a, b));
    // With the lower id's issue row gone, the search moves on to the second template. A missing
    // issue row is passed over here, unlike a missing contact row, which makes the same lookup
    // throw.
    EXPECT_EQ(run(source.isWorkOrderTemplateExistsByProblemType("1-i0", "Leak"))->id, std::max(a, b));
}

TEST_F(SiteAuditLocalTemplates, ListsTemplatesAndRecordedWorkOrdersOfEveryItemOfAnAudit) {
    EXPECT_TRUE(run(source.getWorkOrdersTemplatesByAuditInfoId(1)).empty());
    EXPECT_TRUE(run(source.getUploadedWorkOrders(1)).empty());

    // An unlisted item still belongs to its audit, so its templates and recorded work orders must
    // be included in the lookups by audit.
    AuditCheckItemInfoLocalParams unlisted = checkItemParams("1-gone", "1-l");
    unlisted.isUnlisted = true;
    unlisted.existedWorkOrderIds = {31, 32, 33};
    AuditCheckItemInfoLocalParams recorded = checkItemParams("1-i1", "1-l");
    recorded.existedWorkOrderIds = {40};
    run(source.saveAuditCheckItemInfo({recorded, unlisted}));
    // A second audit, whose item 2-i0 gets a template below. That template must stay out of the
    // results for audit 1.
    saveAudit(2);

    const std::int32_t t1 = run(source.saveWorkOrderTemplate("1-gone", fullWorkOrderTemplate(), {}));
    const std::int32_t t2 = run(source.saveWorkOrderTemplate("1-i0", fullWorkOrderTemplate(), {}));
    run(source.saveWorkOrderTemplate("2-i0", fullWorkOrderTemplate(), {}));
    std::vector<std::int32_t> ids;
    for (const WorkOrderTemplateData& t : run(source.getWorkOrdersTemplatesByAuditInfoId(1))) ids.push_back(t.id);
    // Sorted on both sides because the order across check items is not part of the check.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::int32_t>{std::min(t1, t2), std::max(t1, t2)}));

    // One pair for each recorded work order, not one for each item: the three ids on 1-gone and
    // the single id on 1-i1 make four pairs.
    const std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"1-i1", 40}, {"1-gone", 31}, {"1-gone", 32}, {"1-gone", 33}};
    auto pairs = run(source.getUploadedWorkOrders(1));
    std::sort(pairs.begin(), pairs.end());
    auto sortedExpected = expected;
    std::sort(sortedExpected.begin(), sortedExpected.end());
    EXPECT_EQ(pairs, sortedExpected);
    // Compared without sorting, so the ids of one item must keep their saved order. An item
    // without work orders gives an empty list, whereas an unknown item throws.
    EXPECT_EQ(run(source.getUploadedWorkOrdersByCheckItemId("1-gone")), (std::vector<std::int32_t>{31, 32, 33}));
    EXPECT_TRUE(run(source.getUploadedWorkOrdersByCheckItemId("1-i0")).empty());
    EXPECT_ANY_THROW(run(source.getUploadedWorkOrdersByCheckItemId("missing")));

    // A delete naming another check item deletes nothing; the right one takes the detail rows.
    run(source.deleteWorkOrderTemplate("1-i0", t1, "2024-07-01"));
    EXPECT_EQ(run(source.getWorkOrdersTemplatesByCheckItemId("1-gone")).size(), 1u);
    run(source.deleteWorkOrderTemplate("1-gone", t1, "2024-07-02"));
    // A delete that matches also sets the check item's date to the one passed in.
    EXPECT_EQ(storedItem("1-gone").date, "2024-07-02");
    EXPECT_TRUE(run(source.getWorkOrdersTemplatesByCheckItemId("1-gone")).empty());
    EXPECT_TRUE(db->queries<ContactInfoQueries>().getByWorkOrderTemplateId(t1).executeAsList().empty());
    EXPECT_TRUE(db->queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(t1).executeAsList().empty());
}

TEST_F(SiteAuditLocalTemplates, StoresTheReportEmailsAsSplitAndTheSendFlag) {
    // Queries again on each call, so the checks see the stored row and not an earlier copy.
    const auto stored = [this] { return db->queries<AuditInfoQueries>().getById(1).executeAsOne(); };
    run(source.updateEmails(1, "a, b"));
    // The text is split at the comma without trimming, so the second entry keeps its leading
    // space.
    EXPECT_EQ(stored().emails, (std::vector<std::string>{"a", " b"}));
    // Blank text clears the list instead of storing one blank address.
    run(source.updateEmails(1, "  "));
    EXPECT_EQ(stored().emails, std::vector<std::string>{});
    run(source.updateSendOnEmailFlag(1, true));
    EXPECT_TRUE(stored().isSendEmail);
    run(source.updateSendOnEmailFlag(1, false));
    EXPECT_FALSE(stored().isSendEmail);

    // Ids that no row has change nothing.
    run(source.updateEmails(99, "x"));
    run(source.updateSendOnEmailFlag(99, true));
    run(source.updateWorkOrderTemplateServerId(99, 1));
    // An update of an unknown id must not create a row.
    EXPECT_FALSE(db->queries<AuditInfoQueries>().getById(99).executeAsOneOrNull().has_value());
}

}  // namespace qorsdk::test
