// Work-order templates and the audit's e-mail settings over a real store: template files are
// all uploaded or the store is not written; an update keeps the stored files the edited
// template still lists, drops the others and adds the uploaded ones; the variants with files
// uploaded before; the deletes; the e-mail list kept as typed.
#include "SiteAuditCommentsSupport.h"
#include "db/siteaudit/AuditInfoQueries.h"
#include "qorsdk/api/exceptions/SiteAuditException.h"

namespace qorsdk::test {

namespace {

// `files` only fills `attachmentsForUpload`; `attachments`, the list of stored files to keep,
// stays empty. An update made straight from this helper therefore drops the files stored so far,
// and `listing` below adds the ones to keep.
WorkOrderTemplate editedWorkOrderTemplate(const std::string& description, std::vector<std::string> files = {}) {
    WorkOrderTemplate t;
    t.description = description;
    t.priority = "High";
    t.contractInfo = {40, 6, "Plumbing"};
    t.issueRequestInfo = {3, "Leak", "Tap", "Kitchen"};
    t.additionalApprovalCodes = {{"GL", "100"}};
    t.attachmentsForUpload = deviceFiles(files);
    return t;
}

// `remoteName` is a parameter of its own while the address is built from the file name. Two
// records for "x" with "rx" and "rx2" thus differ in the remote name alone, which lets a test see
// which of them a stored row came from.
WorkOrderAttachment templateFileUploadedBefore(const std::string& fileName, const std::string& remoteName) {
    WorkOrderAttachment a;
    a.serverId = 5;
    a.fileName = fileName;
    a.filePath = "/device/" + fileName;
    a.remoteName = remoteName;
    a.mimeType = "image/png";
    a.description = "before";
    a.url = "https://" + fileName;
    return a;
}

class SiteAuditTemplateOperations : public SiteAuditRepositoryUploads {
protected:
    std::vector<WorkOrderTemplateData> templatesOf(const std::string& checkItemId) {
        return run(source.getWorkOrdersTemplatesByCheckItemId(checkItemId));
    }
    /// A template on "1-i0" described "stored" with the stored files "s1" and "s2".
    std::int32_t storeTemplate() {
        // The store keeps the names the server answers with, so the files sent as "s1" and "s2"
        // must be looked up afterwards as "server-s1" and "server-s2".
        return go(repository->saveWorkOrderTemplate("1-i0", editedWorkOrderTemplate("stored", {"s1", "s2"}), 2))
            .workOrderTemplateInfo;
    }
    /// The template as the host edits it: its stored files listed as the store gives them.
    WorkOrderTemplate listing(std::int32_t id, const std::string& description, std::vector<std::string> keep,
                              std::vector<std::string> upload) {
        // The template starts with only the files to upload. The stored files to keep are copied
        // in below by their stored name, so a name in `keep` that matches nothing is silently left
        // out and that file counts as dropped.
        WorkOrderTemplate t = editedWorkOrderTemplate(description, std::move(upload));
        // Only templates of "1-i0" are searched. An id that belongs to another check item finds
        // nothing, and the result then keeps no stored file.
        for (const WorkOrderTemplate& stored : run(repository->subscribeOnWorkOrderTemplates("1-i0").first()))
            if (stored.id == id)
                for (const WorkOrderAttachment& a : stored.attachments)
                    if (std::find(keep.begin(), keep.end(), a.fileName) != keep.end()) t.attachments.push_back(a);
        return t;
    }
    // A missing template gives the text "(none)" and no failure here; the comparison in the
    // calling test then fails with that text.
    std::string descriptionOf(std::int32_t id) {
        for (const WorkOrderTemplateData& t : templatesOf("1-i0"))
            if (t.id == id) return t.description;
        return "(none)";
    }
};

TEST_F(SiteAuditTemplateOperations, ASavedTemplateStoresItsUploadedFilesAndReturnsThem) {
    const UploadWorkOrderTemplateInfo empty =
        go(repository->saveWorkOrderTemplate("1-i0", editedWorkOrderTemplate("none"), 1));
    EXPECT_TRUE(empty.uploadedAttachments.empty());
    // A template without files must be stored without any request; its id still comes back in
    // `workOrderTemplateInfo`.
    EXPECT_TRUE(workOrderRemote->calls().empty());
    ASSERT_EQ(templatesOf("1-i0").size(), 1U);
    EXPECT_EQ(templatesOf("1-i0")[0].id, empty.workOrderTemplateInfo);
    EXPECT_TRUE(templateRows(empty.workOrderTemplateInfo).empty());

    const UploadWorkOrderTemplateInfo two =
        go(repository->saveWorkOrderTemplate("1-i0", editedWorkOrderTemplate("two", {"a", "b"}), 2));
    // A row reads as file name, remote name, a state and the address. The file sent as "a" is
    // stored as "server-a": the server's name replaces the one from the device.
    EXPECT_EQ(templateRows(two.workOrderTemplateInfo),
              (std::vector<std::string>{"server-a|/wo/a|posted|https://wo/a", "server-b|/wo/b|posted|https://wo/b"}));
    ASSERT_EQ(two.uploadedAttachments.size(), 2U);
    EXPECT_EQ(two.uploadedAttachments[0].fileName, "server-a");
    // The device path survives beside the server's name, so a caller can still match the returned
    // record with the local file it sent.
    EXPECT_EQ(two.uploadedAttachments[0].filePath, "/device/a");
    EXPECT_EQ(two.uploadedAttachments[0].fileData, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(two.uploadedAttachments[0].url, "https://wo/a");
    EXPECT_EQ(two.uploadedAttachments[1].urlResized, "https://wo/small/b");
    // The check item holds two templates by now, the empty one and this one, so the right one is
    // picked by its id and not by position.
    for (const WorkOrderTemplateData& t : templatesOf("1-i0"))
        if (t.id == two.workOrderTemplateInfo) {
            ASSERT_EQ(t.attachments.size(), 2U);
            EXPECT_EQ(t.attachments[0].description, "about a");
        }
}

TEST_F(SiteAuditTemplateOperations, WhenAFileDoesNotArriveNothingIsStored) {
    // A template stored beforehand gives both operations something to damage: a save could add a
    // second one, and an update could change this one.
    const std::int32_t stored = storeTemplate();
    const std::vector<std::string> storedRows = templateRows(stored);
    // Without two rows here the later comparison with `storedRows` could pass on two empty lists.
    ASSERT_EQ(storedRows.size(), 2U);
    const std::vector<std::pair<std::string, UploadStep>> cases = {
        {"a failed upload", fails(connectionFailure())},
        {"an answer without a file", UploadStep{0, nullptr, true}},
    };
    for (const auto& [name, step] : cases) {
        SCOPED_TRACE(name);
        // The step is scripted once per round, while both the save and the update below send "bad"
        // and are expected to fail on it.
        workOrderRemote->script("bad", {step});
        // Capacity 2 sends "a" and "bad" together. That "a" arrives must not be enough to store
        // the template with one file.
        EXPECT_THROW(go(repository->saveWorkOrderTemplate("1-i0", editedWorkOrderTemplate("new", {"a", "bad"}), 2)),
                     SiteAuditException::SiteAuditNotAllAttachmentsUploaded);
        EXPECT_EQ(templatesOf("1-i0").size(), 1U) << "no template was saved";

        // Capacity 1 sends the files one after the other. The edited template lists "server-s1"
        // only, so an update that touched the store before all uploads were in would lose
        // "server-s2" or change the description.
        EXPECT_THROW(go(repository->updateWorkOrderTemplate(
                         stored, "1-i0", listing(stored, "changed", {"server-s1"}, {"a", "bad"}), 1)),
                     SiteAuditException::SiteAuditNotAllAttachmentsUploaded);
        EXPECT_EQ(descriptionOf(stored), "stored");
        EXPECT_EQ(templateRows(stored), storedRows) << "the stored files stay";
    }
}

TEST_F(SiteAuditTemplateOperations, AnUpdateKeepsTheListedFilesDropsTheOthersAndAddsTheUploadedOnes) {
    const std::int32_t stored = storeTemplate();
    const UploadWorkOrderTemplateInfo info =
        go(repository->updateWorkOrderTemplate(stored, "1-i0", listing(stored, "changed", {"server-s2"}, {"n"}), 1));
    EXPECT_EQ(info.workOrderTemplateInfo, stored);
    // Only the newly sent file is reported; "server-s2", kept from before, is not handed back as
    // uploaded.
    ASSERT_EQ(info.uploadedAttachments.size(), 1U);
    EXPECT_EQ(info.uploadedAttachments[0].fileName, "server-n");
    EXPECT_EQ(descriptionOf(stored), "changed");
    // "server-s1" was not listed and is gone. The kept file comes first and the uploaded one after
    // it.
    EXPECT_EQ(templateRows(stored), (std::vector<std::string>{"server-s2|/wo/s2|posted|https://wo/s2",
                                                              "server-n|/wo/n|posted|https://wo/n"}));

    // Every stored file still listed: they stay as they are, the new one is added.
    const auto idsBefore = [&] {
        // Row ids are compared because `templateRows` doesn't show them: a file deleted and
        // written again would have the same text there but could get another id.
        std::vector<std::int32_t> ids;
        for (const WorkOrderTemplateData& t : templatesOf("1-i0"))
            if (t.id == stored)
                for (const auto& a : t.attachments) ids.push_back(a.id);
        return ids;
    };
    const std::vector<std::int32_t> kept = idsBefore();
    go(repository->updateWorkOrderTemplate(stored, "1-i0", listing(stored, "again", {"server-s2", "server-n"}, {"m"}),
                                           2));
    const std::vector<std::int32_t> after = idsBefore();
    ASSERT_EQ(after.size(), 3U);
    // The first two of the three ids must be those from before the update, in the same order; the
    // third belongs to "m".
    EXPECT_EQ(std::vector<std::int32_t>(after.begin(), after.begin() + 2), kept) << "not written again";

    // Nothing listed and nothing new: the template keeps no file.
    go(repository->updateWorkOrderTemplate(stored, "1-i0", editedWorkOrderTemplate("bare"), 1));
    // `editedWorkOrderTemplate("bare")` has neither kept nor new files, so an empty list means
    // that the files are removed, not that they are left alone.
    EXPECT_TRUE(templateRows(stored).empty());
    EXPECT_EQ(descriptionOf(stored), "bare");
}

TEST_F(SiteAuditTemplateOperations, TheVariantsWithFilesUploadedBeforeStoreThemWithoutSendingAnything) {
    // "pending" sits in `attachmentsForUpload`. These variants store just the records passed as
    // their own argument, so it must turn up in no row below.
    WorkOrderTemplate withPending = editedWorkOrderTemplate("given", {"pending"});
    go(repository->saveWorkOrderTemplateWithUploadedAttachments(
        "1-i1", withPending, {templateFileUploadedBefore("x", "rx"), templateFileUploadedBefore("y", "ry")}));
    const std::vector<WorkOrderTemplateData> saved = templatesOf("1-i1");
    ASSERT_EQ(saved.size(), 1U);
    // Name, remote name and address are stored exactly as the records give them, without the
    // "server-" prefix that an upload would bring.
    EXPECT_EQ(templateRows(saved[0].id), (std::vector<std::string>{"x|rx|posted|https://x", "y|ry|posted|https://y"}));
    EXPECT_TRUE(workOrderRemote->calls().empty()) << "the files still to upload are neither sent nor stored";

    // The last argument false merges by file name. Stored x/rx and y/ry with given x/rx2 and z/rz
    // become x/rx2, y/ry and z/rz: the known name is replaced and not doubled, the unmentioned one
    // stays, the new one is added.
    go(repository->updateWorkOrderTemplateWithUploadedAttachments(
        saved[0].id, "1-i1", editedWorkOrderTemplate("merged"), "today",
        {templateFileUploadedBefore("x", "rx2"), templateFileUploadedBefore("z", "rz")}, false));
    EXPECT_EQ(templateRows(saved[0].id),
              (std::vector<std::string>{"x|rx2|posted|https://x", "y|ry|posted|https://y", "z|rz|posted|https://z"}));
    // With true the given records take the place of all stored ones, so x, y and z go and only w
    // is left.
    go(repository->updateWorkOrderTemplateWithUploadedAttachments(
        saved[0].id, "1-i1", editedWorkOrderTemplate("replaced"), "", {templateFileUploadedBefore("w", "rw")}, true));
    EXPECT_EQ(templateRows(saved[0].id), (std::vector<std::string>{"w|rw|posted|https://w"}));
    EXPECT_EQ(templatesOf("1-i1")[0].description, "replaced");
    EXPECT_TRUE(workOrderRemote->calls().empty());
}

TEST_F(SiteAuditTemplateOperations, TemplatesAndTheirFilesAreDeleted) {
    const std::int32_t first = storeTemplate();
    const std::int32_t second = storeTemplate();
    // The delete takes just a file name and no template id. Both templates hold a "server-s1", and
    // both lose it.
    go(repository->deleteAttachmentForWorkOrderTemplateByFileName("server-s1"));
    EXPECT_EQ(templateRows(first), (std::vector<std::string>{"server-s2|/wo/s2|posted|https://wo/s2"}));
    EXPECT_EQ(templateRows(second), templateRows(first)) << "under every template";
    // `first` exists but hangs under "1-i0". Check item and id must both match, and a pair that
    // doesn't fit deletes nothing and raises no error.
    go(repository->deleteWorkOrderTemplate("1-i1", first, "2024-07-01"));
    EXPECT_EQ(templatesOf("1-i0").size(), 2U) << "not a template of that check item";
    go(repository->deleteWorkOrderTemplate("1-i0", first, "2024-07-02"));
    ASSERT_EQ(templatesOf("1-i0").size(), 1U);
    EXPECT_EQ(templatesOf("1-i0")[0].id, second);
    // The file rows go with their template, so none is left behind under an id that no longer
    // exists.
    EXPECT_TRUE(templateRows(first).empty());
}

TEST_F(SiteAuditTemplateOperations, TheReportAddressesAreKeptAsTypedAndTheFlagAsGiven) {
    // The audit is read again on each call, so every expectation sees the store after the latest
    // update.
    const auto audit = [this] { return db->queries<AuditInfoQueries>().getById(1).executeAsOne(); };
    go(repository->updateEmails(1, "a, b"));
    // The text is split at the comma and the parts are not trimmed: "a, b" gives "a" and " b" with
    // its leading space.
    EXPECT_EQ(audit().emails, (std::vector<std::string>{"a", " b"}));
    go(repository->updateEmails(1, " "));
    // Blank text gives an empty list and not a list with one blank address.
    EXPECT_TRUE(audit().emails.empty());
    // The flag is set although the list was just emptied, so the store doesn't tie the flag to the
    // addresses here.
    go(repository->updateSendOnEmailFlag(1, true));
    EXPECT_TRUE(audit().isSendEmail);
    go(repository->updateSendOnEmailFlag(1, false));
    EXPECT_FALSE(audit().isSendEmail);
}

}  // namespace

}  // namespace qorsdk::test
