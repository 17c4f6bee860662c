/*
 * Answers questions about features, permissions, app settings and dashboard settings by forwarding
 * them to the user access feature through wrapResult. App settings and dashboard settings come in
 * two overloads, one with a setupId and one without, and each calls the feature's overload of the
 * same shape. No answer is cached or given a default here.
 */
#include "qorsdk/adapters/QorUserAccessInteractor.h"

#include "qorsdk/core/Wrappers.h"

namespace qorsdk {

void QorUserAccessInteractor::isFeatureEnabled(FeatureParams feature, QoCallback<bool> callback) {
    // The captured feature is called access here because the parameter already bears the name
    // feature; a capture of that name would clash with it. The other methods follow the same
    // naming.
    wrapResult(scope_, std::move(callback), [access = feature_, feature] { return access->isFeatureEnabled(feature); });
}

void QorUserAccessInteractor::isPermissionGranted(UserPermissionParams permission, QoCallback<bool> callback) {
    wrapResult(scope_, std::move(callback),
               [access = feature_, permission] { return access->isPermissionGranted(permission); });
}

void QorUserAccessInteractor::isAppSettingsEnabled(AppSettingParams setting, QoCallback<bool> callback) {
    // No setup is named in this form, so which one applies is left to the feature.
    wrapResult(scope_, std::move(callback),
               [access = feature_, setting] { return access->isAppSettingsEnabled(setting); });
}

void QorUserAccessInteractor::isAppSettingsEnabled(std::int32_t setupId, AppSettingParams setting,
                                                   QoCallback<bool> callback) {
    // The setup id goes first, as in the signature: a setupId of 12 leads to
    // isAppSettingsEnabled(12, setting). Dropping it from the call would still compile and
    // silently pick the other overload.
    wrapResult(scope_, std::move(callback),
               [access = feature_, setupId, setting] { return access->isAppSettingsEnabled(setupId, setting); });
}

void QorUserAccessInteractor::getAppSettingsValue(AppSettingWithValueParams setting,
                                                  QoCallback<AppSettingWithValue> callback) {
    wrapResult(scope_, std::move(callback),
               [access = feature_, setting] { return access->getAppSettingsValue(setting); });
}

void QorUserAccessInteractor::getAppSettingsValue(std::int32_t setupId, AppSettingWithValueParams setting,
                                                  QoCallback<AppSettingWithValue> callback) {
    // As with the bool query, only the argument list chooses the overload, so the id must stay in
    // both the capture and the call.
    wrapResult(scope_, std::move(callback),
               [access = feature_, setupId, setting] { return access->getAppSettingsValue(setupId, setting); });
}

void QorUserAccessInteractor::getDashboardSettings(QoCallback<DashboardSettings> callback) {
    wrapResult(scope_, std::move(callback), [access = feature_] { return access->getDashboardSettings(); });
}

void QorUserAccessInteractor::getDashboardSettings(std::int32_t setupId, QoCallback<DashboardSettings> callback) {
    wrapResult(scope_, std::move(callback),
               [access = feature_, setupId] { return access->getDashboardSettings(setupId); });
}

}  // namespace qorsdk
