/*
 * Turns a remembered location into its JSON description and moves it to and from its table row. A
 * read walks the row's columns into a tuple, which the header's mappers turn into a result; a
 * write binds the same columns in the same order. The notes are the one member that needs an
 * adapter: decoded on the way in, encoded on the way out.
 */
#include "db/storelocations/StoreLocationLocal.h"

#include "data/core/local/adapters/storelocations/StoreLocationNoteAdapter.h"
#include "db/storelocations/StoreLocationLocalQueries.h"

namespace qorsdk {

const json::RecordInfo& StoreLocationLocal::jsonRecord() {
    using T = StoreLocationLocal;
    namespace j = json;
// The JSON name is the member's own spelling, so renaming a member also renames its JSON field.
#define F(member) j::plain(&T::member, #member)
    // Built on the first call and kept for the life of the program, which lets the function return
    // a reference.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.db.storelocations.StoreLocationLocal", F(featureKey), F(id), F(subscriberId), F(storeId),
        F(name), F(latitude), F(longitude), F(address1), F(address2), F(city), F(state), F(region), F(district), F(zip),
        F(country), F(phone), F(contact), F(openDate), F(closeDate), F(notes), F(distance));
#undef F
    return info;
}

StoreLocationLocalQueries::StoreLocationLocalQueries(QorSdkDatabase& database)
    : StoreLocationLocalQueries(database, StoreLocationLocal::Adapter{std::make_shared<StoreLocationNoteAdapter>()}) {}

StoreLocationLocalQueries::StoreLocationLocalQueries(QorSdkDatabase& database, StoreLocationLocal::Adapter adapter)
    : TableQueries(database), adapter_(std::move(adapter)) {}

StoreLocationLocalQueries::Columns StoreLocationLocalQueries::readColumns(const Row& row,
                                                                          const StoreLocationLocal::Adapter& adapter) {
    // The calls must follow the select list. The twelve texts from address1 to closeDate share one
    // type, so a swap in the list would compile and put values in the wrong members.
    RowCursor c(row);
    // Members of a braced list are evaluated in order, so the cursor walks the columns in turn.
    return Columns{c.text(), c.int32(), c.int32(), c.text(), c.text(),
                   c.real(), c.real(),  c.text(),  c.text(), c.text(),
                   c.text(), c.text(),  c.text(),  c.text(), c.text(),
                   c.text(), c.text(),  c.text(),  c.text(), adapter.notesAdapter->decode(c.text()),
                   c.real()};
}

void StoreLocationLocalQueries::insertStoreLocation(const StoreLocationLocal& r) const {
    // Bound by position: `notes` must stay between closeDate and distance, where the column list
    // has it.
    execute(kInsertStoreLocation, r.featureKey, r.id, r.subscriberId, r.storeId, r.name, r.latitude, r.longitude,
            r.address1, r.address2, r.city, r.state, r.region, r.district, r.zip, r.country, r.phone, r.contact,
            r.openDate, r.closeDate, adapter_.notesAdapter->encode(r.notes), r.distance);
}

}  // namespace qorsdk
