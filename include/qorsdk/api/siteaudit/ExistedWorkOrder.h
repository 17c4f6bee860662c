#pragma once
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "qorsdk/api/account/SealedValue.h"
#include "qorsdk/api/siteaudit/WorkOrderAttachmentInfo.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

/// A work order on the server whose details were loaded.
struct ExistedWorkOrderUploaded {
    std::int32_t serverId = 0;
    std::string checkItemId{};
    std::string priority{};
    std::string trade{};
    std::string scheduledDate{};
    std::string description{};
    std::string category{};
    std::string problemCode{};
    std::int32_t tradeId = 0;
    std::vector<WorkOrderAttachmentInfo> attachments{};
    QORSDK_RECORD(ExistedWorkOrderUploaded)
};

/// A work order on the server that failed to load.
struct ExistedWorkOrderNotUploaded {
    std::int32_t serverId = 0;
    std::string checkItemId{};
    /// The failure met while loading it; null when none is at hand (rebuilt from a data record).
    std::exception_ptr throwable{};

    /// The failures compare by value where their type has value equality, else by identity.
    friend bool operator==(const ExistedWorkOrderNotUploaded& a, const ExistedWorkOrderNotUploaded& b) noexcept;
    std::int32_t hashCode() const noexcept;
    /// "NotUploaded(serverId=1, checkItemId=c, throwable=<text of the failure, or null>)"
    std::string toString() const;
};

/// A work order that exists on the server for a check item.
class ExistedWorkOrder : public detail::SealedValue<ExistedWorkOrderUploaded, ExistedWorkOrderNotUploaded> {
public:
    using Uploaded = ExistedWorkOrderUploaded;
    using NotUploaded = ExistedWorkOrderNotUploaded;
    using SealedValue::SealedValue;

    /// The work order's id on the server, whichever the case.
    std::int32_t serverId() const noexcept {
        return std::visit([](const auto& v) { return v.serverId; }, variant());
    }
    /// The check item it was raised for, whichever the case.
    const std::string& checkItemId() const noexcept {
        return std::visit([](const auto& v) -> const std::string& { return v.checkItemId; }, variant());
    }
};

}  // namespace qorsdk
