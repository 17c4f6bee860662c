#pragma once
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/siteaudit/WorkOrderTemplate.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The prepared work order exists.
struct WorkOrderTemplateExistenceExist {
    WorkOrderTemplate model{};
    QORSDK_RECORD(WorkOrderTemplateExistenceExist)
};

/// No such prepared work order: one shared value, equal only to itself, shown and hashed as "NotExist".
struct WorkOrderTemplateExistenceNotExist : detail::SelectorSingleton<WorkOrderTemplateExistenceNotExist> {
    static constexpr std::string_view kName = "NotExist";
};

/// Whether a prepared work order exists.
class WorkOrderTemplateExistence
    : public detail::SealedValue<WorkOrderTemplateExistenceExist, WorkOrderTemplateExistenceNotExist> {
public:
    using Exist = WorkOrderTemplateExistenceExist;
    using NotExist = WorkOrderTemplateExistenceNotExist;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
