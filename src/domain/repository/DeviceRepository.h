#pragma once
#include <string>

#include "qorsdk/core/Task.h"

namespace qorsdk {

/// The device id kept in the settings store.
class DeviceRepository {
public:
    virtual ~DeviceRepository() = default;

    /// The stored id, or the empty text when none is stored.
    virtual Task<std::string> getUniqueId() = 0;
    virtual Task<void> saveUniqueId(std::string uniqueId) = 0;
};

}  // namespace qorsdk
