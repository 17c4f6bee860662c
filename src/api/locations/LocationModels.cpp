// Field tables of the store location and of the location pages and notes.
#include "qorsdk/api/locations/DistrictsPage.h"
#include "qorsdk/api/locations/FirstLocation.h"
#include "qorsdk/api/locations/LocationsPage.h"
#include "qorsdk/api/locations/Note.h"

namespace qorsdk {

namespace j = json;
// Describes locations, districts and notes to the json layer, each through a table that is built
// on the first jsonRecord() call and then reused. F reads T from the method around it, so the
// using line has to come before the table.
#define F(member) j::plain(&T::member, #member)
#define MODEL(Name) "com.velmora.qorsdk.api.features.locations.model." Name

const j::RecordInfo& LocationsPage::Location::Notes::jsonRecord() {
    using T = LocationsPage::Location::Notes;
    // Holds the same four fields as Note further down, but as a separate struct with its own
    // record name. A field added to one does not appear in the other.
    static const auto info =
        j::record<T>(MODEL("LocationsPage.Location.Notes"), F(id), F(headerId), F(value), F(header));
    return info;
}

const j::RecordInfo& LocationsPage::Location::jsonRecord() {
    using T = LocationsPage::Location;
    static const auto info = j::record<T>(MODEL("LocationsPage.Location"),
        F(id),
        F(subscriberId),
        F(storeId),
        F(name),
        F(latitude),
        F(longitude),
        F(address1),
        F(address2),
        F(city),
        F(state),
        F(region),
        F(district),
        F(zip),
        F(country),
        F(phone),
        F(contact),
        F(openDate),
        F(closeDate),
        F(notes),
        F(distance));
    return info;
}

const j::RecordInfo& LocationsPage::jsonRecord() {
    using T = LocationsPage;
    static const auto info = j::record<T>(MODEL("LocationsPage"), F(locations), F(page), F(hasNext));
    return info;
}

const j::RecordInfo& DistrictsPage::jsonRecord() {
    using T = DistrictsPage;
    static const auto info = j::record<T>(MODEL("DistrictsPage"), F(districts), F(page), F(hasNext));
    return info;
}

const j::RecordInfo& FirstLocation::jsonRecord() {
    using T = FirstLocation;
    // Unlike the two page tables this one has no page entry: one location and the hasNext flag are
    // all it lists.
    static const auto info = j::record<T>(MODEL("FirstLocation"), F(location), F(hasNext));
    return info;
}

const j::RecordInfo& Note::jsonRecord() {
    using T = Note;
    static const auto info = j::record<T>(MODEL("Note"), F(id), F(headerId), F(value), F(header));
    return info;
}

#undef MODEL
#undef F

}  // namespace qorsdk
