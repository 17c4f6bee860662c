// Field tables of the reference records that several features share: assets, approval
// codes, locations and districts, location notes, push unsubscribes, proposals, providers.
#include "data/model/asset/AssetsData.h"
#include "data/model/createworkorder/ApprovalCodesData.h"
#include "data/model/locations/DistrictsPageData.h"
#include "data/model/locations/LocationsPageData.h"
#include "data/model/locations/NoteData.h"
#include "data/model/notifications/NotificationsUnsubscribePushDataParams.h"
#include "data/model/proposal/ProposalData.h"
#include "qorsdk/api/provider/ProviderData.h"

namespace qorsdk {

namespace j = json;
// Pairs a member pointer with the member's own name: `F(id)` becomes `j::plain(&T::id, "id")`. It
// needs a local alias `T` in each function that uses it. Renaming a member therefore also changes
// the name in the table.
#define F(member) j::plain(&T::member, #member)

// Each `jsonRecord` in these tables builds its description on the first call and returns the same
// object afterwards. The language makes the first initialization of a local static thread-safe,
// and the returned reference stays valid until program exit.
const j::RecordInfo& AssetsData::Asset::jsonRecord() {
    using T = AssetsData::Asset;
    // The dotted record name is a literal of its own, so renaming or moving the C++ type does not
    // change it. The field names, in contrast, follow the members.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.asset.AssetsData.Asset",
        F(id), F(tagId), F(assetTag), F(serial), F(model), F(brand), F(assetValidated), F(validationRequired),
        F(validationStatus), F(tagValidationStatus));
    return info;
}

const j::RecordInfo& AssetsData::jsonRecord() {
    using T = AssetsData;
    // The container has a table separate from its element type; `assets` appears here as one
    // field, and the members of an asset are listed only in the table above.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.asset.AssetsData", F(count), F(assets));
    return info;
}

const j::RecordInfo& ApprovalCodesData::Option::jsonRecord() {
    using T = ApprovalCodesData::Option;
    // An option names the approval code it belongs to through `additionalApprovalCodeId`, next to
    // its own `id`.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.createworkorder.ApprovalCodesData.Option",
        F(id), F(additionalApprovalCodeId), F(optionValue));
    return info;
}

const j::RecordInfo& ApprovalCodesData::ApprovalCode::jsonRecord() {
    using T = ApprovalCodesData::ApprovalCode;
    // Both `defaultOption` and `defaultOptionId` are listed as separate fields; the table sets up
    // no link between them.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.model.createworkorder.ApprovalCodesData.ApprovalCode",
        F(id), F(category), F(categoryId), F(code), F(defaultOption), F(defaultOptionId), F(editableAtLineItemLevel),
        F(isEnabled), F(locationId), F(locationName), F(locationStoreId), F(name), F(options), F(orderNumber),
        F(subscriberId), F(valueFormat));
    return info;
}

const j::RecordInfo& ApprovalCodesData::jsonRecord() {
    using T = ApprovalCodesData;
    // `errorCode` and `message` sit beside the codes, so one record type can carry a result as
    // well as an error.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.createworkorder.ApprovalCodesData",
        F(approvalCodes), F(errorCode), F(message));
    return info;
}

const j::RecordInfo& LocationsPageData::LocationData::NoteData::jsonRecord() {
    using T = LocationsPageData::LocationData::NoteData;
    // This note type is nested in a location. `locations::NoteData` further down has the same four
    // fields but is a distinct type with its own record name, so a change to one does not reach
    // the other.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.model.locations.LocationsPageData.LocationData.NoteData",
        F(id), F(headerId), F(value), F(header));
    return info;
}

const j::RecordInfo& LocationsPageData::LocationData::jsonRecord() {
    using T = LocationsPageData::LocationData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.locations.LocationsPageData.LocationData",
        F(id), F(subscriberId), F(storeId), F(name), F(latitude), F(longitude), F(address1), F(address2), F(city),
        F(state), F(region), F(district), F(zip), F(country), F(phone), F(contact), F(openDate), F(closeDate),
        F(notes), F(distance));
    return info;
}

const j::RecordInfo& LocationsPageData::jsonRecord() {
    using T = LocationsPageData;
    // The paging fields belong to the page record and not to its locations.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.locations.LocationsPageData",
        F(locations), F(page), F(totalPages));
    return info;
}

const j::RecordInfo& locations::NoteData::jsonRecord() {
    using T = locations::NoteData;
    // The qualified name is needed because this `NoteData` lives in the namespace `locations`,
    // unlike the nested one above.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.locations.NoteData",
        F(id), F(headerId), F(value), F(header));
    return info;
}

const j::RecordInfo& DistrictsPageData::jsonRecord() {
    using T = DistrictsPageData;
    // The member is `totalPage` here but `totalPages` in `LocationsPageData`. The macro passes on
    // each spelling, so making them alike would change a field name.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.locations.DistrictsPageData",
        F(page), F(totalPage), F(districts));
    return info;
}

const j::RecordInfo& NotificationsUnsubscribePushDataParams::jsonRecord() {
    using T = NotificationsUnsubscribePushDataParams;
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.model.notifications.NotificationsUnsubscribePushDataParams",
        F(locationId), F(deviceToken), F(deviceType), F(notificationType), F(application), F(notificationId));
    return info;
}

const j::RecordInfo& ProposalData::jsonRecord() {
    using T = ProposalData;
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.proposal.ProposalData",
        F(id), F(proposalNumber), F(createdDate), F(status), F(workOrderId));
    return info;
}

const j::RecordInfo& provider::ProviderData::ReviewsInfo::jsonRecord() {
    using T = provider::ProviderData::ReviewsInfo;
    // Nested types are written out in full in the alias, which then lets `F` form the member
    // pointers.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.provider.ProviderData.ReviewsInfo",
        F(averageRating), F(recentReviewDate), F(reviewsNumber));
    return info;
}

const j::RecordInfo& provider::ProviderData::jsonRecord() {
    using T = provider::ProviderData;
    // The record name places the type under `data.model.provider`, although its header is among
    // the public API headers; the literal does not follow the header's path.
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.provider.ProviderData",
        F(id), F(city), F(email), F(name), F(phone), F(reviewsInfo), F(state), F(zip));
    return info;
}

#undef F

}  // namespace qorsdk
