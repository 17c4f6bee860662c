// The two audit-list mappers, which share one join of audit rows with their locations and
// template types.
#include <algorithm>

#include "data/core/remote/mapper/siteaudit/RemoteLists.h"
#include "data/core/remote/mapper/siteaudit/filteredaudits/CompletedAuditInfoRemoteMapper.h"
#include "data/core/remote/mapper/siteaudit/filteredaudits/FilteredAuditInfoRemoteMapper.h"
#include "tools/TextBlank.h"

namespace qorsdk {

namespace {

// Scans from the front and returns a pointer into the given vector, or null when no id matches.
// The pointer is valid only while that vector lives unchanged; auditList uses it within the
// conversion of one row.
template <class Item>
const Item* firstWithId(const std::vector<Item>& items, std::int32_t id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const Item& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

CompletedSiteAuditData::Location location(const remote::LocationRemote* found) {
    // Accepting null here lets the caller pass on a failed search without a test of its own.
    if (!found) return {};
    const remote::LocationRemote& l = *found;
    return {
        .id = l.id,
        .subscriberId = l.subscriberId.value_or(0),
        .storeId = l.storeId.value_or(""),
        .name = l.name.value_or(""),
        .latitude = l.latitude.value_or(0.0),
        .longitude = l.longitude.value_or(0.0),
        .address = l.address.value_or(""),
        .city = l.city.value_or(""),
        .state = l.state.value_or(""),
        .region = l.region.value_or(""),
        .district = l.district.value_or(""),
        .zip = l.zip.value_or(""),
        .country = l.country.value_or(""),
        .phone = l.phone.value_or(""),
        .contact = l.contact.value_or(""),
        .openDate = l.openDate.value_or(""),
        .closeDate = l.closeDate.value_or(""),
        .distance = l.distance.value_or(0.0),
    };
}

// Shared by both envelopes, which differ only in the key of their rows.
template <class Envelope>
std::vector<CompletedSiteAuditData> auditList(const Envelope& remote) {
    // Each row searches both lists anew, so the work grows with the number of rows times the
    // length of those lists.
    return detail::mapEach(remote.completedAuditRemotes, [&](const remote::CompletedAuditRemote& row) {
        const remote::LocationRemote* place = firstWithId(remote.locations, row.locationId);
        std::string locationName;
        if (place) {
            // The blank is always put in and trimmed afterwards, which covers missing parts: "12"
            // and "Main" give "12 Main", no store number gives "Main", and neither gives "".
            const std::string storeAndName = place->storeId.value_or("") + " " + place->name.value_or("");
            locationName = trimWhiteSpace(storeAndName);
        }
        const remote::AuditTemplateTypeRemote* type = firstWithId(remote.templateTypes, row.templateTypeId);
        // These defaults stand when the search finds nothing. The row's own templateTypeId is not
        // kept then: an unlisted id 7 gives (0, ""), not (7, "").
        std::pair<std::int32_t, std::string> templateType{0, ""};
        if (type) templateType = {type->id, type->name.value_or("")};
        // Each record gets its own copy of the location, so rows at the same place share nothing
        // and the result does not depend on the envelope's lifetime.
        return CompletedSiteAuditData{
            .id = row.id,
            .startDate = row.startDate.value_or(""),
            .endDate = row.endDate.value_or(""),
            .locationName = std::move(locationName),
            .location = location(place),
            .template_ = std::move(templateType),
            .userName = row.userName.value_or(""),
            .status = row.status.value_or(0),
            .unauditedItems = row.unauditedItems.value_or(0),
        };
    });
}

}  // namespace

// The shared template needs completedAuditRemotes, locations and templateTypes under these names
// in the envelope; renaming one in either envelope type breaks the build.
std::vector<CompletedSiteAuditData> CompletedAuditInfoRemoteMapper::map(const remote::CompletedAuditInfoRemote& remote) const {
    return auditList(remote);
}

std::vector<CompletedSiteAuditData> FilteredAuditInfoRemoteMapper::map(const remote::FilteredAuditInfoRemote& remote) const {
    return auditList(remote);
}

}  // namespace qorsdk
