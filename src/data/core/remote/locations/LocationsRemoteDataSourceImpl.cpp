#include "data/core/remote/locations/LocationsRemoteDataSourceImpl.h"

#include <exception>
#include <utility>

#include "data/core/providers/UrlPaths.h"
#include "data/core/remote/models/locations/DistrictsPageRemote.h"
#include "data/core/remote/models/locations/LocationMainRemote.h"
#include "data/core/remote/models/locations/StoreMainRemote.h"
#include "qorsdk/core/Throwable.h"
#include "qorsdk/core/ValueTraits.h"
#include "qorsdk/http/JsonContent.h"
#include "tools/TextBlank.h"

// Each operation is one guarded unit: building the request, the exchange, reading the answer
// and its translation. Whatever fails in it leaves through the HTTP exception mapping. The
// mapped failure is raised after the handler, since a handler cannot suspend.

namespace qorsdk {

namespace {

using http::HttpMethod;
using http::HttpRequestBuilder;

std::string flag(bool value) { return value ? "true" : "false"; }

}  // namespace

LocationsRemoteDataSourceImpl::LocationsRemoteDataSourceImpl(
    std::shared_ptr<http::HttpClient> client, std::shared_ptr<const LocationUrlProviderDelegate> urlProvider,
    std::shared_ptr<const HttpExceptionMapper> exceptionMapper,
    std::shared_ptr<const LocationsRemoteMapper> locationsMapper,
    std::shared_ptr<const DistrictsRemoteMapper> districtsMapper, std::shared_ptr<const NotesRemoteMapper> notesMapper)
    : client_(std::move(client)), urlProvider_(std::move(urlProvider)), exceptionMapper_(std::move(exceptionMapper)),
      locationsMapper_(std::move(locationsMapper)), districtsMapper_(std::move(districtsMapper)),
      notesMapper_(std::move(notesMapper)) {}

std::string LocationsRemoteDataSourceImpl::notesAddress(std::int32_t locationId) const {
    return urlProvider_->provideLocationById() + "/" + std::to_string(locationId) + "/notes";
}

Task<LocationsPageData> LocationsRemoteDataSourceImpl::getLocationsPage(std::int32_t page, std::int32_t pageSize,
                                                                        std::string search,
                                                                        std::optional<double> latitude,
                                                                        std::optional<double> longitude,
                                                                        bool onlyOpened) {
    std::exception_ptr failure;
    try {
        std::vector<QueryParameter> query{{"page", std::to_string(page)}, {"pageSize", std::to_string(pageSize)}};
        if (latitude && longitude) {
            // Coordinates as their shortest round-trip text, always with a fraction: 40.0, 1.0E-4.
            query.emplace_back("latitude", doubleText(*latitude));
            query.emplace_back("longitude", doubleText(*longitude));
        }
        query.emplace_back("onlyOpened", flag(onlyOpened));
        if (!isBlank(search)) query.emplace_back("searchExpression", search);
        HttpRequestBuilder request(HttpMethod::Get, withQuery(urlProvider_->provideLocations(), query));
        remote::LocationMainRemote answer = co_await http::receive<remote::LocationMainRemote>(client_, std::move(request));
        LocationsPageData data{.locations = {}, .page = answer.page, .totalPages = answer.totalPages};
        data.locations.reserve(answer.locations.size());
        for (const auto& location : answer.locations) data.locations.push_back(locationsMapper_->map(location));
        co_return data;
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<LocationsPageData::LocationData> LocationsRemoteDataSourceImpl::getLocationById(std::int32_t locationId) {
    std::exception_ptr failure;
    try {
        std::string address = urlProvider_->provideLocationById();
        if (!address.ends_with('/')) address += '/';
        address += std::to_string(locationId);
        HttpRequestBuilder request(HttpMethod::Get, std::move(address));
        const remote::LocationRemote answer = co_await http::receive<remote::LocationRemote>(client_, std::move(request));
        co_return locationsMapper_->map(answer);
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<LocationsPageData::LocationData> LocationsRemoteDataSourceImpl::getLocationByStoreId(std::string storeId) {
    std::exception_ptr failure;
    try {
        const std::vector<QueryParameter> query{{"storeIdentifier", storeId}};
        HttpRequestBuilder request(HttpMethod::Get, withQuery(urlProvider_->provideLocationByStoreId(), query));
        const remote::StoreMainRemote answer = co_await http::receive<remote::StoreMainRemote>(client_, std::move(request));
        if (answer.locations.empty()) throw NoSuchElementException(std::string("List is empty."));
        co_return locationsMapper_->map(answer.locations.front());
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<DistrictsPageData> LocationsRemoteDataSourceImpl::getDistrictsPage(std::int32_t page, std::int32_t pageSize,
                                                                        std::string search) {
    std::exception_ptr failure;
    try {
        std::vector<QueryParameter> query{{"page", std::to_string(page)}, {"pageSize", std::to_string(pageSize)}};
        if (!isBlank(search)) query.emplace_back("searchExpression", search);
        HttpRequestBuilder request(HttpMethod::Get, withQuery(urlProvider_->provideDistricts(), query));
        remote::DistrictsPageRemote answer =
            co_await http::receive<remote::DistrictsPageRemote>(client_, std::move(request));
        co_return districtsMapper_->map(std::move(answer));
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<std::vector<locations::NoteData>> LocationsRemoteDataSourceImpl::getLocationNotes(std::int32_t locationId) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Get, notesAddress(locationId));
        const auto answer = co_await http::receive<std::vector<remote::locations::NoteRemote>>(client_, std::move(request));
        std::vector<locations::NoteData> notes;
        notes.reserve(answer.size());
        for (const auto& note : answer) notes.push_back(notesMapper_->map(note));
        co_return notes;
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

Task<void> LocationsRemoteDataSourceImpl::updateLocationNotes(std::int32_t locationId, remote::NoteParamsRemote note) {
    std::exception_ptr failure;
    try {
        HttpRequestBuilder request(HttpMethod::Post, notesAddress(locationId));
        request.body = http::jsonBody(note);
        // The echo is read only to check it; its content is not used.
        co_await http::receive<remote::NoteParamsRemote>(client_, std::move(request));
        co_return;
    } catch (...) {
        failure = exceptionMapper_->map(std::current_exception());
    }
    std::rethrow_exception(failure);
}

}  // namespace qorsdk
