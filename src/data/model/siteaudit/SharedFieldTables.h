/*
 * Builds the field tables of types that come in pairs, a data record and its public model, from
 * one list per pair. A caller passes its type as T together with that type's names; the function
 * joins each member pointer to its name text and hands the list to json::record, which returns the
 * table by value. The list is checked when the template is instantiated: a listed member that T
 * lacks stops the build, while a member new in T enters the table only once it is added here.
 */
#pragma once
// The field tables that a site-audit data record shares with its public model: the same fields
// in the same order, so one list serves both types (and keeps the two in step). Each function
// builds the table of T under T's own names; keep the result in a function-local static.
#include "qorsdk/json/Record.h"

namespace qorsdk::detail::siteaudit {

// Needs a template parameter named T in scope and takes pointer and text from one token:
// QORSDK_SA_F(nte) becomes plain(&T::nte, "nte"). Renaming a member therefore also changes its
// name in the table.
#define QORSDK_SA_F(member) ::qorsdk::json::plain(&T::member, #member)

template <class T>
json::RecordTable<T> statisticItemShortFields(json::RecordNames names) {
    // isUseNumericRatingSystem and auditCheckItemId are the spellings of this pair;
    // SiteAuditStatisticItemData lists useNumericRatingSystem and checkItemId and has a table of
    // its own.
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(auditCheckItemId),
        QORSDK_SA_F(date),
        QORSDK_SA_F(status),
        QORSDK_SA_F(statusNumeric),
        QORSDK_SA_F(isUseNumericRatingSystem),
        QORSDK_SA_F(workOrderCount),
        QORSDK_SA_F(commentsCount),
        QORSDK_SA_F(attachmentsCount),
        QORSDK_SA_F(quantityCount),
        QORSDK_SA_F(score),
        QORSDK_SA_F(system),
        QORSDK_SA_F(range));
}

template <class T>
json::RecordTable<T> commentAttachmentFields(json::RecordNames names) {
    // serverId is a std::optional in CommentAttachmentData and is still listed like the rest: the
    // member pointer carries the type, so no entry has to say that a value may be absent.
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(commentId),
        QORSDK_SA_F(serverId),
        QORSDK_SA_F(fileName),
        QORSDK_SA_F(filePath),
        QORSDK_SA_F(remoteName),
        QORSDK_SA_F(mimeType),
        QORSDK_SA_F(url),
        QORSDK_SA_F(urlResized));
}

/// A stored attachment of a prepared work order.
template <class T>
json::RecordTable<T> workOrderAttachmentFields(json::RecordNames names) {
    // Differs from the comment attachments by its owner key, workOrderTemplateId in place of
    // commentId, and by the added description.
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(workOrderTemplateId),
        QORSDK_SA_F(serverId),
        QORSDK_SA_F(fileName),
        QORSDK_SA_F(filePath),
        QORSDK_SA_F(remoteName),
        QORSDK_SA_F(mimeType),
        QORSDK_SA_F(description),
        QORSDK_SA_F(url),
        QORSDK_SA_F(urlResized));
}

/// An attachment of an existing work order on the server.
template <class T>
json::RecordTable<T> workOrderAttachmentInfoFields(json::RecordNames names) {
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(description),
        QORSDK_SA_F(name),
        QORSDK_SA_F(timeStamp),
        QORSDK_SA_F(uri),
        QORSDK_SA_F(urlResized));
}

/// A prepared work order: the fields that lead the record's own (its keys), then the common ones.
template <class T, class... M>
json::RecordTable<T> workOrderTemplateFields(json::RecordNames names, json::FieldDecl<T, M>... lead) {
    // The pack expands before assetId, so a caller that passes one entry for its id gets id first;
    // with an empty pack the table starts at assetId. Callers build the lead entries with
    // json::plain or a macro of their own, because QORSDK_SA_F is undefined at the end of this
    // header.
    return json::record<T>(names, lead...,
        QORSDK_SA_F(assetId),
        QORSDK_SA_F(purchaseNumber),
        QORSDK_SA_F(description),
        QORSDK_SA_F(scheduledDate),
        QORSDK_SA_F(priority),
        QORSDK_SA_F(callerName),
        QORSDK_SA_F(problemCode),
        QORSDK_SA_F(callDate),
        QORSDK_SA_F(comment),
        QORSDK_SA_F(contractInfo),
        QORSDK_SA_F(nte),
        QORSDK_SA_F(additionalFields),
        QORSDK_SA_F(interactiveTroubleshootingFields),
        QORSDK_SA_F(issueRequestInfo),
        QORSDK_SA_F(currencyId),
        QORSDK_SA_F(problemSource),
        QORSDK_SA_F(status),
        QORSDK_SA_F(attachmentsForUpload),
        QORSDK_SA_F(attachments),
        QORSDK_SA_F(category),
        QORSDK_SA_F(setupId),
        QORSDK_SA_F(weatherTypeId),
        QORSDK_SA_F(weatherTypeName),
        QORSDK_SA_F(selection),
        QORSDK_SA_F(recallWorkOrderSelection),
        QORSDK_SA_F(additionalApprovalCodes),
        QORSDK_SA_F(glCode),
        QORSDK_SA_F(providerEmails),
        QORSDK_SA_F(workOrderNumber));
}

