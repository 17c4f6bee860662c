/*
 * Builds the work order addresses, and some general ones such as trades and currencies, by
 * appending a fixed path to qoAuthorizedUrl. The methods are independent of each other and share
 * just settings_, which is read on each call and must not be null. UrlProviderImpl reaches them
 * through the interface and puts eleven of the sixteen into its authorization list.
 */
#include "data/core/providers/WorkOrderUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

WorkOrderProviderDelegateImpl::WorkOrderProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

std::string WorkOrderProviderDelegateImpl::provideBulkLocationsV5() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v5/Locations/filter");
}

std::string WorkOrderProviderDelegateImpl::provideCurrencies() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/currencies/currencyalphabeticcode");
}

std::string WorkOrderProviderDelegateImpl::provideFeedback() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/workorders/feedback/list");
}

// The letter case of the paths differs between versions, as in "/v5/WorkOrders" and
// "/v3/workorders/". URL paths are case-sensitive in general, so keep each one as written.
std::string WorkOrderProviderDelegateImpl::provideFilteredWorkOrdersV5() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v5/WorkOrders/filterBy");
}

std::string WorkOrderProviderDelegateImpl::provideOData() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/odata");
}

std::string WorkOrderProviderDelegateImpl::providePriorities() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v5/WorkOrders/priorities");
}

std::string WorkOrderProviderDelegateImpl::provideSubscribers() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers");
}

std::string WorkOrderProviderDelegateImpl::provideTrades() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/trades");
}

std::string WorkOrderProviderDelegateImpl::provideValidationStatusesForMultipleWorkOrders() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/assets/GetValidationStatusesForMultipleWorkOrders");
}

std::string WorkOrderProviderDelegateImpl::provideWeatherTypes() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/weather/eventTypes");
}

// The OData form, "/odata/workorders"; the plural provideWorkOrders gives "/workorders". The names
// differ by one letter, but the addresses are not interchangeable.
std::string WorkOrderProviderDelegateImpl::provideWorkOrder() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/odata/workorders");
}

std::string WorkOrderProviderDelegateImpl::provideWorkOrderServiceRequestInfo() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/servicerequest/info");
}

std::string WorkOrderProviderDelegateImpl::provideWorkOrders() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/workorders");
}

std::string WorkOrderProviderDelegateImpl::provideWorkOrdersV1() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v1/WorkOrders");
}

// The one path here that ends in a slash, so text appended to the result must not begin with
// another.
std::string WorkOrderProviderDelegateImpl::provideWorkOrdersV3() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/workorders/");
}

std::string WorkOrderProviderDelegateImpl::provideWorkOrdersV5() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v5/WorkOrders");
}

}  // namespace qorsdk
