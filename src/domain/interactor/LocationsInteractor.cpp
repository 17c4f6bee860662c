/*
 * Answers location and district requests with a Result, so what an operation throws comes back to
 * the caller as a mapped failure value. The public methods pack their arguments into a lambda, and
 * signedInResult calls it after the sign-in check to make and await the actual task. Requests that
 * list locations pass through pageOfLocations, which first asks whether closed ones may be shown.
 */
#include "domain/interactor/LocationsInteractor.h"

#include <type_traits>
#include <utility>

#include "qorsdk/api/exceptions/UserFeatureException.h"

namespace qorsdk {

namespace {

// Gives the T of a Task<T>, which lets signedInResult tell at compile time whether a lambda's task
// yields a value. The general form has no definition, so a lambda returning something other than a
// Task does not compile.
template <class A>
struct AwaitedValue;
template <class T>
struct AwaitedValue<Task<T>> {
    using type = T;
};

}  // namespace

LocationsInteractor::LocationsInteractor(std::shared_ptr<LocationsRepository> locationsRepository,
                                         std::shared_ptr<UserRepository> userRepository,
                                         std::shared_ptr<const FailureMapper> failureMapper,
                                         std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase)
    : locationsRepository_(std::move(locationsRepository)), userRepository_(std::move(userRepository)),
      failureMapper_(std::move(failureMapper)), userFeaturesUseCase_(std::move(userFeaturesUseCase)) {}

// Callers name T, while Call is deduced from the lambda. The lambda is taken by value and so lives
// in this coroutine's frame, which keeps its captured arguments alive across suspensions until the
// operation ends.
template <class T, class Call>
Task<Result<T>> LocationsInteractor::signedInResult(Call call) {
    std::exception_ptr failure;
    try {
        if (!userRepository_->isAuthorized())
            std::rethrow_exception(UserFeatureException::AuthorizedUserOnlyException::shared());
        // The task is made only now, after the check.
        if constexpr (std::is_void_v<typename AwaitedValue<std::invoke_result_t<Call&>>::type>) {
            // A void task has no value to pass to success, so it is awaited on its own and Unit
            // stands in for the result.
            co_await call();
            co_return Result<T>::success(Unit{});
        } else {
            co_return Result<T>::success(co_await call());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    co_return Result<T>::failure(failureMapper_->map(failure));
}

Task<LocationsPage> LocationsInteractor::pageOfLocations(std::int32_t page, std::int32_t pageSize, std::string search,
                                                         std::optional<double> latitude,
                                                         std::optional<double> longitude) {
    // Asked before the repository call, so a failing feature lookup ends the request without a
    // page being fetched.
    const bool closedListed = co_await userFeaturesUseCase_->invoke(FeatureParams::QOR_CLOSED_LOCATIONS);
    // The last argument is the switch turned round: closed locations switched on gives
    // closedListed true and passes false; switched off passes true, which asks for open ones only.
    co_return co_await locationsRepository_->getLocationsPage(page, pageSize, std::move(search), latitude, longitude,
                                                              !closedListed);
}

Task<std::optional<FirstLocation>> LocationsInteractor::firstLocation() {
    // Asks for page 1 with a page size of 1, no search text and no position. Going through
    // pageOfLocations applies the closed-locations switch here as well, so a closed location is
    // not offered as the first one while the switch is off.
    LocationsPage first = co_await pageOfLocations(1, 1, "", std::nullopt, std::nullopt);
    // No location at all is a success holding an empty optional, not a failure.
    if (first.locations.empty()) co_return std::nullopt;
    co_return FirstLocation{.location = std::move(first.locations.front()), .hasNext = first.hasNext};
}

Task<Result<DistrictsPage>> LocationsInteractor::getDistrictsPage(std::int32_t page, std::int32_t pageSize,
                                                                  std::string search) {
    // The lambda is mutable because a captured string is const otherwise, and the move would
    // quietly become a copy. Having given its text away, it is good for one call, which is what
    // signedInResult makes.
    return signedInResult<DistrictsPage>([this, page, pageSize, search = std::move(search)]() mutable {
        return locationsRepository_->getDistrictsPage(page, pageSize, std::move(search));
    });
}

Task<Result<std::optional<FirstLocation>>> LocationsInteractor::getFirstLocationOrNull() {
    return signedInResult<std::optional<FirstLocation>>([this] { return firstLocation(); });
}

Task<Result<LocationsPage::Location>> LocationsInteractor::getLocationById(std::int32_t locationId) {
    return signedInResult<LocationsPage::Location>(
        [this, locationId] { return locationsRepository_->getLocationById(locationId); });
}

Task<Result<LocationsPage::Location>> LocationsInteractor::getLocationByStoreId(std::string storeId) {
    return signedInResult<LocationsPage::Location>([this, storeId = std::move(storeId)]() mutable {
        return locationsRepository_->getLocationByStoreId(std::move(storeId));
    });
}

Task<Result<std::vector<Note>>> LocationsInteractor::getLocationNotes(std::int32_t locationId) {
    return signedInResult<std::vector<Note>>(
        [this, locationId] { return locationsRepository_->getLocationNotes(locationId); });
}

Task<Result<LocationsPage>> LocationsInteractor::getLocationsPage(std::int32_t page, std::int32_t pageSize,
                                                                  std::string search, std::optional<double> latitude,
                                                                  std::optional<double> longitude) {
    return signedInResult<LocationsPage>([this, page, pageSize, search = std::move(search), latitude, longitude]() mutable {
        // Calls the helper instead of the repository, so the feature switch is read after the
        // sign-in check and inside the failure handling.
        return pageOfLocations(page, pageSize, std::move(search), latitude, longitude);
    });
}

Task<Result<std::optional<LocationsPage::Location>>> LocationsInteractor::getStoreLocationByFeatureKey(
    std::string featureKey) {
    // An empty optional from the repository is passed on as a success, so the caller has to look
    // inside the Result to learn whether a location was found.
    return signedInResult<std::optional<LocationsPage::Location>>([this, featureKey = std::move(featureKey)]() mutable {
        return locationsRepository_->getStoreLocationByFeatureKey(std::move(featureKey));
    });
}

Task<Result<Unit>> LocationsInteractor::updateLocationNotes(std::int32_t locationId,
                                                            std::pair<std::string, std::string> locNoteHeader) {
    // With Unit as the result, success tells the caller only that the update ended without
    // throwing.
    return signedInResult<Unit>([this, locationId, locNoteHeader = std::move(locNoteHeader)]() mutable {
        return locationsRepository_->updateLocationNotes(locationId, std::move(locNoteHeader));
    });
}

Task<Result<Unit>> LocationsInteractor::updateStoreLocation(std::string featureKey, LocationsPage::Location location) {
    return signedInResult<Unit>(
        [this, featureKey = std::move(featureKey), location = std::move(location)]() mutable {
            return locationsRepository_->updateStoreLocation(std::move(featureKey), std::move(location));
        });
}

}  // namespace qorsdk
