#pragma once
// The alphabetic code of one currency, the answer of the currency-code request.
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// The key is "AlphabeticalCode"; an absent key and a JSON null both read as a null code.
struct CurrencyAlphabeticCodeRemote {
    std::optional<std::string> alphabeticalCode{};
    QORSDK_RECORD(CurrencyAlphabeticCodeRemote)
};

}  // namespace qorsdk::remote
