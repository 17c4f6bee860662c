/*
 * Fetches the side information of invoices: GL codes, attachments, categories and notification
 * e-mails. An operation builds its request with the small helpers below, awaits the answer through
 * the shared remote call functions and converts it to the caller's types. Structured answers are
 * decoded into remote models first, while the default GL code and the e-mails arrive as text and
 * are taken apart by the two free functions here. Some results are mapped with members after the
 * await, so the data source must outlive its running tasks.
 */
#include "data/core/remote/invoices/InvoicesInfoRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemote.h"
#include "data/core/remote/models/invoices/InvoiceAttachmentRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoicePredeterminedGlCodesRemote.h"
#include "tools/TextBlank.h"

namespace qorsdk {

namespace {

using http::HttpMethod;

// `address` followed by "/" and the id in decimal, then `path`.
std::string invoiceInfoAddress(std::string address, std::int32_t id, std::string_view path = {}) {
    // The copy is extended in place. Nothing is inserted between the id and the path, so the path
    // must start with its own slash: id 15 with "/defaultApprovalCode" appends
    // "/15/defaultApprovalCode", and the default empty path ends the address at the id.
    address += '/';
    address += std::to_string(id);
    address += path;
    return address;
}

RemoteRequest invoiceInfoGet(std::string address) {
    return RemoteRequest{.method = HttpMethod::Get, .url = std::move(address)};
}

// A GET with the one "category" parameter, sent also when the name is empty.
RemoteRequest invoiceInfoCategoryGet(std::string address, std::string categoryName) {
    RemoteRequest request = invoiceInfoGet(std::move(address));
    request.query.emplace_back("category", std::move(categoryName));
    return request;
}

}  // namespace

// With the quotes removed, "one; two;;" splits into "one", " two" and two empty pieces, and the
// result is "one" and " two" with its leading space kept.
std::vector<std::string> invoiceEmailsOf(std::string_view answer) {
    std::string unquoted;
    unquoted.reserve(answer.size());
    for (const char c : answer)
        if (c != '"') unquoted += c;
    std::vector<std::string> emails;
    // The pieces are views into the unquoted text, which must therefore stay unchanged during the
    // loop; emplace_back copies the ones that are kept.
    std::string_view rest = unquoted;
    while (true) {
        const std::size_t end = rest.find(';');
        // For the last piece end is npos, and substr then takes everything that is left.
        const std::string_view piece = rest.substr(0, end);
        if (!isBlank(piece)) emails.emplace_back(piece);
        // This must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be
        // cut off and the loop would never end.
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return emails;
}

std::string invoiceDefaultGlCodeOf(std::string_view answer) {
    // The length check comes first because front and back need a non-empty text, and because in a
    // lone quote both would be the same character. Only the outer pair goes: "4010" in quotes
    // gives 4010, and quotes further inside stay.
    if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"')
        return std::string(answer.substr(1, answer.size() - 2));
    return std::string(answer);
}

InvoicesInfoRemoteDataSourceImpl::InvoicesInfoRemoteDataSourceImpl(
    std::shared_ptr<InvoicesUrlProviderDelegate> urlProvider, std::shared_ptr<http::HttpClient> client,
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper, InvoicesAttachmentRemoteMapper attachmentRemoteMapper,
    InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeRemoteMapper)
    : urlProvider_(std::move(urlProvider)), client_(std::move(client)), exceptionMapper_(std::move(exceptionMapper)),
      attachmentRemoteMapper_(attachmentRemoteMapper), additionalGlCodeRemoteMapper_(additionalGlCodeRemoteMapper) {}

Task<std::vector<InvoiceAdditionalGlCodeData>> InvoicesInfoRemoteDataSourceImpl::getAdditionalGlCodes(
    std::int32_t invoiceId, std::string categoryName) {
    RemoteRequest request = invoiceInfoCategoryGet(
        invoiceInfoAddress(urlProvider_->provideAdditionalApprovalCodes(), invoiceId, "/AdditionalApprovalCodes"),
        std::move(categoryName));
    const auto answer = co_await receiveMapped<std::vector<remote::InvoiceAdditionalGlCodeRemote>>(
        client_, exceptionMapper_, std::move(request));
    std::vector<InvoiceAdditionalGlCodeData> codes;
    codes.reserve(answer.size());
    for (const auto& code : answer) codes.push_back(additionalGlCodeRemoteMapper_.map(code));
    co_return codes;
}

Task<std::vector<InvoiceAttachmentData>> InvoicesInfoRemoteDataSourceImpl::getAttachments(std::int32_t invoiceId) {
    RemoteRequest request = invoiceInfoGet(invoiceInfoAddress(urlProvider_->provideInvoiceAttachments(), invoiceId));
    const auto answer = co_await receiveMapped<std::vector<remote::InvoiceAttachmentRemote>>(client_, exceptionMapper_,
                                                                                              std::move(request));
    std::vector<InvoiceAttachmentData> attachments;
    attachments.reserve(answer.size());
    for (const auto& attachment : answer) attachments.push_back(attachmentRemoteMapper_.map(attachment));
    co_return attachments;
}

Task<LinkedMap<std::int32_t, std::string>> InvoicesInfoRemoteDataSourceImpl::getCategories(
    std::vector<std::int32_t> invoiceIds) {
    // The ids travel in the body, so a long list does not lengthen the address. An empty list is
    // sent as well.
    RemoteRequest request{.method = HttpMethod::Post,
                          .url = urlProvider_->provideInvoiceCategories(),
                          .body = http::jsonBody(invoiceIds)};
    const auto answer = co_await receiveMapped<std::vector<remote::InvoiceCategoryRemote>>(client_, exceptionMapper_,
                                                                                            std::move(request));
    LinkedMap<std::int32_t, std::string> categories;
    // A category without a name is stored as empty text. The map is filled from the answer alone,
    // so an id the service leaves out has no entry.
    for (const auto& category : answer) categories.put(category.id, category.name.value_or(""));
    co_return categories;
}

Task<std::string> InvoicesInfoRemoteDataSourceImpl::getDefaultGlCode(std::int32_t invoiceId, std::string categoryName) {
    RemoteRequest request = invoiceInfoCategoryGet(
        invoiceInfoAddress(urlProvider_->provideDefaultApprovalCode(), invoiceId, "/defaultApprovalCode"),
        std::move(categoryName));
    // Kept in a named local because the helper takes only a view of it; the value returned is a
    // string of its own.
    const std::string answer = co_await receiveTextMapped(client_, exceptionMapper_, std::move(request));
    co_return invoiceDefaultGlCodeOf(answer);
}

Task<std::vector<std::string>> InvoicesInfoRemoteDataSourceImpl::getEmails(std::int32_t invoiceId) {
    RemoteRequest request = invoiceInfoGet(
        invoiceInfoAddress(urlProvider_->provideInvoiceEmails(), invoiceId, "/providerNotificationEmails"));
    const std::string answer = co_await receiveTextMapped(client_, exceptionMapper_, std::move(request));
    co_return invoiceEmailsOf(answer);
}

Task<LinkedMap<std::string, std::string>> InvoicesInfoRemoteDataSourceImpl::getPredeterminedGlCodes(
    std::int32_t tradeId) {
    RemoteRequest request = invoiceInfoGet(invoiceInfoAddress(urlProvider_->provideInvoicePredeterminedApprovalCodes(),
                                                              tradeId, "/PredeterminedApprovalCodes"));
    request.json = true;  // no body, but marked as JSON all the same
    const auto answer = co_await receiveMapped<remote::InvoicePredeterminedGlCodesRemote>(client_, exceptionMapper_,
                                                                                          std::move(request));
    LinkedMap<std::string, std::string> codes;
    // A missing list gives an empty map. Entries without an id all share the empty key, so they do
    // not stay apart in the result.
    if (answer.predeterminedGlCodes)
        for (const auto& code : *answer.predeterminedGlCodes) codes.put(code.id.value_or(""), code.name.value_or(""));
    co_return codes;
}

}  // namespace qorsdk
