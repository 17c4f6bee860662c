// Field tables of the uploaded and listed work-order attachments and of the creation answer.
#include "data/model/siteaudit/SharedFieldTables.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentData.h"
#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"
#include "qorsdk/api/siteaudit/CreateWorkOrderData.h"

namespace qorsdk {

namespace j = json;
namespace sa = detail::siteaudit;
// Relies on a local alias T in the function that uses it. F(url) becomes j::plain(&T::url, "url"),
// so renaming a member also changes the name passed to the table.
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& WorkOrderAttachmentData::jsonRecord() {
    using T = WorkOrderAttachmentData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.siteaudit.workorder.WorkOrderAttachmentData",
        F(id),
        F(name),
        F(path),
        F(description),
        F(url),
        F(urlResized));
    return info;
}

const j::RecordInfo& WorkOrderAttachmentInfoData::jsonRecord() {
    using T = WorkOrderAttachmentInfoData;
    // The shared helper template supplies the entries, so a member added to the struct needs no F
    // line here and would have to be handled in that helper.
    static const auto info =
        sa::workOrderAttachmentInfoFields<T>("com.velmora.qorsdk.data.model.siteaudit.workorder.WorkOrderAttachmentInfoData");
    return info;
}

const j::RecordInfo& CreateWorkOrderData::jsonRecord() {
    using T = CreateWorkOrderData;
    // This name sits under local.workorder, unlike the two records above, so it cannot be derived
    // from the folder of this source.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.siteaudit.local.workorder.CreateWorkOrderData",
        F(id),
        F(warning));
    return info;
}

}  // namespace qorsdk

#undef F
