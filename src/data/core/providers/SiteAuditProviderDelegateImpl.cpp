/*
 * Joins the current base address with one fixed path per method through appendPath. The paths fall
 * into families: audit info and templates lie below "/subscribers/current/locations", while open,
 * completed and filtered audits lie below "/v3/subscribers/current/siteaudit". Comments and
 * statistics items use two further roots without "/v3".
 */
#include "data/core/providers/SiteAuditProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

SiteAuditProviderDelegateImpl::SiteAuditProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

// Differs from the checklist address below by "checklistitem" in place of "checklist".
std::string SiteAuditProviderDelegateImpl::provideAuditCheckItemTemplates() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/locations/auditinfo/checklistitem/templates");
}

std::string SiteAuditProviderDelegateImpl::provideAuditCheckListTemplates() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/locations/auditinfo/checklist/templates");
}

std::string SiteAuditProviderDelegateImpl::provideAuditInfo() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/locations/auditinfo");
}

// Ends in a slash, so a location id can follow directly.
std::string SiteAuditProviderDelegateImpl::provideAuditInfoCurrentLocations() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/locations/");
}

// The same path as provideAuditInfoCurrentLocations but without the final slash; whatever is added
// must bring its own.
std::string SiteAuditProviderDelegateImpl::provideAuditInfoTemplates() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/locations");
}

std::string SiteAuditProviderDelegateImpl::provideCheckItemsComments() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/siteaudit/comments/");
}

// Has no "audits" part, unlike the completed list in the next method.
std::string SiteAuditProviderDelegateImpl::provideCompletedAuditById() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/subscribers/current/siteaudit/completed");
}

std::string SiteAuditProviderDelegateImpl::provideCompletedAuditInfo() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/subscribers/current/siteaudit/audits/completed");
}

std::string SiteAuditProviderDelegateImpl::provideFilteredAuditInfo() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/subscribers/current/siteaudit/audits/filtered");
}

std::string SiteAuditProviderDelegateImpl::provideOpenAudit() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/subscribers/current/siteaudit/open");
}

// Stops at "siteaudit", with no "open" part as in provideOpenAudit.
std::string SiteAuditProviderDelegateImpl::provideOpenAuditById() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/v3/subscribers/current/siteaudit");
}

std::string SiteAuditProviderDelegateImpl::provideStatisticsItems() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/subscribers/current/siteaudit/checkListItems");
}

}  // namespace qorsdk
