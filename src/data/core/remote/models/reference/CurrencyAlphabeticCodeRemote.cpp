// Field table of the currency code.
#include "data/core/remote/models/reference/CurrencyAlphabeticCodeRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& CurrencyAlphabeticCodeRemote::jsonRecord() {
    using T = CurrencyAlphabeticCodeRemote;
    // With no required key, an empty object still reads as a record, so callers must test
    // alphabeticalCode before they use it.
    static const auto info =
        j::record<T>("com.velmora.qorsdk.data.core.remote.models.response.workorder.CurrencyAlphabeticCodeRemote",
                     j::nullableDefaultNull(&T::alphabeticalCode, "alphabeticalCode", "AlphabeticalCode"));
    return info;
}

}  // namespace qorsdk::remote
