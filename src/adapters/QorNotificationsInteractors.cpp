// The two notification facades.
#include "qorsdk/adapters/QorNotificationsInteractor.h"
#include "qorsdk/adapters/QorNotificationsUnsubscribePush.h"
#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

namespace {

using Saved = std::vector<LocationNotification>;

/// The feature's stream, or, when the feature raised instead of giving one, a stream whose
/// collection fails at once with that very failure. A cancellation is raised.
Task<Flow<Saved>> streamOrFailure(std::shared_ptr<QorNotifications> feature) {
    // The feature is taken by value, so the coroutine's own frame shares ownership of it across
    // the await, whatever becomes of the closure that started it.
    std::exception_ptr failure;
    try {
        // The co_await inside the try matters: a failure that comes up only while the feature's
        // task runs is raised at this point and caught below, not just one thrown by the call
        // itself.
        co_return co_await feature->subscribeLocationNotifications();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation must end this task as a cancellation; wrapped in a stream it would look like an
    // ordinary failure to whoever collects. The pointer is set here, since success has already
    // returned.
    if (isCancellation(failure)) std::rethrow_exception(failure);
    // The collector is not used, because the stream fails before it could emit. The failure is
    // read from the closure and not from the coroutine frame, so the closure has to live until the
    // body has run.
    co_return Flow<Saved>([failure](Flow<Saved>::Collector) -> Task<void> {
        std::rethrow_exception(failure);
        // This is never reached, but its presence makes the lambda a coroutine. The exception then
        // goes to the Task instead of leaving the plain call.
        co_return;
    });
}

}  // namespace

void QorNotificationsInteractor::isNotificationForCompletedWOEnabled(QoCallback<bool> callback) {
    // This query goes through wrapResult, while the other callback methods of the class use
    // wrapKotlinResult. Keep the wrapper of each method when copying one as a pattern.
    wrapResult(scope_, std::move(callback), [feature = feature_] { return feature->isNotificationForCompletedWOEnabled(); });
}

void QorNotificationsInteractor::subscribeLocationNotifications(std::function<void(QoFlow<Saved>)> callback) {
    // The callback receives a stream, not a value, so wrapFlow is used. Because of
    // streamOrFailure, a refused subscription still yields a stream, and the error shows when it
    // is collected.
    wrapFlow(scope_, std::move(callback), [feature = feature_] { return streamOrFailure(feature); });
}

void QorNotificationsInteractor::deleteLocationNotification(DeviceParams deviceParams, QoCallback<Unit> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, deviceParams = std::move(deviceParams)] {
        return feature->deleteLocationNotification(deviceParams);
    });
}

void QorNotificationsInteractor::saveLocationNotification(std::int32_t locationId, std::string locationName,
                                                          bool isCheckInPushEnabled, bool isCheckOutPushEnabled,
                                                          bool isForCompletedOnly, QoCallback<Unit> callback) {
    // The three flags have the same type and are told apart by position only: check-in, check-out,
    // completed only. With (true, false, true) the feature gets check-in on, check-out off and
    // completed only on.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, locationId, locationName = std::move(locationName), isCheckInPushEnabled,
                      isCheckOutPushEnabled, isForCompletedOnly] {
                         return feature->saveLocationNotification(locationId, locationName, isCheckInPushEnabled,
                                                                  isCheckOutPushEnabled, isForCompletedOnly);
                     });
}

void QorNotificationsInteractor::getNotificationSettings(std::int32_t locationId, std::string deviceToken,
                                                         QoCallback<std::vector<NotificationSettings>> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, locationId, deviceToken = std::move(deviceToken)] {
        return feature->getNotificationSettings(locationId, deviceToken);
    });
}

void QorNotificationsInteractor::updateNotificationSettings(DeviceParams deviceParams,
                                                            std::vector<NotificationSettings> oldValues,
                                                            std::vector<NotificationSettings> updateParams,
                                                            QoCallback<Unit> callback) {
    // Old and new settings are vectors of one type, so their order, old first, is not guarded by
    // the compiler. Both lists go along untouched; no difference is worked out here.
    wrapKotlinResult(scope_, std::move(callback),
                     [feature = feature_, deviceParams = std::move(deviceParams), oldValues = std::move(oldValues),
                      updateParams = std::move(updateParams)] {
                         return feature->updateNotificationSettings(deviceParams, oldValues, updateParams);
                     });
}

void QorNotificationsInteractor::onRefreshToken(DeviceParams deviceParams, QoCallback<Unit> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, deviceParams = std::move(deviceParams)] {
        return feature->onRefreshToken(deviceParams);
    });
}

void QorNotificationsUnsubscribePush::unsubscribeFromPushes(std::string deviceToken, QoCallback<Unit> callback) {
    wrapKotlinResult(scope_, std::move(callback), [feature = feature_, deviceToken = std::move(deviceToken)] {
        return feature->unsubscribeFromPushes(deviceToken);
    });
}

}  // namespace qorsdk
