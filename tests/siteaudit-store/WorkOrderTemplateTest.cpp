// Work-order templates and their detail rows: the nested select of an audit's templates, the
// update that leaves the upload state alone, replacement with its cascade, the statements by
// template and by name, and the tellings of a template's delete.
#include <bit>

#include "SiteAuditStoreSupport.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_template_test {

using namespace qorsdk;
using namespace qorsdk::test;

namespace {

// Starts each test with two audits and three templates: 100 and 101 on the item of audit 1, 200 on
// the item of audit 2. The audits are saved first because a template is refused when its check
// item is not stored. Two templates on one item show whether a statement reaches its neighbour,
// and the third shows whether it reaches another audit.
class WorkOrders : public SiteAuditStore {
protected:
    void SetUp() override {
        saveSmallAudit(1);
        saveSmallAudit(2);
        workOrders().insert(workOrderTemplateRow(100, "1-i"));
        workOrders().insert(workOrderTemplateRow(101, "1-i"));
        workOrders().insert(workOrderTemplateRow(200, "2-i"));
    }

    // Gives a stored template one row in each of the six detail tables. A null id lets the
    // database number the row. The attachment is saved as not posted, so it is found by the select
    // of unposted attachments as well as by the general one.
    void addDetails(std::int32_t templateId) {
        queries<IssueRequestInfoQueries>().insert(std::nullopt, templateId, 5, "Leak", "Tap", "Kitchen");
        queries<ContactInfoQueries>().insert(std::nullopt, templateId, 40, 7, "Plumbing");
        queries<TroubleshootingFieldQueries>().insert(std::nullopt, templateId, "Water off?", "yes");
        queries<AdditionalFieldQueries>().insert(std::nullopt, templateId, "Floor", "2");
        queries<AdditionalApprovalCodeQueries>().insert(std::nullopt, templateId, "PO", "123");
        queries<WorkOrderAttachmentQueries>().insert(templateId, "", "tap.jpg", "/tmp/tap.jpg", "", "Tap",
                                                     "image/jpeg", false, std::nullopt, std::nullopt);
    }

    std::vector<std::int32_t> idsOfAudit(std::int64_t auditId) {
        // The mapper receives the columns of a row as separate arguments. It keeps the first, the
        // template's id, and swallows the rest, so the result is a list of ids in the order of the
        // select.
        return workOrders()
            .getByAuditId(auditId, [](std::int32_t id, auto&&...) { return id; })
            .executeAsList();
    }
};

}  // namespace

TEST_F(WorkOrders, TheTemplatesOfAnAuditAreThoseOfItsCheckItems) {
    EXPECT_EQ(idsOfAudit(1), (std::vector<std::int32_t>{100, 101}));
    EXPECT_EQ(idsOfAudit(2), (std::vector<std::int32_t>{200}));
    // Audit 3 was not saved; an unknown audit gives an empty list and not an error.
    EXPECT_TRUE(idsOfAudit(3).empty());
    EXPECT_EQ(workOrders().getByCheckItemId("1-i").executeAsList().size(), 2u);
}

TEST_F(WorkOrders, NteReadsBackAsTheSame32BitFloat) {
    const SiteAuditWorkOrderTemplateLocal read = workOrders().getById(100).executeAsOne();
    EXPECT_EQ(read, workOrderTemplateRow(100, "1-i"));
    // 1.1 has no exact binary form, and SQLite keeps real numbers in 64 bits, so the float is
    // widened on the way in and narrowed on the way out. Comparing the bit patterns shows that the
    // round trip changed nothing.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read.nte), std::bit_cast<std::uint32_t>(1.1f));
    // The text has to show the short form 1.1 and not the longer digits that the widened value
    // would print.
    EXPECT_NE(read.toString().find("\n  nte: 1.1\n"), std::string::npos) << read.toString();
}

