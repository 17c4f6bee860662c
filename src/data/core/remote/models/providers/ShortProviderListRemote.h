#pragma once
// The assigned providers as the service lists them ("/odata/providerassignment/Service.GetAssigned()"):
// an OData collection whose one member "value" holds the providers' ids and names.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "value" is required, and so is each element's "Id"; a failing element fails the whole list.
struct ShortProviderListRemote {
    struct ShortProviderRemote {
        std::int32_t id = 0;
        std::optional<std::string> name{};
        QORSDK_RECORD(ShortProviderRemote)
    };

    std::vector<ShortProviderRemote> value{};
    QORSDK_RECORD(ShortProviderListRemote)
};

}  // namespace qorsdk::remote
