#pragma once
#include <string>

#include "qorsdk/core/Throwable.h"

namespace qorsdk {

/// A value refused by a settings view before anything was stored: a base address that is not
/// an absolute https address (http only for loopback hosts), or a token text holding a
/// control character. The message names the setting, never the refused value.
class SettingsValidationException : public Throwable {
public:
    explicit SettingsValidationException(std::string message) : Throwable(std::move(message)) {}
    std::string typeName() const override { return "SettingsValidationException"; }
};

}  // namespace qorsdk
