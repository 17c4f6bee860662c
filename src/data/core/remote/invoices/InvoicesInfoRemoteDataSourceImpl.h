#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/core/providers/InvoicesUrlProviderDelegate.h"
#include "data/core/remote/errors/HttpExceptionMapper.h"
#include "data/core/remote/mapper/invoices/InvoiceCommonRemoteMappers.h"
#include "data/core/remote/mapper/invoices/InvoicesAttachmentRemoteMapper.h"
#include "data/datasources/remote/invoices/InvoicesInfoRemoteDataSource.h"

namespace qorsdk::http {
class HttpClient;
}

namespace qorsdk {

/// The e-mail answer as a list: every double quote deleted, the rest split at each ";", and the
/// pieces that are empty or blank dropped; nothing is trimmed or decoded.
std::vector<std::string> invoiceEmailsOf(std::string_view answer);

/// The default GL code answer without the one pair of double quotes that wraps it; an answer
/// that is not wrapped (a lone quote, a quote at one end only) comes back unchanged.
std::string invoiceDefaultGlCodeOf(std::string_view answer);

/// Each operation reads its address from the URL provider at the call and is one call of the
/// remote request frame: the address with "/" and the id in decimal and the operation's path,
/// a "category" query parameter (sent also when empty, encoded by the frame), and the answer
/// read as JSON or as text.
class InvoicesInfoRemoteDataSourceImpl final : public InvoicesInfoRemoteDataSource {
public:
    InvoicesInfoRemoteDataSourceImpl(std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider,
                                     std::shared_ptr<http::HttpClient> client,
                                     std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
                                     InvoicesAttachmentRemoteMapper attachmentRemoteMapper = {},
                                     InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeRemoteMapper = {});

    Task<std::vector<InvoiceAdditionalGlCodeData>> getAdditionalGlCodes(std::int32_t invoiceId,
                                                                        std::string categoryName) override;
    Task<std::vector<InvoiceAttachmentData>> getAttachments(std::int32_t invoiceId) override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) override;
    Task<std::string> getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) override;
    Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) override;
    Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) override;

private:
    std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider_;
    std::shared_ptr<http::HttpClient> client_;
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper_;
    InvoicesAttachmentRemoteMapper attachmentRemoteMapper_;
    InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeRemoteMapper_;
};

}  // namespace qorsdk
