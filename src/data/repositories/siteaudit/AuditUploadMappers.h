#pragma once
// The audit's upload body made from the offline store, and the work-order creation body of a
// prepared work-order template.
namespace qorsdk {

class WorkOrderTemplateParamsMapper {};
class AuditCheckItemRemoteParamsMapper {};
class AuditCheckListRemoteParamsMapper {};

}  // namespace qorsdk
