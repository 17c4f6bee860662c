#pragma once
// The tax validation of one invoice: whether its taxes are valid, and its sales and use tax
// entries with their shares by jurisdiction.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// Both keys read as null when absent or null; an empty list stays apart from an absent one.
struct InvoiceTaxValidationInfoRemote {
    /// One sales ("S") or use ("U") tax entry; only "Id" is required.
    struct SalesUseTaxRemote {
        /// One jurisdiction's share of the entry; every key optional.
        struct JurisTaxRemote {
            std::optional<std::string> name{};
            std::optional<std::string> type{};
            std::optional<float> rate{};
            std::optional<float> amount{};  // "TaxAmount"
            QORSDK_RECORD(JurisTaxRemote)
        };

        std::int32_t id = 0;
        std::optional<std::string> type{};          // "SalesUseTaxFlag", as sent (letter case kept)
        std::optional<std::string> description{};
        std::optional<float> taxableAmount{};       // "Amount"
        std::optional<float> totalAmount{};         // "TaxAmount"
        std::optional<std::vector<JurisTaxRemote>> jurisTaxes{};
        std::optional<std::string> taxCode{};
        QORSDK_RECORD(SalesUseTaxRemote)
    };

    std::optional<bool> isTaxValid{};
    std::optional<std::vector<SalesUseTaxRemote>> salesUseTaxes{};  // "SalesUseTaxTotalList"
    QORSDK_RECORD(InvoiceTaxValidationInfoRemote)
};

}  // namespace qorsdk::remote
