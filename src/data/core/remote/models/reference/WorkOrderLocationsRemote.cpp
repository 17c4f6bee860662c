// Field tables of the work-order location lookup.
#include "data/core/remote/models/reference/WorkOrderLocationsRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Shared by the request and answer tables below; the literal after it completes the name, which is
// why it ends in a dot.
#define QORSDK_PACKAGE "com.velmora.qorsdk.data.core.remote.models.response.workorder.locations."

const j::RecordInfo& WorkOrderLocationsRemoteParams::Locations::jsonRecord() {
    using T = Locations;
    // Inner object of the request body. A null locationIds leaves the key out, while an empty
    // vector is a value of its own.
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderLocationsRemoteParams.Locations",
                                          j::nullableDefaultNull(&T::locationIds, "locationIds", "LocationIds"));
    return info;
}

const j::RecordInfo& WorkOrderLocationsRemoteParams::jsonRecord() {
    using T = WorkOrderLocationsRemoteParams;
    // The ids sit two levels deep: 5 and 9 go out as {"Locations":{"LocationIds":[5,9]}}. Filling
    // locations but not its locationIds gives {"Locations":{}}.
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderLocationsRemoteParams",
                                          j::nullableDefaultNull(&T::locations, "locations", "Locations"));
    return info;
}

const j::RecordInfo& WorkOrderLocationsRemote::Location::jsonRecord() {
    using T = Location;
    // The storeId is text and separate from the integer id, so a value such as "007" keeps its
    // zeros. Use id, the one required member, to match an entry to a requested location.
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderLocationsRemote.Location",
                                          j::nullableDefaultNull(&T::address1, "address1", "Address1"),
                                          j::nullableDefaultNull(&T::address2, "address2", "Address2"),
                                          j::nullableDefaultNull(&T::city, "city", "City"),
                                          j::nullableDefaultNull(&T::countryCode, "countryCode", "CountryCode"),
                                          j::required(&T::id, "id", "Id"),
                                          j::nullableDefaultNull(&T::name, "name", "Name"),
                                          j::nullableDefaultNull(&T::state, "state", "State"),
                                          j::nullableDefaultNull(&T::storeId, "storeId", "StoreId"),
                                          j::nullableDefaultNull(&T::zip, "zip", "Zip"),
                                          j::nullableDefaultNull(&T::isOpened, "isOpened", "IsOpened"));
    return info;
}

const j::RecordInfo& WorkOrderLocationsRemote::jsonRecord() {
    using T = WorkOrderLocationsRemote;
    // The member is called locations as in the request, but its key here is "Items". Using the
    // request's key by mistake would raise no error: the absent key would just read as null.
    static const auto info = j::record<T>(QORSDK_PACKAGE "WorkOrderLocationsRemote",
                                          j::nullableDefaultNull(&T::locations, "locations", "Items"));
    return info;
}

#undef QORSDK_PACKAGE

}  // namespace qorsdk::remote