template <class T>
json::RecordTable<T> contractInfoFields(json::RecordNames names) {
    return json::record<T>(names, QORSDK_SA_F(locationId), QORSDK_SA_F(providerId), QORSDK_SA_F(tradeName));
}

template <class T>
json::RecordTable<T> issueRequestInfoFields(json::RecordNames names) {
    return json::record<T>(names,
        QORSDK_SA_F(areaId),
        QORSDK_SA_F(problemType),
        QORSDK_SA_F(equipmentType),
        QORSDK_SA_F(extendedAreaName));
}

template <class T>
json::RecordTable<T> statisticItemComponentsFields(json::RecordNames names) {
    // The three parts without an id; StatisticItemData lists an id beside them and so keeps a
    // separate table.
    return json::record<T>(names, QORSDK_SA_F(workOrders), QORSDK_SA_F(comments), QORSDK_SA_F(quantity));
}

template <class T>
json::RecordTable<T> statisticItemWorkOrderFields(json::RecordNames names) {
    // scheduleDate is the spelling of this pair; the work-order template list and
    // StatisticItemData::WorkOrder have scheduledDate.
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(serverId),
        QORSDK_SA_F(statisticItemId),
        QORSDK_SA_F(auditCheckItemId),
        QORSDK_SA_F(description),
        QORSDK_SA_F(priority),
        QORSDK_SA_F(scheduleDate),
        QORSDK_SA_F(problemCode),
        QORSDK_SA_F(attachments));
}

template <class T>
json::RecordTable<T> statisticItemCommentFields(json::RecordNames names) {
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(serverId),
        QORSDK_SA_F(statisticItemId),
        QORSDK_SA_F(auditCheckItemId),
        QORSDK_SA_F(date),
        QORSDK_SA_F(description),
        QORSDK_SA_F(attachments));
}

template <class T>
json::RecordTable<T> statisticItemQuantityFields(json::RecordNames names) {
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(serverId),
        QORSDK_SA_F(statisticItemId),
        QORSDK_SA_F(auditCheckItemId),
        QORSDK_SA_F(currency),
        QORSDK_SA_F(value));
}

template <class T>
json::RecordTable<T> auditCheckListTemplateFields(json::RecordNames names) {
    return json::record<T>(names, QORSDK_SA_F(id), QORSDK_SA_F(name), QORSDK_SA_F(sortOrder));
}

template <class T>
json::RecordTable<T> auditCheckItemTemplateFields(json::RecordNames names) {
    return json::record<T>(names,
        QORSDK_SA_F(checkListTemplateId),
        QORSDK_SA_F(name),
        QORSDK_SA_F(description),
        QORSDK_SA_F(passThreshold),
        QORSDK_SA_F(ratingSystem),
        QORSDK_SA_F(range));
}

/// A completed audit; `template_` shows as "template".
template <class T>
json::RecordTable<T> completedSiteAuditFields(json::RecordNames names) {
    // The word template is a C++ keyword and cannot name a member, so that entry is written out;
    // the macro would give the text "template_".
    return json::record<T>(names,
        QORSDK_SA_F(id),
        QORSDK_SA_F(startDate),
        QORSDK_SA_F(endDate),
        QORSDK_SA_F(locationName),
        QORSDK_SA_F(location),
        json::plain(&T::template_, "template"),
        QORSDK_SA_F(userName),
        QORSDK_SA_F(status),
        QORSDK_SA_F(unauditedItems));
}

#undef QORSDK_SA_F

}  // namespace qorsdk::detail::siteaudit
