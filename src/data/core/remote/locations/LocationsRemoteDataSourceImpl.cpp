/*
 * Turns location, district and note operations into HTTP requests and their answers into data
 * records. The operations are coroutines that follow one path: build a RemoteRequest at an address
 * from urlProvider_, await receiveMapped with the wire type expected back, then pass the result to
 * the matching mapper. The note update is the exception and returns nothing. Code after a co_await
 * runs only when the call succeeded, since a failure leaves the coroutine as an exception.
 */
#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"

#include <utility>

#include "data/core/remote/RemoteCall.h"
#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/core/remote/models/locations/LocationMainRemote.h"
#include "data/core/remote/models/locations/StoreMainRemote.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"
#include "tools/TextBlank.h"

namespace qorsdk {

namespace {

using http::HttpMethod;

// Spelled out because std::to_string would turn a bool into "1" or "0".
std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

// Takes shared ownership of its collaborators and checks none for null. The operations dereference
// the URL provider and the mappers directly, so these must be set.
LocationsRemoteDataSourceImpl::LocationsRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const LocationUrlProviderDelegate> urlProvider,
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<const LocationsRemoteMapper> locationsMapper,
    std::shared_ptr<const DistrictsRemoteMapper> districtsMapper, std::shared_ptr<const NotesRemoteMapper> notesMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), exceptionMapper_(std::move(exceptionMapper)),
      locationsMapper_(std::move(locationsMapper)), districtsMapper_(std::move(districtsMapper)),
      notesMapper_(std::move(notesMapper)) {}

// Shared by getLocationNotes and updateLocationNotes, so reading and posting use the same address.
// Id 42 gives the provider's address followed by "/42/notes".
std::string LocationsRemoteDataSourceImpl::notesAddress(std::int32_t locationId) const {
    return urlProvider_->provideLocationById() + "/" + std::to_string(locationId) + "/notes";
}

// Builds the query in a fixed order: page, pageSize, the coordinates if any, onlyOpened, then the
// search text if any. Page 2 of size 20 with no coordinates and a blank search sends page=2,
// pageSize=20 and onlyOpened.
Task<LocationsPageData> LocationsRemoteDataSourceImpl::getLocationsPage(std::int32_t page, std::int32_t pageSize,
                                                                        std::string search,
                                                                        std::optional<double> latitude,
                                                                        std::optional<double> longitude,
                                                                        bool onlyOpened) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideLocations(),
                          .query = {{"page", std::to_string(page)}, {"pageSize", std::to_string(pageSize)}}};
    // A latitude without a longitude, or the reverse, is dropped without an error and the request
    // goes out with no position.
    if (latitude && longitude) {
        // Coordinates as their shortest round-trip text, always with a fraction: 40.0, 1.0E-4.
        request.query.emplace_back("latitude", doubleText(*latitude));
        request.query.emplace_back("longitude", doubleText(*longitude));
    }
    // Sent for false as well as true, unlike the optional parameters around it.
    request.query.emplace_back("onlyOpened", flag(onlyOpened));
    // isBlank has to read the text before it is moved into the query; the text itself is sent
    // untrimmed.
    if (!isBlank(search)) request.query.emplace_back("searchExpression", std::move(search));
    const auto answer = co_await receiveMapped<remote::LocationMainRemote>(client_, exceptionMapper_, std::move(request));
    // The page number is the one in the answer, not the `page` argument, so callers see what the
    // service reports.
    LocationsPageData data{.locations = {}, .page = answer.page, .totalPages = answer.totalPages};
    data.locations.reserve(answer.locations.size());
    // Keeps the service's order, one data record per wire record.
    for (const auto& location : answer.locations) data.locations.push_back(locationsMapper_->map(location));
    co_return data;
}

Task<LocationsPageData::LocationData> LocationsRemoteDataSourceImpl::getLocationById(std::int32_t locationId) {
    RemoteRequest request{.method = HttpMethod::Get, .url = urlProvider_->provideLocationById()};
    // Adds the separator only when the provider's address lacks one, so an address ending in
    // "/locations" and one ending in "/locations/" both give "/locations/42" for id 42.
    if (!request.url.ends_with('/')) request.url += '/';
    request.url += std::to_string(locationId);
    const auto answer = co_await receiveMapped<remote::LocationRemote>(client_, exceptionMapper_, std::move(request));
    co_return locationsMapper_->map(answer);
}

// Asks by query parameter and gets a list back, of which only the first entry is mapped; further
// entries are ignored.
Task<LocationsPageData::LocationData> LocationsRemoteDataSourceImpl::getLocationByStoreId(std::string storeId) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideLocationByStoreId(),
                          .query = {{"storeIdentifier", std::move(storeId)}}};
    const auto answer = co_await receiveMapped<remote::StoreMainRemote>(client_, exceptionMapper_, std::move(request));
    // Must come before front(), which is undefined on an empty vector. It is thrown after
    // receiveMapped has returned, so the exception mapper is not involved.
    if (answer.locations.empty()) throw NoSuchElementException(std::string("List is empty."));
    co_return locationsMapper_->map(answer.locations.front());
}

Task<DistrictsPageData> LocationsRemoteDataSourceImpl::getDistrictsPage(std::int32_t page, std::int32_t pageSize,
                                                                        std::string search) {
    RemoteRequest request{.method = HttpMethod::Get,
                          .url = urlProvider_->provideDistricts(),
                          .query = {{"page", std::to_string(page)}, {"pageSize", std::to_string(pageSize)}}};
    if (!isBlank(search)) request.query.emplace_back("searchExpression", std::move(search));
    // Not const, unlike the other answers here, because it is handed to the mapper with std::move
    // and a const object could not be moved from.
    auto answer = co_await receiveMapped<remote::DistrictsPageRemote>(client_, exceptionMapper_, std::move(request));
    co_return districtsMapper_->map(std::move(answer));
}

Task<std::vector<locations::NoteData>> LocationsRemoteDataSourceImpl::getLocationNotes(std::int32_t locationId) {
    RemoteRequest request{.method = HttpMethod::Get, .url = notesAddress(locationId)};
    const auto answer =
        co_await receiveMapped<std::vector<remote::locations::NoteRemote>>(client_, exceptionMapper_, std::move(request));
    std::vector<locations::NoteData> notes;
    notes.reserve(answer.size());
    // One mapped note per wire note in the same order; an empty answer gives an empty vector
    // rather than an error.
    for (const auto& note : answer) notes.push_back(notesMapper_->map(note));
    co_return notes;
}

// The body is built from the coroutine's own copy of `note`, and the answer is read as the same
// type that was sent. An answer that cannot be read as that type makes the operation fail,
// although the post has already been sent.
Task<void> LocationsRemoteDataSourceImpl::updateLocationNotes(std::int32_t locationId, remote::NoteParamsRemote note) {
    RemoteRequest request{.method = HttpMethod::Post, .url = notesAddress(locationId), .body = http::jsonBody(note)};
    // The echo is read only to check it; its content is not used.
    co_await receiveMapped<remote::NoteParamsRemote>(client_, exceptionMapper_, std::move(request));
}

}  // namespace qorsdk
