// The query classes of the audit tree with adapted columns: audit headers and check items.
#include "data/core/local/adapters/common/CommonAdapters.h"
#include "db/siteaudit/AuditCheckItemQueries.h"
#include "db/siteaudit/AuditInfoQueries.h"

namespace qorsdk {

// Audit headers --------------------------------------------------------------------------

AuditInfoQueries::AuditInfoQueries(QorSdkDatabase& database)
    : AuditInfoQueries(database, AuditInfoLocal::Adapter{sharedListStringAdapter()}) {}

// The one-argument constructor ends here too, with the shared string-list adapter filled in. The
// adapter is taken by value and moved into place, so a caller's own copy stays usable.
AuditInfoQueries::AuditInfoQueries(QorSdkDatabase& database, AuditInfoLocal::Adapter adapter)
    : SiteAuditTableQueries(database), adapter_(std::move(adapter)) {}

// Overload for the one header column whose stored form is a single text: the adapter turns that
// text back into the list.
void AuditInfoQueries::Read::operator()(std::vector<std::string>& emails, RowCursor& cursor) const {
    emails = adapter.emailsAdapter->decode(cursor.text());
}

void AuditInfoQueries::insert(const AuditInfoLocal& r) const {
    // Values bind by position, so their order must follow the placeholders of `kInsert`. Swapping
    // two neighbours of one type, such as two texts, would still compile and fill the wrong
    // columns.
    execute(kInsert, r.auditInfoId, r.serverId, r.userId, r.templateId, r.templateName, r.locationId, r.locationName,
            r.startDate, r.timeZone, r.endDate, r.isSendEmail, adapter_.emailsAdapter->encode(r.emails), r.city,
            r.state, r.zip, r.country, r.isDataChange, r.address, r.storeId);
}

// Check items ----------------------------------------------------------------------------

AuditCheckItemQueries::AuditCheckItemQueries(QorSdkDatabase& database)
    : AuditCheckItemQueries(database, AuditCheckItemLocal::Adapter{sharedListIntAdapter(), sharedPairStringIntAdapter(),
                                                                   sharedListIntAdapter()}) {}

AuditCheckItemQueries::AuditCheckItemQueries(QorSdkDatabase& database, AuditCheckItemLocal::Adapter adapter)
    : SiteAuditTableQueries(database), adapter_(std::move(adapter)) {}

// `range` is read with `text()`, not `optText()`, because the field is a plain list with no absent
// state; `insert` likewise encodes it unconditionally.
void AuditCheckItemQueries::Read::operator()(std::vector<std::int32_t>& range, RowCursor& cursor) const {
    range = adapter.rangeAdapter->decode(cursor.text());
}

void AuditCheckItemQueries::Read::operator()(std::optional<AuditCheckItemLocal::Quantity>& quantity,
                                             RowCursor& cursor) const {
    const auto text = cursor.optText();
    // A NULL column skips the decode and leaves `quantity` as it was passed in, so a fresh record
    // keeps it absent.
    if (text) quantity = adapter.quantityAdapter->decode(*text);
}

void AuditCheckItemQueries::Read::operator()(std::optional<std::vector<std::int32_t>>& existedWorkOrders,
                                             RowCursor& cursor) const {
    const auto text = cursor.optText();
    // Absent and empty differ: only a column that holds text reaches the adapter, whatever list
    // that text decodes to.
    if (text) existedWorkOrders = adapter.existedWorkOrdersAdapter->decode(*text);
}

void AuditCheckItemQueries::insert(const AuditCheckItemLocal& r) const {
    std::optional<std::string> quantity;
    // The adapter takes a value, not an optional, so an absent quantity skips it and `quantity` is
    // bound as NULL.
    if (r.quantity) quantity = adapter_.quantityAdapter->encode(*r.quantity);
    std::optional<std::string> existedWorkOrders;
    // An empty but present list is still encoded; only an absent one stays NULL.
    if (r.existedWorkOrders) existedWorkOrders = adapter_.existedWorkOrdersAdapter->encode(*r.existedWorkOrders);
    execute(kInsert, r.checkItemId, r.auditCheckListId, r.name, r.description, r.date, r.impact, r.isUnlisted,
            r.ratingSystem, r.passThreshold, r.score, adapter_.rangeAdapter->encode(r.range), r.sortOrder, quantity,
            r.quantityId, r.serverId, existedWorkOrders);
}

void AuditCheckItemQueries::updateQuantity(const std::optional<AuditCheckItemLocal::Quantity>& quantity,
                                           const std::string& checkItemId) const {
    std::optional<std::string> text;
    // Without a quantity, `text` stays empty and NULL is bound in its place, rather than the call
    // being skipped.
    if (quantity) text = adapter_.quantityAdapter->encode(*quantity);
    execute(kUpdateQuantity, text, checkItemId);
}

}  // namespace qorsdk
