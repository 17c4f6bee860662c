// The facades of the lookups around a work order: creation lookups, categories, proposals.
#include "qorsdk/adapters/QorCategoriesInteractor.h"
#include "qorsdk/adapters/QorCreateWorkOrderInteractor.h"
#include "qorsdk/adapters/QorProposalInteractor.h"
#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorCreateWorkOrderInteractor::getApprovalCodes(std::int32_t locationId, std::string category,
                                                    QoCallback<ApprovalCodes> callback) {
    // The category is moved into the closure, which then owns the text for as long as it exists;
    // the parameter itself is gone once this method returns.
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, locationId, category = std::move(category)] {
        return feature->getApprovalCodes(locationId, category);
    });
}

void QorCreateWorkOrderInteractor::getGlCode(std::int32_t locationId, std::string trade, std::string category,
                                             QoCallback<std::string> callback) {
    // Trade and category are both strings and are passed in the order trade, category. Keep that
    // order in the capture's use below, since a swap would compile.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId, trade = std::move(trade), category = std::move(category)] {
                         return feature->getGlCode(locationId, trade, category);
                     });
}

void QorCreateWorkOrderInteractor::getNoteEmailAddresses(std::int32_t subscriberId, std::int32_t setupId,
                                                         std::int32_t locationId, std::int32_t providerId,
                                                         std::string trade, QoCallback<std::vector<NoteEmail>> callback) {
    // Four ids of the same type stand side by side: subscriber, setup, location, provider. Only
    // their position tells them apart, so the order here must follow the feature's signature.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, subscriberId, setupId, locationId, providerId, trade = std::move(trade)] {
                         return feature->getNoteEmailAddresses(subscriberId, setupId, locationId, providerId, trade);
                     });
}

// Unlike its neighbours, this method gives the stream back directly and uses neither scope_ nor a
// callback. The feature is therefore asked at once, on the caller's own call.
QoFlow<LinkedMap<std::int32_t, std::string>> QorCategoriesInteractor::subscribe() {
    using Categories = LinkedMap<std::int32_t, std::string>;
    // The exception_ptr keeps the exception alive after the handler has ended. It is never empty
    // at the last return, because a successful call has already left from inside the try.
    std::exception_ptr failure;
    try {
        return QoFlow<Categories>(feature_->subscribe());
    } catch (...) {
        failure = std::current_exception();
    }
    // The call has no other way to report the refusal: the stream fails with it when collected.
    return QoFlow<Categories>(failedFlow<Categories>(failure));
}

void QorProposalInteractor::getProposalByWorkOrderId(std::int32_t workOrderId,
                                                     QoCallback<std::vector<Proposal>> callback) {
    wrapResult(scope_, std::move(callback),
               [feature = feature_, workOrderId] { return feature->getProposalByWorkOrderId(workOrderId); });
}

}  // namespace qorsdk
