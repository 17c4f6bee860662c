/*
 * Answers location, district and note queries by choosing between the remote service and the local
 * store-location table, and converts what comes back into domain types. Single-location lookups
 * try the table first and fall back to the service, while paged lists and notes go straight to the
 * service. A row written by updateStoreLocation is what later feature-key lookups read, and it can
 * also satisfy lookups by id or store id. Failures are not caught here, so they reach whoever
 * awaits the task.
 */
#include "data/repositories/locations/LocationsRepositoryImpl.h"

#include <utility>

namespace qorsdk {

LocationsRepositoryImpl::LocationsRepositoryImpl(std::shared_ptr<LocationsRemoteDataSource> remote,
                                                 std::shared_ptr<const LocationsMapper> locationsMapper,
                                                 std::shared_ptr<const locations::NotesMapper> notesMapper,
                                                 std::shared_ptr<StoreLocationsLocalDataSource> storeLocations)
    : remote_(std::move(remote)), locationsMapper_(std::move(locationsMapper)), notesMapper_(std::move(notesMapper)),
      storeLocations_(std::move(storeLocations)) {}

Task<LocationsPage> LocationsRepositoryImpl::getLocationsPage(std::int32_t page, std::int32_t pageSize,
                                                              std::string search, std::optional<double> latitude,
                                                              std::optional<double> longitude, bool onlyOpened) {
    // The whole answer stays in this coroutine's frame while it is mapped, so the references taken
    // in the loop below remain valid.
    const LocationsPageData data =
        co_await remote_->getLocationsPage(page, pageSize, std::move(search), latitude, longitude, onlyOpened);
    // A further page exists only while the total exceeds the answered page number: with totalPages
    // 3, page 2 gives true and page 3 gives false. The page number comes from the answer, not from
    // the argument.
    LocationsPage result{.locations = {}, .page = data.page, .hasNext = data.totalPages > data.page};
    result.locations.reserve(data.locations.size());
    for (const auto& location : data.locations) result.locations.push_back(locationsMapper_->map(location));
    co_return result;
}

Task<LocationsPage::Location> LocationsRepositoryImpl::getLocationById(std::int32_t locationId) {
    // A stored row ends the lookup without a service call, so its content wins over whatever the
    // service holds. Only a miss goes on to the remote request, and that answer is not written to
    // the table.
    if (const auto stored = co_await storeLocations_->getStoreLocation(locationId)) co_return locationsMapper_->map(*stored);
    co_return locationsMapper_->map(co_await remote_->getLocationById(locationId));
}

Task<LocationsPage::Location> LocationsRepositoryImpl::getLocationByStoreId(std::string storeId) {
    // The id is passed without a move because a miss still needs it for the remote call below.
    if (const auto stored = co_await storeLocations_->getStoreLocationByStoreId(storeId))
        co_return locationsMapper_->map(*stored);
    // This is the last use of storeId, so it can be moved here.
    co_return locationsMapper_->map(co_await remote_->getLocationByStoreId(std::move(storeId)));
}

Task<DistrictsPage> LocationsRepositoryImpl::getDistrictsPage(std::int32_t page, std::int32_t pageSize,
                                                              std::string search) {
    // Not const, so that the district names can be moved out of the answer below.
    DistrictsPageData data = co_await remote_->getDistrictsPage(page, pageSize, std::move(search));
    // Building a set drops repeated names, so a page may hold fewer districts than the service
    // sent. The next-page rule is the one of getLocationsPage: totalPage 2 with page 2 gives
    // false.
    co_return DistrictsPage{.districts = LinkedSet<std::string>(std::move(data.districts)),
                            .page = data.page,
                            .hasNext = data.totalPage > data.page};
}

Task<std::optional<LocationsPage::Location>> LocationsRepositoryImpl::getStoreLocationByFeatureKey(
    std::string featureKey) {
    const auto stored = co_await storeLocations_->getStoreLocationByFeatureKey(std::move(featureKey));
    // A miss is a normal result here: unlike the lookups by id, there is no remote fallback, and
    // the caller gets an empty optional.
    if (!stored) co_return std::nullopt;
    co_return locationsMapper_->map(*stored);
}

Task<void> LocationsRepositoryImpl::updateStoreLocation(std::string featureKey, LocationsPage::Location location) {
    StoreLocationLocal row;
    // The feature key comes from the caller and not from the location, which has no part in
    // choosing the key the row is stored under.
    row.featureKey = std::move(featureKey);
    row.id = location.id;
    row.subscriberId = location.subscriberId;
    row.storeId = std::move(location.storeId);
    row.name = std::move(location.name);
    row.latitude = location.latitude;
    row.longitude = location.longitude;
    row.address1 = std::move(location.address1);
    row.address2 = std::move(location.address2);
    row.city = std::move(location.city);
    row.state = std::move(location.state);
    row.region = std::move(location.region);
    row.district = std::move(location.district);
    row.zip = std::move(location.zip);
    row.country = std::move(location.country);
    row.phone = std::move(location.phone);
    row.contact = std::move(location.contact);
    row.openDate = std::move(location.openDate);
    row.closeDate = std::move(location.closeDate);
    // Notes are copied into the row's own note type one by one, in their order. The location is a
    // by-value parameter, so its strings can be moved without touching the caller's object.
    row.notes.reserve(location.notes.size());
    for (auto& note : location.notes)
        row.notes.push_back(StoreLocationNoteDataLocal{
            .id = note.id, .headerId = note.headerId, .value = std::move(note.value), .header = std::move(note.header)});
    // The row's distance is not optional: a location without a distance is stored as 0.0, which a
    // reader of the row can't tell from a real zero.
    row.distance = location.distance.value_or(0.0);
    co_await storeLocations_->updateStoreLocation(std::move(row));
}

Task<std::vector<Note>> LocationsRepositoryImpl::getLocationNotes(std::int32_t locationId) {
    // Notes are read from the service on each call, even when the location itself has a stored
    // row.
    const auto notes = co_await remote_->getLocationNotes(locationId);
    std::vector<Note> result;
    result.reserve(notes.size());
    for (const auto& note : notes) result.push_back(notesMapper_->map(note));
    co_return result;
}

Task<void> LocationsRepositoryImpl::updateLocationNotes(std::int32_t locationId,
                                                        std::pair<std::string, std::string> locNoteHeader) {
    // The pair is ordered header first, value second. Swapping the two would still compile, since
    // both are strings.
    remote::NoteParamsRemote note{.header = std::move(locNoteHeader.first), .value = std::move(locNoteHeader.second)};
    co_await remote_->updateLocationNotes(locationId, std::move(note));
}

}  // namespace qorsdk
