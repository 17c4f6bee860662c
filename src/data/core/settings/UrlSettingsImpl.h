/*
 * Declares the base-address view over a shared settings store, with no copy of the addresses in
 * the object.
 */
#pragma once
#include <memory>

#include "data/datasources/settings/UrlSettings.h"
#include "qorsdk/settings/SettingsStore.h"

namespace qorsdk {

class UrlSettingsImpl final : public UrlSettings {
public:
    explicit UrlSettingsImpl(std::shared_ptr<SettingsStore> settings);

    std::string jwtAuthorizationUrl() const override;
    std::string qoAuthorizationUrl() const override;
    std::string qoAuthorizedUrl() const override;
    std::string qoUnAuthorizedUrl() const override;

    // The setters throw SettingsValidationException for a refused address and leave the stored one
    // in place.
    void setJwtAuthorizationUrl(std::string_view value) override;
    void setQoAuthorizationUrl(std::string_view value) override;
    void setQoAuthorizedUrl(std::string_view value) override;
    void setQoUnAuthorizedUrl(std::string_view value) override;

private:
    void store(std::string_view key, std::string_view value);

    // Must not be null: getters and setters dereference it unchecked.
    std::shared_ptr<SettingsStore> settings_;
};

}  // namespace qorsdk
