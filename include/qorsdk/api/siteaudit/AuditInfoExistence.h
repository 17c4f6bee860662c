#pragma once
#include <string_view>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/siteaudit/Audit.h"
#include "qorsdk/api/workorder/SelectorSingleton.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// The audit is stored.
struct AuditInfoExistenceExist {
    Audit model{};
    QORSDK_RECORD(AuditInfoExistenceExist)
};

/// No such audit is stored: one shared value, equal only to itself, shown and hashed as "NotExist".
struct AuditInfoExistenceNotExist : detail::SelectorSingleton<AuditInfoExistenceNotExist> {
    static constexpr std::string_view kName = "NotExist";
};

/// Whether an audit is stored.
class AuditInfoExistence : public detail::SealedValue<AuditInfoExistenceExist, AuditInfoExistenceNotExist> {
public:
    using Exist = AuditInfoExistenceExist;
    using NotExist = AuditInfoExistenceNotExist;
    using SealedValue::SealedValue;
};

}  // namespace qorsdk
