#pragma once
#include <cstdint>

#include "qorsdk/api/notifications/ServerTextEnum.h"

namespace qorsdk {

struct DeviceTypeEntries {
    enum Entry : std::uint8_t { ANDROID, IOS, AMAZON };
};

/// The platform of a device that receives pushes: `ANDROID` "Android", `IOS` "iOS",
/// `AMAZON` "Amazon".
class DeviceType final : public DeviceTypeEntries, public detail::ServerTextEnum<DeviceType, DeviceTypeEntries::Entry, 3> {
public:
    using ServerTextEnum::ServerTextEnum;
    static constexpr detail::ServerText kTexts[3] = {{"ANDROID", "Android"}, {"IOS", "iOS"}, {"AMAZON", "Amazon"}};
};

}  // namespace qorsdk
