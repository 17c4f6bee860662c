#pragma once
#include <memory>

#include "domain/repository/LocationsRepository.h"
#include "domain/repository/UserRepository.h"
#include "domain/usecase/account/UserFeaturesUseCase.h"
#include "exceptions/FailureMapper.h"
#include "qorsdk/api/QorLocations.h"

namespace qorsdk {

/// Each operation checks the sign-in, reads the closed-locations switch where it pages
/// locations, makes one repository call, and returns what it got or the mapped failure.
/// Keeps no state between calls; must outlive the tasks it returns.
class LocationsInteractor final : public QorLocations {
public:
    /// `failureMapper` is the general mapper.
    LocationsInteractor(std::shared_ptr<LocationsRepository> locationsRepository,
                        std::shared_ptr<UserRepository> userRepository,
                        std::shared_ptr<const FailureMapper> failureMapper,
                        std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase);

    Task<Result<DistrictsPage>> getDistrictsPage(std::int32_t page, std::int32_t pageSize, std::string search) override;
    Task<Result<std::optional<FirstLocation>>> getFirstLocationOrNull() override;
    Task<Result<LocationsPage::Location>> getLocationById(std::int32_t locationId) override;
    Task<Result<LocationsPage::Location>> getLocationByStoreId(std::string storeId) override;
    Task<Result<std::vector<Note>>> getLocationNotes(std::int32_t locationId) override;
    Task<Result<LocationsPage>> getLocationsPage(std::int32_t page, std::int32_t pageSize, std::string search,
                                                 std::optional<double> latitude,
                                                 std::optional<double> longitude) override;
    Task<Result<std::optional<LocationsPage::Location>>> getStoreLocationByFeatureKey(std::string featureKey) override;
    Task<Result<Unit>> updateLocationNotes(std::int32_t locationId,
                                           std::pair<std::string, std::string> locNoteHeader) override;
    Task<Result<Unit>> updateStoreLocation(std::string featureKey, LocationsPage::Location location) override;

private:
    /// Runs `call` (which makes the operation's task) once a user is known to be signed in,
    /// and turns what it ends in into the result.
    template <class T, class Call>
    Task<Result<T>> signedInResult(Call call);
    /// The repository's page, open locations only unless closed ones are switched on; the
    /// switch is read at every call.
    Task<LocationsPage> pageOfLocations(std::int32_t page, std::int32_t pageSize, std::string search,
                                        std::optional<double> latitude, std::optional<double> longitude);
    Task<std::optional<FirstLocation>> firstLocation();

    std::shared_ptr<LocationsRepository> locationsRepository_;
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<const FailureMapper> failureMapper_;
    std::shared_ptr<UserFeaturesUseCase> userFeaturesUseCase_;
};

}  // namespace qorsdk
