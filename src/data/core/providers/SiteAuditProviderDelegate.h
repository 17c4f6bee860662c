/*
 * Declares the interface for site-audit addresses and its implementation over shared URL settings.
 * A caller picks the method for its operation and gets back a complete address as text. Nothing is
 * sent from here, and no method depends on an earlier call to another.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The site-audit addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class SiteAuditProviderDelegate {
public:
    // Virtual, so that deleting through this interface also runs the implementation's destructor,
    // which releases its share of the settings.
    virtual ~SiteAuditProviderDelegate() = default;

    // The methods take no arguments, so an audit, location or item id cannot be part of what they
    // return.
    virtual std::string provideAuditCheckItemTemplates() const = 0;
    virtual std::string provideAuditCheckListTemplates() const = 0;
    virtual std::string provideAuditInfo() const = 0;
    virtual std::string provideAuditInfoCurrentLocations() const = 0;
    virtual std::string provideAuditInfoTemplates() const = 0;
    virtual std::string provideCheckItemsComments() const = 0;
    virtual std::string provideCompletedAuditById() const = 0;
    virtual std::string provideCompletedAuditInfo() const = 0;
    virtual std::string provideFilteredAuditInfo() const = 0;
    virtual std::string provideOpenAudit() const = 0;
    virtual std::string provideOpenAuditById() const = 0;
    virtual std::string provideStatisticsItems() const = 0;
};

class SiteAuditProviderDelegateImpl final : public SiteAuditProviderDelegate {
public:
    // Explicit, so that a settings pointer does not turn into a delegate unnoticed.
    explicit SiteAuditProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideAuditCheckItemTemplates() const override;
    std::string provideAuditCheckListTemplates() const override;
    std::string provideAuditInfo() const override;
    std::string provideAuditInfoCurrentLocations() const override;
    std::string provideAuditInfoTemplates() const override;
    std::string provideCheckItemsComments() const override;
    std::string provideCompletedAuditById() const override;
    std::string provideCompletedAuditInfo() const override;
    std::string provideFilteredAuditInfo() const override;
    std::string provideOpenAudit() const override;
    std::string provideOpenAuditById() const override;
    std::string provideStatisticsItems() const override;

private:
    // Used without a null check by the methods, so the constructor must be given a real settings
    // object.
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
