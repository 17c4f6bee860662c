#pragma once
#include <memory>

#include "data/datasources/remote/invoices/InvoicesInfoRemoteDataSource.h"
#include "data/mapper/invoices/response/InvoiceComponentMappers.h"
#include "data/mapper/invoices/response/InvoicesAttachmentMapper.h"
#include "domain/repository/InvoicesInfoRepository.h"

namespace qorsdk {

/// One call of the data source per operation, with the same arguments; the two lists are
/// mapped to public models one by one, the other results handed on as they are.
class InvoicesInfoRepositoryImpl final : public InvoicesInfoRepository {
public:
    explicit InvoicesInfoRepositoryImpl(std::shared_ptr<InvoicesInfoRemoteDataSource> remoteDataSource,
                                        InvoicesAdditionalGlCodeMapper additionalGlCodeMapper = {},
                                        InvoicesAttachmentMapper attachmentMapper = {});

    Task<std::vector<InvoiceAdditionalGlCode>> getAdditionalGlCodes(std::int32_t invoiceId,
                                                                    std::string categoryName) override;
    Task<std::vector<InvoiceAttachment>> getAttachments(std::int32_t invoiceId) override;
    Task<LinkedMap<std::int32_t, std::string>> getCategories(std::vector<std::int32_t> invoiceIds) override;
    Task<std::string> getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) override;
    Task<std::vector<std::string>> getEmails(std::int32_t invoiceId) override;
    Task<LinkedMap<std::string, std::string>> getPredeterminedGlCodes(std::int32_t tradeId) override;

private:
    std::shared_ptr<InvoicesInfoRemoteDataSource> remoteDataSource_;
    InvoicesAdditionalGlCodeMapper additionalGlCodeMapper_;
    InvoicesAttachmentMapper attachmentMapper_;
};

}  // namespace qorsdk
