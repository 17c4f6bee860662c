#pragma once
#include <cstdint>

#include "qorsdk/api/notifications/ServerTextEnum.h"

namespace qorsdk {

struct ApplicationEntries {
    enum Entry : std::uint8_t { QO_MOBILE };
};

/// The application that receives the pushes: its one entry `QO_MOBILE` "DiZizeva".
class Application final : public ApplicationEntries,
                          public detail::ServerTextEnum<Application, ApplicationEntries::Entry, 1> {
public:
    using ServerTextEnum::ServerTextEnum;
    static constexpr detail::ServerText kTexts[1] = {{"QO_MOBILE", "DiZizeva"}};
};

}  // namespace qorsdk
