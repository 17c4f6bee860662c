#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "data/model/siteaudit/workorder/WorkOrderAttachmentInfoData.h"
#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order whose details and attachment list were loaded from the server.
struct ExistedWorkOrderDataUploaded {
    std::int32_t id = 0;  // always 0 as the site-audit repository builds it
    std::int32_t serverId = 0;
    std::string checkItemId{};
    std::string scheduledDate{};
    std::string priority{};
    std::string trade{};
    std::string description{};
    std::string category{};
    std::string problemCode{};
    std::int32_t tradeId = 0;
    std::vector<WorkOrderAttachmentInfoData> attachments{};
    QORSDK_RECORD(ExistedWorkOrderDataUploaded)
};

/// A work order known only by its server id: loading its details or attachments failed.
struct ExistedWorkOrderDataNotUploaded {
    std::int32_t serverId = 0;
    std::string checkItemId{};
    QORSDK_RECORD(ExistedWorkOrderDataNotUploaded)
};

/// A work order that already exists on the server for a check item.
class ExistedWorkOrderData : public detail::SealedValue<ExistedWorkOrderDataUploaded, ExistedWorkOrderDataNotUploaded> {
public:
    using Uploaded = ExistedWorkOrderDataUploaded;
    using NotUploaded = ExistedWorkOrderDataNotUploaded;
    using SealedValue::SealedValue;

    /// The work order's id on the server, whichever the case.
    std::int32_t serverId() const noexcept {
        return std::visit([](const auto& v) { return v.serverId; }, variant());
    }
    /// The check item's key, whichever the case.
    const std::string& checkItemId() const noexcept {
        return std::visit([](const auto& v) -> const std::string& { return v.checkItemId; }, variant());
    }
};

}  // namespace qorsdk
