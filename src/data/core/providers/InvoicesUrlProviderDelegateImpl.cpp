/*
 * Turns the stored base address into invoice addresses, with one fixed path per method and
 * appendPath doing the join. Seven of the twelve methods return the same "/invoices" address, so
 * the address alone does not tell these operations apart. The other five point to their own paths
 * below it.
 */
#include "data/core/providers/InvoicesUrlProviderDelegate.h"

#include "data/core/providers/UrlPaths.h"

namespace qorsdk {

InvoicesUrlProviderDelegateImpl::InvoicesUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings) : settings_(std::move(settings)) {}

// The same address as provideInvoices; no approval-code part is added.
std::string InvoicesUrlProviderDelegateImpl::provideAdditionalApprovalCodes() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideDefaultApprovalCode() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideGetInvoices() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices/GetInvoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoiceAttachments() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices/Attachments");
}

// The last path part is "GetCommonCategories", which differs from the method's name.
std::string InvoicesUrlProviderDelegateImpl::provideInvoiceCategories() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices/GetCommonCategories");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoiceDetails() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoiceEmails() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

// Leads to "/invoices/Trades", although the name speaks of approval codes.
std::string InvoicesUrlProviderDelegateImpl::provideInvoicePredeterminedApprovalCodes() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices/Trades");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoiceServiceName() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices/ping");
}

// Also the plain "/invoices" address. Changing one of the methods that share it leaves the others
// as they are, since each has its own literal.
std::string InvoicesUrlProviderDelegateImpl::provideInvoiceUpdateGlCode() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoices() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

std::string InvoicesUrlProviderDelegateImpl::provideInvoicesStatus() const {
    return appendPath(settings_->qoAuthorizedUrl(), "/invoices");
}

}  // namespace qorsdk
