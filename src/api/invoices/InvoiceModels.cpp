#include "qorsdk/api/invoices/InvoiceCurrency.h"

namespace qorsdk {

namespace j = json;
#define F(member) j::plain(&T::member, #member)

const j::RecordInfo& InvoiceCurrency::jsonRecord() {
    using T = InvoiceCurrency;
    static const auto info = j::record<T>("com.velmora.qorsdk.api.features.invoice.model.resposne.InvoiceCurrency",
                                          F(alphabeticalCode), F(decimalPlaces));
    return info;
}

}  // namespace qorsdk