TEST_F(WorkOrders, DeleteNeedsTheTemplatesOwnCheckItem) {
    // The id and the check item must both match. Template 100 belongs to "1-i", so this call
    // removes nothing and reports nothing; the same id with "1-i" removes the row.
    workOrders().delete_(100, "2-i");
    EXPECT_EQ(workOrders().getById(100).executeAsList().size(), 1u);
    workOrders().delete_(100, "1-i");
    EXPECT_TRUE(workOrders().getById(100).executeAsList().empty());
}

TEST_F(WorkOrders, UpdateRewritesTheWorkOrderFieldsAndKeepsTheUploadState) {
    // The server id is set first so that there is a value which the update could wrongly
    // overwrite.
    workOrders().updateServerId(5000, 100);
    workOrders().update(9, std::string("PN"), "d", "s", "p", "c", "pc", "cd", "co", 2.5f, 3, "ps", "pv", "ex", "ca",
                        4, 6, std::string("Rain"), "sel2", "emails2", "gl2", "wo2", 100);

    // The 5000, "1-i" and "recall" are not arguments of `update` and keep their stored values.
    // Mind the order of the strings: `update` takes "emails2" before "gl2", while the row holds
    // "gl2" before "emails2". Both are plain strings, so the compiler would accept a swap.
    const SiteAuditWorkOrderTemplateLocal expected{100,  5000, "1-i", 9,    std::string("PN"), "d",    "s",
                                                   "p",  "c",  "pc",  "cd", "co",              2.5f,   3,
                                                   "ps", "pv", "ex",  "ca", 4,                 6,      std::string("Rain"),
                                                   "sel2", "recall", "gl2", "emails2", "wo2"};
    EXPECT_EQ(workOrders().getById(100).executeAsOne(), expected) << workOrders().getById(100).executeAsOne().toString();
    EXPECT_EQ(workOrders().getById(101).executeAsOne(), workOrderTemplateRow(101, "1-i"));
}

TEST_F(WorkOrders, ReplacingATemplateDropsItsDetailsWithoutTellingTheirSelects) {
    // Both templates get details, so that the check on 101 further down can show that the cascade
    // stays with the replaced template.
    addDetails(100);
    addDetails(101);
    Tellings fields(db->driver(), queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(100));
    Tellings ofAudit(db->driver(), workOrders().getByAuditId(1));

    // The id is already stored, so this insert removes the old row before it writes the new one,
    // and the removal takes the details of 100 with it. The row itself is the same as before.
    workOrders().insert(workOrderTemplateRow(100, "1-i"));

    EXPECT_TRUE(queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(100).executeAsList().empty());
    EXPECT_TRUE(queries<ContactInfoQueries>().getByWorkOrderTemplateId(100).executeAsList().empty());
    EXPECT_TRUE(queries<WorkOrderAttachmentQueries>().getByWorkOrderTemplateId(100).executeAsList().empty());
    EXPECT_EQ(queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(101).executeAsList().size(), 1u);
    // The cascade runs inside the database and tells nobody, so a select of details is left with
    // an old result. The select of the audit's templates reads the table that was written and is
    // told once.
    EXPECT_EQ(fields.count(), 0);
    EXPECT_EQ(ofAudit.count(), 1);
}

