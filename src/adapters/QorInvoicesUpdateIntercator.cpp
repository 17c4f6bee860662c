/*
 * Turns the host's requests to change invoices into operations of the shared QorInvoiceUpdate
 * feature, each reporting to a callback of Unit. A public method moves its arguments into
 * invoiceUpdateCall, which packs them into a closure, and wrapResult gets that closure together
 * with scope_ and the callback. Approval, return and hold share one more step, startInvoiceAction,
 * because their signatures are the same and only the member pointer differs. Rejection, bulk
 * approval and the code update have argument lists of their own and call wrapResult directly. The
 * order of arguments differs between the facade and the feature in two places, so it must be
 * checked by hand.
 */
#include "qorsdk/adapters/QorInvoicesUpdateIntercator.h"

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

namespace {

using IntercatorGlCodes = std::optional<std::vector<InvoiceAdditionalGlCode>>;

/// The feature operation `op` with `args`, made when the facade's task runs. The arguments wait
/// in one shared tuple, so the closure handed to the task holds pointers only; the operation
/// takes its own copies.
template <class... Args>
auto invoiceUpdateCall(std::shared_ptr<QorInvoiceUpdate> feature, Task<void> (QorInvoiceUpdate::*op)(Args...),
                       std::type_identity_t<Args>... args) {
    // Args is deduced from op alone, since type_identity_t keeps the values out of deduction; they
    // are converted to the operation's parameter types instead. For approveInvoice(7, "100",
    // nullopt, "ok", "Repair") the tuple holds an int32, a string, an empty optional and two
    // strings, in that order.
    auto held = std::make_shared<const std::tuple<Args...>>(std::move(args)...);
    return [feature = std::move(feature), op, held] {
        // std::apply spreads the tuple back into separate arguments, and as the tuple is const,
        // they arrive as const references and the held values stay intact. Capturing by reference
        // is enough for the inner lambda: it is no coroutine and has finished by the time the Task
        // is returned.
        return std::apply([&](const Args&... a) { return ((*feature).*op)(a...); }, *held);
    };
}

/// Approval, return and hold: the same arguments, each handed to its own feature operation.
using IntercatorInvoiceAction = Task<void> (QorInvoiceUpdate::*)(std::int32_t, std::string, IntercatorGlCodes,
                                                                 std::string, std::string);

// The action is a member pointer chosen by the caller, so a further operation can use this path
// only if its signature matches IntercatorInvoiceAction exactly. glCode, comment and categoryName
// are all strings, and swapping two of them would still compile.
void startInvoiceAction(const FacadeScope& scope, std::shared_ptr<QorInvoiceUpdate> feature,
                        IntercatorInvoiceAction action, std::int32_t invoiceId, std::string glCode,
                        IntercatorGlCodes additionalGlCodes, std::string comment, std::string categoryName,
                        QoCallback<Unit> callback) {
    wrapResult(scope, std::move(callback),
               invoiceUpdateCall(std::move(feature), action, invoiceId, std::move(glCode), std::move(additionalGlCodes),
                                 std::move(comment), std::move(categoryName)));
}

}  // namespace

void QorInvoicesUpdateIntercator::approveInvoice(std::int32_t invoiceId, std::string glCode,
                                                 IntercatorGlCodes additionalGlCodes, std::string comment,
                                                 std::string categoryName, QoCallback<Unit> callback) {
    // The callback comes last here although wrapResult takes it second; startInvoiceAction puts it
    // in its place.
    startInvoiceAction(scope_, feature_, &QorInvoiceUpdate::approveInvoice, invoiceId, std::move(glCode),
                       std::move(additionalGlCodes), std::move(comment), std::move(categoryName), std::move(callback));
}

void QorInvoicesUpdateIntercator::returnInvoice(std::int32_t invoiceId, std::string glCode,
                                                IntercatorGlCodes additionalGlCodes, std::string comment,
                                                std::string categoryName, QoCallback<Unit> callback) {
    startInvoiceAction(scope_, feature_, &QorInvoiceUpdate::returnInvoice, invoiceId, std::move(glCode),
                       std::move(additionalGlCodes), std::move(comment), std::move(categoryName), std::move(callback));
}

void QorInvoicesUpdateIntercator::onHoldInvoice(std::int32_t invoiceId, std::string glCode,
                                                IntercatorGlCodes additionalGlCodes, std::string comment,
                                                std::string categoryName, QoCallback<Unit> callback) {
    startInvoiceAction(scope_, feature_, &QorInvoiceUpdate::onHoldInvoice, invoiceId, std::move(glCode),
                       std::move(additionalGlCodes), std::move(comment), std::move(categoryName), std::move(callback));
}

void QorInvoicesUpdateIntercator::rejectInvoice(std::int32_t invoiceId, bool isNotifyProvider,
                                                std::vector<std::string> additionalEmails, std::string glCode,
                                                IntercatorGlCodes additionalGlCodes, std::string comment,
                                                std::string categoryName, QoCallback<Unit> callback) {
    // A rejection without a reason is the general one with an empty rejectionReasonId, so both
    // forms share one path and a change to the rejection call is made once.
    rejectInvoiceWithReason(invoiceId, isNotifyProvider, std::move(additionalEmails), std::move(glCode),
                            std::move(additionalGlCodes), std::nullopt, std::move(comment), std::move(categoryName),
                            std::move(callback));
}

void QorInvoicesUpdateIntercator::rejectInvoiceWithReason(std::int32_t invoiceId, bool isNotifyProvider,
                                                          std::vector<std::string> additionalEmails, std::string glCode,
                                                          IntercatorGlCodes additionalGlCodes,
                                                          std::optional<std::int32_t> rejectionReasonId,
                                                          std::string comment, std::string categoryName,
                                                          QoCallback<Unit> callback) {
    // The feature takes the reason as its last argument, while the facade has it between the
    // additional codes and the comment. The call below is in the feature's order, and a reason of
    // 5 therefore travels behind categoryName.
    wrapResult(scope_, std::move(callback),
               invoiceUpdateCall(feature_, &QorInvoiceUpdate::rejectInvoice, invoiceId, isNotifyProvider,
                                 std::move(additionalEmails), std::move(glCode), std::move(additionalGlCodes),
                                 std::move(comment), std::move(categoryName), rejectionReasonId));
}

void QorInvoicesUpdateIntercator::bulkApproveInvoices(std::vector<std::int32_t> invoiceIds, std::string glCode,
                                                      std::string comment, std::string categoryName,
                                                      QoCallback<Unit> callback) {
    // The whole list goes to the feature in one operation, so there is one callback for all the
    // ids and not one for each. An empty list is passed on as it is.
    wrapResult(scope_, std::move(callback),
               invoiceUpdateCall(feature_, &QorInvoiceUpdate::bulkApproveInvoices, std::move(invoiceIds),
                                 std::move(glCode), std::move(comment), std::move(categoryName)));
}

void QorInvoicesUpdateIntercator::updateGlCode(std::int32_t invoiceId, std::string glCode, std::string categoryName,
                                               IntercatorGlCodes additionalGlCodes, QoCallback<Unit> callback) {
    // The feature wants categoryName before glCode, the reverse of this method's own parameters.
    // Both are strings, so the compiler would not notice if the two were put back into the
    // facade's order.
    wrapResult(scope_, std::move(callback),
               invoiceUpdateCall(feature_, &QorInvoiceUpdate::updateGlCode, invoiceId, std::move(categoryName),
                                 std::move(glCode), std::move(additionalGlCodes)));
}

}  // namespace qorsdk
