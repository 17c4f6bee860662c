// Field table of the location record.
#include "data/core/remote/models/locations/LocationRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

// Builds the key table of a location, where id is the one required field and the other twenty go
// through F as nullable with a null default. F takes the member once and derives both the pointer
// and the name text from it, so F(zip, "Zip") becomes j::nullableDefaultNull(&T::zip, "zip",
// "Zip").
#define F(member, key) j::nullableDefaultNull(&T::member, #member, key)

// F refers to T without declaring it, so the alias below has to come before the first use of F.
const j::RecordInfo& LocationRemote::jsonRecord() {
    using T = LocationRemote;
    // Built on the first call only; C++ makes this initialization happen once even when several
    // threads arrive together.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.locations.LocationRemote",
                                          j::required(&T::id, "id", "Id"),
                                          F(subscriberId, "SubscriberId"),
                                          F(storeId, "StoreId"),
                                          F(name, "Name"),
                                          F(latitude, "Latitude"),
                                          F(longitude, "Longitude"),
                                          F(address1, "Address1"),
                                          F(address2, "Address2"),
                                          F(address, "Address"),
                                          F(city, "City"),
                                          F(state, "State"),
                                          F(region, "Region"),
                                          F(district, "District"),
                                          F(zip, "Zip"),
                                          F(country, "Country"),
                                          F(phone, "Phone"),
                                          F(contact, "Contact"),
                                          F(openDate, "OpenDate"),
                                          F(closeDate, "CloseDate"),
                                          F(notes, "Notes"),
                                          F(distance, "Distance"));
    return info;
}

#undef F

}  // namespace qorsdk::remote