TEST_F(WorkOrders, DeletingATemplateTellsEveryDetailSelectAndDeletingItsCheckItemNone) {
    addDetails(100);
    auto& attachments = queries<WorkOrderAttachmentQueries>();
    // The mappers return a 32-bit number throughout, which lets selects over different row types
    // share one vector. One form ties the columns together and takes the first; the other skips
    // the first column and takes the template id. The plain `auto` return type copies the value,
    // so no reference to a parameter outlives the call.
    const auto detailSelects = std::vector<Query<std::int32_t>>{
        queries<IssueRequestInfoQueries>().getByWorkOrderTemplateId(100, [](auto... v) { return std::get<0>(std::tie(v...)); }),
        queries<ContactInfoQueries>().getByWorkOrderTemplateId(100, [](auto... v) { return std::get<0>(std::tie(v...)); }),
        queries<TroubleshootingFieldQueries>().getByWorkOrderTemplateId(100, [](auto, std::int32_t t, auto...) { return t; }),
        queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(100, [](auto, std::int32_t t, auto...) { return t; }),
        queries<AdditionalApprovalCodeQueries>().getByWorkOrderTemplateId(100, [](auto, std::int32_t t, auto...) { return t; }),
        attachments.getByWorkOrderTemplateId(100, [](auto... v) { return std::get<0>(std::tie(v...)); }),
        attachments.getUnpostedAttachmentsByWorkOrderTemplateId(100, [](auto... v) { return std::get<0>(std::tie(v...)); }),
    };
    // Each counter's listener holds the address of its object. Keeping the counters behind
    // pointers leaves those addresses valid when the vector grows.
    std::vector<std::unique_ptr<Tellings>> tellings;
    for (const auto& select : detailSelects) {
        EXPECT_EQ(select.executeAsList().size(), 1u) << select.toString();
        tellings.push_back(std::make_unique<Tellings>(db->driver(), select));
    }

    // Deleting the item of audit 2 removes template 200 by cascade without telling the tables of
    // details. Since tellings go by table, this item serves the check as well as "1-i" would, and
    // it leaves template 100 and its details in place for the next step.
    checkItems().deleteById("2-i");
    for (std::size_t i = 0; i < tellings.size(); ++i) EXPECT_EQ(tellings[i]->take(), 0) << detailSelects[i].toString();
    workOrders().delete_(100, "1-i");
    for (std::size_t i = 0; i < tellings.size(); ++i) {
        // One delete gives one telling to each counter, also to the two that read the attachment
        // table. `take` has set the counts back to 0 in the loop before, so the 1 belongs to this
        // delete alone. Running the same select objects again reads the new state.
        EXPECT_EQ(tellings[i]->take(), 1) << detailSelects[i].toString();
        EXPECT_TRUE(detailSelects[i].executeAsList().empty()) << detailSelects[i].toString();
    }
}

TEST_F(WorkOrders, ContactAndApprovalCodeUpdatesRewriteEveryMatchingRowAndAddNone) {
    auto& contacts = queries<ContactInfoQueries>();
    contacts.insert(std::nullopt, 100, 40, 7, "Plumbing");
    contacts.insert(std::nullopt, 100, 41, 7, "Plumbing");
    // The last argument picks the rows by template, not by a row's own id, so both contacts
    // change. Their 40 and 41 are not arguments and stay as they were.
    contacts.update(8, "Electric", 100);
    // No row matches template 999; the update passes without an error and without adding a row.
    contacts.update(8, "Electric", 999);
    const auto rows = contacts.getByWorkOrderTemplateId(100).executeAsList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (SiteAuditWorkOrderContactInfoLocal{rows[0].id, 100, 40, 8, "Electric"}));
    EXPECT_EQ(rows[1], (SiteAuditWorkOrderContactInfoLocal{rows[1].id, 100, 41, 8, "Electric"}));
    EXPECT_NE(rows[0].id, rows[1].id);

    auto& codes = queries<AdditionalApprovalCodeQueries>();
    codes.insert(std::nullopt, 100, "PO", "1");
    codes.insert(std::nullopt, 100, "PO", "2");
    codes.insert(std::nullopt, 100, "Other", "3");
    codes.insert(std::nullopt, 101, "PO", "4");
    // The new value comes first, then the template and the name, which must both match. Both "PO"
    // rows of template 100 become 9, while "Other" keeps 3 and the "PO" of template 101 keeps 4.
    codes.update("9", 100, "PO");
    codes.update("9", 100, "Missing");
    std::vector<std::string> values;
    for (const auto& row : codes.getByWorkOrderTemplateId(100).executeAsList()) values.push_back(row.name + "=" + row.value);
    EXPECT_EQ(values, (std::vector<std::string>{"PO=9", "PO=9", "Other=3"}));
    EXPECT_EQ(codes.getByWorkOrderTemplateId(101).executeAsOne().value, "4");
}

