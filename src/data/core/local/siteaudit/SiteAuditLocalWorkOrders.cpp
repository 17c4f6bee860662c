// Work orders prepared on check items (templates) with their detail rows and attachments, the
// service's work orders recorded on an audit's items, and an audit's report e-mail settings.
#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "data/core/local/siteaudit/SiteAuditLocalDataSourceImpl.h"
#include "db/siteaudit/WorkOrderDetailQueries.h"
#include "db/siteaudit/WorkOrderTemplateQueries.h"
#include "qorsdk/tools/Extensions.h"
#include "tools/TextCase.h"

namespace qorsdk {

namespace {

// A 32-bit decimal with an optional sign and digits only; absent for any other text.
std::optional<std::int32_t> parseWorkOrderAttachmentServerId(std::string_view text) {
    // An optional sign is set aside before the digit check. At most one is taken off, so "--5"
    // still leaves "-5" and is refused, and a lone "+" leaves nothing and is refused too.
    std::string_view digits = text;
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // from_chars takes a minus sign but no plus sign.
    const std::string_view number = text.front() == '-' ? text : digits;
    // Digits alone do not prove that the number fits: "2147483648" passes the check above, but
    // from_chars reports it as out of range and the result is absent. "+15" is read as 15 and "-7"
    // as -7.
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

// Turns a stored attachment row into the form the template carries. The row keeps the service's id
// as text, so a text that is no 32-bit number leaves serverId absent instead of failing the read,
// and absent URLs become empty texts.
WorkOrderTemplateData::Attachment templateAttachmentOf(const WorkOrderAttachmentLocal& row) {
    WorkOrderTemplateData::Attachment a;
    a.id = row.id;
    a.workOrderTemplateId = row.workOrderTemplateId;
    a.serverId = parseWorkOrderAttachmentServerId(row.woAttachmentId);
    a.fileName = row.name;
    a.filePath = row.path;
    a.remoteName = row.remoteName;
    a.mimeType = row.mimeType;
    a.description = row.description;
    a.url = row.url.value_or("");
    a.urlResized = row.urlResized.value_or("");
    return a;
}

// Serves both kinds of name and value rows, the additional fields and the troubleshooting answers,
// and keeps the order in which the select returned them.
template <class Row>
std::vector<WorkOrderTemplateData::AdditionalField> fieldsOf(const std::vector<Row>& rows) {
    std::vector<WorkOrderTemplateData::AdditionalField> fields;
    fields.reserve(rows.size());
    for (const Row& row : rows) fields.push_back({row.name, row.value});
    return fields;
}

// Adds an attachment row of the template from a device file; `woAttachmentId` and `isPosted`
// are the writer's.
void insertTemplateAttachmentRow(const WorkOrderAttachmentQueries& attachments, std::int32_t workOrderTemplateId,
                                 const CommonAttachmentData& a, const std::string& woAttachmentId, bool isPosted) {
    attachments.insert(workOrderTemplateId, woAttachmentId, a.fileName, a.filePath, a.remoteName, a.description,
                       a.mimeType, isPosted, a.url, a.urlResized);
}

}  // namespace

// Builds the full template from its own row and six further selects keyed by the row's id. The
// contact and the issue are read with executeAsOne, so the code counts on one row of each per
// template; insertWorkOrderTemplateDetails keeps that rule by writing one of each even when their
// values hold nothing. The other four are lists and may be empty.
WorkOrderTemplateData SiteAuditLocalDataSourceImpl::mapWorkOrderTemplateLocal(
    const SiteAuditWorkOrderTemplateLocal& row) const {
    const auto contact = queries<ContactInfoQueries>().getByWorkOrderTemplateId(row.id).executeAsOne();
    const auto issue = queries<IssueRequestInfoQueries>().getByWorkOrderTemplateId(row.id).executeAsOne();
    const auto attachments = queries<WorkOrderAttachmentQueries>().getByWorkOrderTemplateId(row.id).executeAsList();
    const auto fields = queries<AdditionalFieldQueries>().getByWorkOrderTemplateId(row.id).executeAsList();
    const auto answers = queries<TroubleshootingFieldQueries>().getByWorkOrderTemplateId(row.id).executeAsList();
    const auto codes = queries<AdditionalApprovalCodeQueries>().getByWorkOrderTemplateId(row.id).executeAsList();

    WorkOrderTemplateData data;
    data.id = row.id;
    data.serverId = row.serverId;
    data.checkItemId = row.auditCheckItemId;
    data.assetId = row.assetId;
    data.purchaseNumber = row.purchaseNumber;
    data.description = row.description;
    data.scheduledDate = row.scheduledDate;
    data.priority = row.priority;
    data.callerName = row.callerName;
    data.problemCode = row.problemCode;
    data.callDate = row.callDate;
    data.comment = row.comment;
    // The braces fill the members by position, so the order here has to follow the declaration of
    // the struct; the same goes for the issue and the status below.
    data.contractInfo = {contact.locationId, contact.providerId, contact.tradeName};
    data.nte = row.nte;
    data.additionalFields = fieldsOf(fields);
    data.interactiveTroubleshootingFields = fieldsOf(answers);
    data.issueRequestInfo = {issue.areaId, issue.problemType, issue.equipmentType, issue.extendedAreaName};
    data.currencyId = row.currencyId;
    data.problemSource = row.problemSource;
    // The status has no table of its own: both of its parts are columns of the template row.
    data.status = {row.primaryValue, row.extended};
    data.attachments.reserve(attachments.size());
    for (const WorkOrderAttachmentLocal& a : attachments) data.attachments.push_back(templateAttachmentOf(a));
    data.category = row.category;
    data.setupId = row.setupId;
    data.weatherTypeId = row.weatherTypeId;
    data.weatherTypeName = row.weatherTypeName;
    data.selection = row.selection;
    data.recallWorkOrderSelection = row.recallWorkOrderSelection;
    data.additionalApprovalCodes.reserve(codes.size());
    // The column called name holds the title of the code; insertWorkOrderTemplateDetails writes it
    // from code.title, so the two must change together.
    for (const SiteAuditAdditionalApprovalCodeLocal& code : codes)
        data.additionalApprovalCodes.push_back({code.name, code.value});
    data.glCode = row.glCode;
    data.providerEmails = row.providerEmails;
    data.workOrderNumber = row.workOrderNumber;
    return data;
}

// Maps row by row and keeps the order of the rows. Each row costs the six selects of the mapping,
// so ten templates take sixty on top of the one that found them.
std::vector<WorkOrderTemplateData> SiteAuditLocalDataSourceImpl::assembleWorkOrderTemplates(
    const std::vector<SiteAuditWorkOrderTemplateLocal>& rows) const {
    std::vector<WorkOrderTemplateData> templates;
    templates.reserve(rows.size());
    for (const SiteAuditWorkOrderTemplateLocal& row : rows) templates.push_back(mapWorkOrderTemplateLocal(row));
    return templates;
}

// Writes the detail rows of a template under the given id, but not its attachments, which have
// writers of their own. It only adds: when the template already has details, the caller must
// delete them first, or the lists would double and the contact and issue would no longer be single
// rows. Both callers run it inside their transaction, so that a template is not left with part of
// its details.
void SiteAuditLocalDataSourceImpl::insertWorkOrderTemplateDetails(std::int32_t id,
                                                                  const WorkOrderTemplateData& data) const {
    const WorkOrderTemplateData::ContractInfo& contact = data.contractInfo;
    queries<ContactInfoQueries>().insert(std::nullopt, id, contact.locationId, contact.providerId, contact.tradeName);
    const WorkOrderTemplateData::IssueRequestInfo& issue = data.issueRequestInfo;
    queries<IssueRequestInfoQueries>().insert(std::nullopt, id, issue.areaId, issue.problemType, issue.equipmentType,
                                              issue.extendedAreaName);
    const AdditionalFieldQueries& fields = queries<AdditionalFieldQueries>();
    for (const WorkOrderTemplateData::AdditionalField& f : data.additionalFields)
        fields.insert(std::nullopt, id, f.name, f.value);
    const TroubleshootingFieldQueries& answers = queries<TroubleshootingFieldQueries>();
    for (const WorkOrderTemplateData::AdditionalField& f : data.interactiveTroubleshootingFields)
        answers.insert(std::nullopt, id, f.name, f.value);
    // The title goes into the column that the mapping reads back as name.
    const AdditionalApprovalCodeQueries& codes = queries<AdditionalApprovalCodeQueries>();
    for (const WorkOrderTemplateData::AdditionalApprovalCode& code : data.additionalApprovalCodes)
        codes.insert(std::nullopt, id, code.title, code.value);
}

// Reads.

Task<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::getWorkOrdersTemplatesByCheckItemId(
    std::string checkItemId) {
    co_return assembleWorkOrderTemplates(
        queries<WorkOrderTemplateQueries>().getByCheckItemId(checkItemId).executeAsList());
}

Task<std::vector<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::getWorkOrdersTemplatesByAuditInfoId(
    std::int64_t auditInfoId) {
    co_return assembleWorkOrderTemplates(queries<WorkOrderTemplateQueries>().getByAuditId(auditInfoId).executeAsList());
}

// Despite the name, the result is the matching template itself, or absent when no template of the
// check item has that problem type. Letter case is ignored in the comparison.
Task<std::optional<WorkOrderTemplateData>> SiteAuditLocalDataSourceImpl::isWorkOrderTemplateExistsByProblemType(
    std::string checkItemId, std::string problemType) {
    auto rows = queries<WorkOrderTemplateQueries>().getByCheckItemId(checkItemId).executeAsList();
    // The first match by ascending local id, whatever order the select gives.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    // Only the issue row is read for each candidate; the full mapping with its six selects is left
    // for the one that matches.
    const IssueRequestInfoQueries& issues = queries<IssueRequestInfoQueries>();
    std::optional<WorkOrderTemplateData> found;
    for (const SiteAuditWorkOrderTemplateLocal& row : rows) {
        // A template without an issue row is passed over here, whereas the mapping reads the same
        // row with executeAsOne.
        const auto issue = issues.getByWorkOrderTemplateId(row.id).executeAsOneOrNull();
        if (issue && equalsIgnoringCase(issue->problemType, problemType)) {
            found = mapWorkOrderTemplateLocal(row);
            break;
        }
    }
    co_return found;
}

// Walks from the audit's areas to their check lists and on to the items, and gives one pair for
// each recorded work order. An item "A" with the ids 5 and 9 gives ("A", 5) and ("A", 9), so the
// same item id may occur several times; an item with no recorded list, or an empty one, gives
// nothing.
Task<std::vector<std::pair<std::string, std::int32_t>>> SiteAuditLocalDataSourceImpl::getUploadedWorkOrders(
    std::int64_t auditInfoId) {
    std::vector<std::pair<std::string, std::int32_t>> workOrders;
    for (const AuditAreaLocal& area : areas_.getAreasByAuditId(auditInfoId).executeAsList())
        for (const AuditCheckListLocal& list : checkLists_.getItemsByAuditAreaId(area.auditAreaId).executeAsList())
            for (const AuditCheckItemLocal& item :
                 checkItems_.getAllItemsByAuditCheckListId(list.checkListId).executeAsList())
                if (item.existedWorkOrders)
                    for (const std::int32_t id : *item.existedWorkOrders) workOrders.emplace_back(item.checkItemId, id);
    co_return workOrders;
}

// The item is read with executeAsOne, so the id is expected to be that of a stored check item. An
// item that has no recorded list gives an empty one.
Task<std::vector<std::int32_t>> SiteAuditLocalDataSourceImpl::getUploadedWorkOrdersByCheckItemId(
    std::string checkItemId) {
    co_return checkItems_.getById(checkItemId).executeAsOne().existedWorkOrders.value_or(std::vector<std::int32_t>());
}

// Writes.

Task<std::int32_t> SiteAuditLocalDataSourceImpl::saveWorkOrderTemplate(std::string checkItemId,
                                                                       WorkOrderTemplateData workOrderTemplate,
                                                                       std::vector<CommonAttachmentData> attachments) {
    // Stores a new template with its details and attachments and returns the local id it was
    // stored under, which the caller needs for later updates.
    const WorkOrderTemplateQueries& templates = queries<WorkOrderTemplateQueries>();
    // The mapper supplies the local id along with the columns. The loop below takes just the id
    // from each further mapping, and it ends only because a repeated call can give another id.
    SiteAuditWorkOrderTemplateLocal row = workOrderMapper_.mapToLocal(checkItemId, workOrderTemplate);
    // The search for a free id and the insert share one transaction, as do the rows that hang on
    // the id, so a failure part way does not leave a template without its details.
    co_return templates.transaction([&] {
        // The insert replaces a stored template of the same id with everything under it, so a
        // drawn id that is taken is drawn again.
        while (templates.getById(row.id).executeAsOneOrNull())
            row.id = workOrderMapper_.mapToLocal(checkItemId, workOrderTemplate).id;
        templates.insert(row);
        // This has to follow the loop, since row.id is final only from there on, and the insert of
        // the template, whose replacing would take away details written earlier.
        insertWorkOrderTemplateDetails(row.id, workOrderTemplate);
        // A new template keeps the service id and the posted flag that each attachment brings
        // along; updateWoTemplateAttachments does not take them from the attachment.
        const WorkOrderAttachmentQueries& rows = queries<WorkOrderAttachmentQueries>();
        for (const CommonAttachmentData& a : attachments)
            insertTemplateAttachmentRow(rows, row.id, a, a.woAttachmentId, a.isPosted);
        return row.id;
    });
}

// Rewrites a stored template in one transaction and then hands the attachments to
// updateWoTemplateAttachments, which opens a second one. The two parts are therefore not atomic
// together: if the second fails, the new fields and details are already stored.
Task<void> SiteAuditLocalDataSourceImpl::updateWorkOrderTemplate(std::int32_t workOrderTemplateId,
                                                                 std::string checkItemId,
                                                                 WorkOrderTemplateData workOrderTemplate,
                                                                 std::vector<CommonAttachmentData> attachments,
                                                                 bool isReplaceAllAttachments, bool isPosted) {
    const WorkOrderTemplateQueries& templates = queries<WorkOrderTemplateQueries>();
    // Used for its column values alone. The id the mapper puts into this row is ignored, and
    // workOrderTemplateId stays the key throughout.
    const SiteAuditWorkOrderTemplateLocal r = workOrderMapper_.mapToLocal(checkItemId, workOrderTemplate);
    const std::int32_t id = workOrderTemplateId;
    // The whole edited template is stored: its fields, and its detail rows written anew under
    // the same id. Its server id, check item and attachments stay; a template that is not
    // stored changes nothing.
    templates.transaction([&] {
        if (!templates.getById(id).executeAsOneOrNull()) return;
        // The arguments are bound by position, with the key last. Many neighbours are of similar
        // kind, so a new column has to be placed exactly where the statement expects it.
        templates.update(r.assetId, r.purchaseNumber, r.description, r.scheduledDate, r.priority, r.callerName,
                         r.problemCode, r.callDate, r.comment, r.nte, r.currencyId, r.problemSource, r.primaryValue,
                         r.extended, r.category, r.setupId, r.weatherTypeId, r.weatherTypeName, r.selection,
                         r.providerEmails, r.glCode, r.workOrderNumber, id);
        // The recall selection is not among the columns of the update above and needs its own
        // statement; without it an edit of the selection would be lost.
        templates.updateRecallWorkOrderSelection(r.recallWorkOrderSelection, id);
        // All five detail tables are emptied for this id before the insert, because
        // insertWorkOrderTemplateDetails adds rows without looking for old ones. A new detail
        // table needs its delete here as well as its insert there.
        queries<ContactInfoQueries>().deleteByWorkOrderTemplateId(id);
        queries<IssueRequestInfoQueries>().deleteByWorkOrderTemplateId(id);
        queries<AdditionalFieldQueries>().deleteByWorkOrderTemplateId(id);
        queries<TroubleshootingFieldQueries>().deleteByWorkOrderTemplateId(id);
        queries<AdditionalApprovalCodeQueries>().deleteByWorkOrderTemplateId(id);
        insertWorkOrderTemplateDetails(id, workOrderTemplate);
    });
    co_await updateWoTemplateAttachments(id, std::move(attachments), isReplaceAllAttachments, isPosted);
}

// Merges the given attachments into the stored ones by file name. With "a.jpg" and "b.jpg" stored,
// and "b.jpg" and "c.jpg" given without the replace flag, "b.jpg" takes the new remote name,
// "c.jpg" is inserted and "a.jpg" stays as it was.
Task<void> SiteAuditLocalDataSourceImpl::updateWoTemplateAttachments(std::int32_t workOrderTemplateId,
                                                                     std::vector<CommonAttachmentData> attachments,
                                                                     bool isReplaceAllAttachments, bool isPosted) {
    const WorkOrderAttachmentQueries& rows = queries<WorkOrderAttachmentQueries>();
    const std::int32_t id = workOrderTemplateId;
    rows.transaction([&] {
        // Stays empty when the replace flag is set, so that no given attachment counts as stored
        // and each one is inserted below.
        std::vector<WorkOrderAttachmentLocal> stored;
        if (!isReplaceAllAttachments) {
            stored = rows.getByWorkOrderTemplateId(id).executeAsList();
            // A kept row takes only its new remote name; the rows of other templates stay.
            for (const WorkOrderAttachmentLocal& row : stored) {
                // The file name is the only link between a given attachment and a row. If several
                // given ones share a name, the first supplies the remote name.
                const auto match = std::find_if(attachments.begin(), attachments.end(),
                                                [&row](const CommonAttachmentData& a) { return a.fileName == row.name; });
                if (match != attachments.end()) rows.updateRemoteNameByWorkOrderTemplateId(match->remoteName, id, row.name);
            }
        }
        // The comparison is with the rows read before this loop; a row inserted by the loop itself
        // does not count as stored.
        for (const CommonAttachmentData& a : attachments) {
            const bool isStored = std::any_of(stored.begin(), stored.end(),
                                              [&a](const WorkOrderAttachmentLocal& row) { return row.name == a.fileName; });
            // The posted flag is the caller's single value for all new rows, not the one held by
            // the attachment.
            if (!isStored) insertTemplateAttachmentRow(rows, id, a, std::string(), isPosted);
        }
    });
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateWorkOrderTemplateServerId(std::int32_t workOrderTemplateId,
                                                                         std::int32_t serverId) {
    // The new value comes first and the key last. Both are 32-bit integers, so the compiler would
    // not notice them swapped.
    queries<WorkOrderTemplateQueries>().updateServerId(serverId, workOrderTemplateId);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::deleteWorkOrderTemplate(std::string checkItemId,
                                                                 std::int32_t workOrderTemplateId, std::string date) {
    const WorkOrderTemplateQueries& templates = queries<WorkOrderTemplateQueries>();
    // The delete is handed to changeThenDate as a callback together with the check item and the
    // date, and it names the template by both its own id and its check item.
    changeThenDate(checkItemId, date, [&] { templates.delete_(workOrderTemplateId, checkItemId); });
    co_return;
}

// Removes the attachment rows alone; the template and its other details stay.
Task<void> SiteAuditLocalDataSourceImpl::deleteWoTemplateAttachmentsByWorkOrderTemplateId(
    std::int32_t workOrderTemplateId) {
    const WorkOrderAttachmentQueries& rows = queries<WorkOrderAttachmentQueries>();
    rows.transaction([&] { rows.deleteByWorkOrderTemplateId(workOrderTemplateId); });
    co_return;
}

// The audit's report e-mails.

Task<void> SiteAuditLocalDataSourceImpl::updateEmails(std::int64_t auditInfoId, std::string emails) {
    // The addresses arrive as one text and are split before they are stored, so callers pass the
    // whole text and not a list.
    audits_.updateEmails(splitEmails(emails), auditInfoId);
    co_return;
}

Task<void> SiteAuditLocalDataSourceImpl::updateSendOnEmailFlag(std::int64_t auditInfoId, bool isSendEmail) {
    audits_.updateSendEmails(isSendEmail, auditInfoId);
    co_return;
}

}  // namespace qorsdk
