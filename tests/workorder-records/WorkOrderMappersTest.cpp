// The status, feedback, work-order status-block and note mappers.
#include <string>
#include <vector>

#include "Printing.h"
#include "data/mapper/notes/NotesMapper.h"
#include "data/mapper/workorder/WorkOrderMapper.h"
#include "data/mapper/workorder/WorkOrderStatusMapper.h"
#include "qorsdk/api/workorder/FeedbackMapper.h"

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace work_order_mappers_test {

using namespace qorsdk;

// With the flag set, the primary text is replaced by "INVOICED" while the extended text and the id
// pass through: {"Paid", 41, "Completed"} becomes {"Paid", 41, "INVOICED"}. Without it the block
// is copied unchanged. The replacement happens even if there is no primary text to replace.
TEST(WorkOrderMapper, MapStatusShowsInvoicedWorkOrdersAsInvoiced) {
    struct Case {
        WorkOrderData::Status status;
        bool isInvoiced;
        SdkWorkOrder::Status expected;
    };
    // The expected blocks are filled by position: extended text, id, primary text.
    const std::vector<Case> cases = {
        {{"Paid", 41, "Completed"}, true, {"Paid", 41, "INVOICED"}},
        {{"Paid", 41, "Completed"}, false, {"Paid", 41, "Completed"}},
        {{}, true, {"", 0, "INVOICED"}},  // an empty status block
        {{}, false, {"", 0, ""}},
    };
    for (const Case& c : cases) {
        // Pairs of rows share one status, so the flag is added to the trace to tell them apart.
        SCOPED_TRACE(c.status.toString() + (c.isInvoiced ? " invoiced" : ""));
        EXPECT_EQ(WorkOrderMapper().mapStatus(c.status, c.isInvoiced), c.expected);
    }
}

// The flag rows alternate, and the second is the inverse of the first, so a swap of two
// neighbouring flags changes the result. The two extended lists differ in length, two texts
// against three entries, which shows that each is copied from its own source and not derived from
// the other. The last constraint, with an empty name and all flags false, must be kept and not
// dropped as blank.
TEST(WorkOrderStatusMapper, CopiesEveryFieldKeepingTheOrder) {
    const WorkOrderStatusData data{
        .id = "0042",
        .name = "In Progress",
        .extended = {"On Site", "Parts Ordered"},
        .extendedStatuses = {{1, "On Site"}, {2, "Parts Ordered"}, {3, "Awaiting Quote"}},
        .constraints = {{"On Site", true, false, true, false, true},
                        {"Parts Ordered", false, true, false, true, false},
                        {"", false, false, false, false, false}},
    };
    // The parentheses around the expected value keep the commas inside its braces from being read
    // as separators of macro arguments.
    EXPECT_EQ(WorkOrderStatusMapper().map(data),
              (SdkWorkOrderStatus{
                  .id = "0042",
                  .name = "In Progress",
                  .extended = {"On Site", "Parts Ordered"},
                  .extendedStatuses = {{1, "On Site"}, {2, "Parts Ordered"}, {3, "Awaiting Quote"}},
                  .constraints = {{"On Site", true, false, true, false, true},
                                  {"Parts Ordered", false, true, false, true, false},
                                  {"", false, false, false, false, false}},
              }));
    // Empty lists stay empty, the extended texts stay as they are.
    EXPECT_EQ(WorkOrderStatusMapper().map({.id = "1", .extended = {"x"}}),
              (SdkWorkOrderStatus{.id = "1", .extended = {"x"}}));
}

// The four numbers 8, 5, 12 and 77 all differ, as do the three texts, so a value copied into the
// wrong field of the same type makes the comparison fail.
TEST(FeedbackMapper, CopiesTheSevenFields) {
    EXPECT_EQ(FeedbackMapper().map({8, "Great job", "2024-02-02", 5, 12, "jdoe", 77}),
              (Feedback{8, "Great job", "2024-02-02", 5, 12, "jdoe", 77}));
    // Fields left out on the input side must arrive with the defaults of the public model: a
    // missing comment or user name is an empty text.
    EXPECT_EQ(FeedbackMapper().map({.id = 1, .userId = 2, .workOrderId = 3}),
              (Feedback{.id = 1, .comment = "", .userId = 2, .userName = "", .workOrderId = 3}));
}

// The numeric fields hold different values, so crossed ids would show. Each attachment carries its
// own row number in its id and in its five texts, which exposes both a changed order and texts
// mixed between attachments.
TEST(NotesMapper, CopiesTheNoteAndItsAttachmentsInOrder) {
    notes::NoteData data{.id = 5,
                         .number = 2,
                         .workOrderNumber = "WO-9",
                         .isPinned = true,
                         .content = "Text",
                         .createdDate = "2024-01-01",
                         .actionRequired = true,
                         .mailedTo = "a@x.io",
                         .createdBy = "Ann",
                         .visibility = 3,
                         .visibilityFormat = SdkNoteVisibility::NOT_VISIBLE,
                         .userId = 6,
                         .subscriberId = 7,
                         .providerId = 8,
                         .attachments = {{1, "d1", "n1", "u1", "v1", "t1"},
                                         {2, "d2", "n2", "u2", "v2", "t2"},
                                         {3, "d3", "n3", "u3", "v3", "t3"}}};
    // This comparison has to come before the changes below, because they alter the same input
    // record.
    EXPECT_EQ(NotesMapper().map(data),
              (SdkNote{.id = 5,
                       .number = 2,
                       .workOrderNumber = "WO-9",
                       .isPinned = true,
                       .content = "Text",
                       .createdDate = "2024-01-01",
                       .actionRequired = true,
                       .mailedTo = "a@x.io",
                       .createdBy = "Ann",
                       .visibility = 3,
                       .visibilityFormat = SdkNoteVisibility::NOT_VISIBLE,
                       .userId = 6,
                       .subscriberId = 7,
                       .providerId = 8,
                       .attachments = {{1, "d1", "n1", "u1", "v1", "t1"},
                                       {2, "d2", "n2", "u2", "v2", "t2"},
                                       {3, "d3", "n3", "u3", "v3", "t3"}}}));
    // The visibility entry is passed on as it is, whatever the numeric code says.
    data.attachments.clear();
    // The first mapping paired code 3 with NOT_VISIBLE; this one pairs 0 with VISIBLE_TO_CLIENT. A
    // mapper that worked out the entry from the number, or the number from the entry, would have
    // to fit both pairs.
    data.visibility = 0;
    data.visibilityFormat = SdkNoteVisibility::VISIBLE_TO_CLIENT;
    // The second mapping must reflect the changed record: no attachment of the first result may
    // turn up here.
    const SdkNote note = NotesMapper().map(data);
    EXPECT_TRUE(note.attachments.empty());
    EXPECT_EQ(note.visibility, 0);
    EXPECT_EQ(note.visibilityFormat, SdkNoteVisibility::VISIBLE_TO_CLIENT);
}

}  // namespace work_order_mappers_test
