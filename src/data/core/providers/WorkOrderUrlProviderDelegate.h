/*
 * Declares the work order addresses as an interface and an implementation that needs nothing but
 * the URL settings. UrlProvider inherits the interface, and UrlProviderImpl overrides its methods
 * by calling an object of this same interface, so a caller gets the same text from either. A new
 * pure virtual method here therefore needs an override in both classes.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The work-order addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class WorkOrderUrlProviderDelegate {
public:
    // Virtual so that destroying an implementation through this interface is well defined.
    virtual ~WorkOrderUrlProviderDelegate() = default;

    virtual std::string provideBulkLocationsV5() const = 0;
    virtual std::string provideCurrencies() const = 0;
    virtual std::string provideFeedback() const = 0;
    virtual std::string provideFilteredWorkOrdersV5() const = 0;
    virtual std::string provideOData() const = 0;
    virtual std::string providePriorities() const = 0;
    // Declared here and not in the subscriber interface, so UrlProviderImpl forwards it to its
    // work order delegate.
    virtual std::string provideSubscribers() const = 0;
    virtual std::string provideTrades() const = 0;
    virtual std::string provideValidationStatusesForMultipleWorkOrders() const = 0;
    virtual std::string provideWeatherTypes() const = 0;
    virtual std::string provideWorkOrder() const = 0;
    virtual std::string provideWorkOrderServiceRequestInfo() const = 0;
    virtual std::string provideWorkOrders() const = 0;
    virtual std::string provideWorkOrdersV1() const = 0;
    virtual std::string provideWorkOrdersV3() const = 0;
    virtual std::string provideWorkOrdersV5() const = 0;
};

// Final, so a variation means another implementation of the interface and not a subclass.
class WorkOrderProviderDelegateImpl final : public WorkOrderUrlProviderDelegate {
public:
    // Explicit, so a settings pointer does not turn into a delegate by implicit conversion.
    explicit WorkOrderProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideBulkLocationsV5() const override;
    std::string provideCurrencies() const override;
    std::string provideFeedback() const override;
    std::string provideFilteredWorkOrdersV5() const override;
    std::string provideOData() const override;
    std::string providePriorities() const override;
    std::string provideSubscribers() const override;
    std::string provideTrades() const override;
    std::string provideValidationStatusesForMultipleWorkOrders() const override;
    std::string provideWeatherTypes() const override;
    std::string provideWorkOrder() const override;
    std::string provideWorkOrderServiceRequestInfo() const override;
    std::string provideWorkOrders() const override;
    std::string provideWorkOrdersV1() const override;
    std::string provideWorkOrdersV3() const override;
    std::string provideWorkOrdersV5() const override;

private:
    // Shared with whoever else holds the settings; set once in the constructor and dereferenced
    // unchecked.
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