TEST_F(WorkOrders, AttachmentStatementsByNameReachEveryTemplate) {
    auto& attachments = queries<WorkOrderAttachmentQueries>();
    // The same file name is used under templates 100 and 200, which belong to different audits,
    // once not posted and once posted.
    attachments.insert(100, "", "shared.jpg", "/a", "", "", "image/jpeg", false, std::nullopt, std::nullopt);
    attachments.insert(200, "", "shared.jpg", "/b", "", "", "image/jpeg", true, std::string("u"), std::string("r"));
    attachments.insert(200, "", "own.jpg", "/c", "", "", "image/jpeg", false, std::nullopt, std::nullopt);
    sql("UPDATE WorkOrderAttachmentLocal SET isPosted = 2 WHERE name = 'own.jpg'");

    // The new remote name comes first and the file name to look for second. No template is given,
    // so the rows of 100 and 200 both change.
    attachments.updateRemoteName("remote/shared.jpg", "shared.jpg");
    EXPECT_EQ(attachments.getByWorkOrderTemplateId(100).executeAsOne().remoteName, "remote/shared.jpg");
    const auto of200 = attachments.getByWorkOrderTemplateId(200).executeAsList();
    ASSERT_EQ(of200.size(), 2u);
    EXPECT_EQ(of200[0].remoteName, "remote/shared.jpg");
    EXPECT_FALSE(of200[1].isPosted) << "a stored 2 reads as false";
    // The select of unposted attachments leaves out the stored 2, although the same row reads back
    // as not posted. So "own.jpg" is false in the row and still missing from this list;
    // "shared.jpg" is missing because it was saved as posted.
    EXPECT_TRUE(attachments.getUnpostedAttachmentsByWorkOrderTemplateId(200).executeAsList().empty());

    // Again the name alone decides: one row goes from each template, and "own.jpg" is what remains
    // of 200.
    attachments.deleteByName("shared.jpg");
    EXPECT_TRUE(attachments.getByWorkOrderTemplateId(100).executeAsList().empty());
    ASSERT_EQ(attachments.getByWorkOrderTemplateId(200).executeAsList().size(), 1u);
    attachments.deleteByWorkOrderTemplateId(200);
    EXPECT_TRUE(attachments.getByWorkOrderTemplateId(200).executeAsList().empty());
}

TEST_F(WorkOrders, DetailRowsAreNumberedByTheDatabaseOrReplacedByTheirId) {
    auto& issues = queries<IssueRequestInfoQueries>();
    issues.insert(std::nullopt, 100, 5, "Leak", "Tap", "Kitchen");
    issues.insert(std::nullopt, 100, 6, "Leak", "Pipe", "Hall");
    const auto rows = issues.getByWorkOrderTemplateId(100).executeAsList();
    ASSERT_EQ(rows.size(), 2u);
    // Passing the id of the first row replaces that row in place of adding a third. The new row
    // keeps the id and is still the first in the list.
    issues.insert(rows[0].id, 100, 7, "Crack", "Wall", "Lobby");
    EXPECT_EQ(issues.getByWorkOrderTemplateId(100).executeAsList().front(),
              (SiteAuditWorkOrderIssueRequestInfoLocal{rows[0].id, 100, 7, "Crack", "Wall", "Lobby"}));
    // A null id does not lift the need for a parent: the foreign key refuses a detail row without
    // its template and, below, a template without its check item.
    EXPECT_ANY_THROW(issues.insert(std::nullopt, 999, 5, "Leak", "Tap", "Kitchen")) << "no template 999";
    EXPECT_ANY_THROW(workOrders().insert(workOrderTemplateRow(300, "no-such-item")));
}

}  // namespace work_order_template_test
