/*
 * Supplies the field table of the saved invoice filter, built on first use and naming each field
 * after its C++ member, so renaming a member renames the recorded field.
 */
#include "data/model/invoices/InvoiceFilterData.h"

namespace qorsdk {

const json::RecordInfo& InvoiceFilterData::jsonRecord() {
    using T = InvoiceFilterData;
    namespace j = json;
#define F(member) j::plain(&T::member, #member)
    static const auto info = j::record<T>("com.velmora.qorsdk.data.model.invoices.InvoiceFilterData",
        F(id), F(isDefault), F(name), F(monthsAgo), F(minAmount), F(maxAmount), F(sortBy), F(statuses),
        F(assignedTo), F(districts), F(trades), F(providers), F(categories));
#undef F
    return info;
}

}  // namespace qorsdk
