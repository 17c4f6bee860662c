/*
 * Declares the interface that callers use to obtain invoice addresses, together with the class
 * that implements it over shared URL settings. The methods are const and take no arguments, so a
 * result depends on nothing but the method chosen and the base address stored at that moment.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/datasources/settings/UrlSettings.h"

namespace qorsdk {

/// The invoice addresses. Every address is the stored qoAuthorizedUrl followed by a fixed path, built
/// at the moment of the call.
class InvoicesUrlProviderDelegate {
public:
    // Virtual, so that an implementation can be destroyed correctly through a pointer to this
    // interface.
    virtual ~InvoicesUrlProviderDelegate() = default;

    // With no parameters, these methods cannot put an invoice id or a filter into the address;
    // whatever varies per request has to come from the caller.
    virtual std::string provideAdditionalApprovalCodes() const = 0;
    virtual std::string provideDefaultApprovalCode() const = 0;
    virtual std::string provideGetInvoices() const = 0;
    virtual std::string provideInvoiceAttachments() const = 0;
    virtual std::string provideInvoiceCategories() const = 0;
    virtual std::string provideInvoiceDetails() const = 0;
    virtual std::string provideInvoiceEmails() const = 0;
    virtual std::string provideInvoicePredeterminedApprovalCodes() const = 0;
    virtual std::string provideInvoiceServiceName() const = 0;
    virtual std::string provideInvoiceUpdateGlCode() const = 0;
    virtual std::string provideInvoices() const = 0;
    virtual std::string provideInvoicesStatus() const = 0;
};

class InvoicesUrlProviderDelegateImpl final : public InvoicesUrlProviderDelegate {
public:
    explicit InvoicesUrlProviderDelegateImpl(std::shared_ptr<UrlSettings> settings);

    std::string provideAdditionalApprovalCodes() const override;
    std::string provideDefaultApprovalCode() const override;
    std::string provideGetInvoices() const override;
    std::string provideInvoiceAttachments() const override;
    std::string provideInvoiceCategories() const override;
    std::string provideInvoiceDetails() const override;
    std::string provideInvoiceEmails() const override;
    std::string provideInvoicePredeterminedApprovalCodes() const override;
    std::string provideInvoiceServiceName() const override;
    std::string provideInvoiceUpdateGlCode() const override;
    std::string provideInvoices() const override;
    std::string provideInvoicesStatus() const override;

private:
    // Shared ownership keeps the settings alive as long as this object, and a base address changed
    // there shows in the next call.
    std::shared_ptr<UrlSettings> settings_;
};

}  // namespace qorsdk
