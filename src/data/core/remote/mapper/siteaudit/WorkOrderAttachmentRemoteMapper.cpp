/*
 * Converts attachment answers into records with two independent loops, one for uploaded files and
 * one for a work order's listed attachments. Each reserves the full size first and appends in
 * order, so an empty list gives an empty result.
 */
#include "data/core/remote/mapper/siteaudit/WorkOrderAttachmentRemoteMapper.h"

namespace qorsdk {

std::vector<WorkOrderAttachmentData> WorkOrderAttachmentRemoteMapper::map(const remote::WorkOrderAttachmentRemote& remote) const {
    std::vector<WorkOrderAttachmentData> files;
    files.reserve(remote.attachmentList.size());
    for (const auto& item : remote.attachmentList) {
        // Even the id may be missing here and then becomes "", so ids in the result need not be
        // unique.
        files.push_back({
            .id = item.id.value_or(""),
            .name = item.name.value_or(""),
            .path = item.path.value_or(""),
            .description = item.description.value_or(""),
            .url = item.url.value_or(""),
            .urlResized = "",
        });
    }
    return files;
}

std::vector<WorkOrderAttachmentInfoData> WorkOrderAttachmentRemoteMapper::map(
    const remote::WorkOrderAttachmentInfoRemote& remote) const {
    std::vector<WorkOrderAttachmentInfoData> attachments;
    attachments.reserve(remote.attachments.size());
    for (const auto& item : remote.attachments) {
        // Only the description gets a default; the other values are copied directly.
        attachments.push_back({
            .id = item.id,
            .description = item.description.value_or(""),
            .name = item.name,
            .timeStamp = item.timeStamp,
            .uri = item.uri,
            .urlResized = "",
        });
    }
    return attachments;
}

}  // namespace qorsdk
