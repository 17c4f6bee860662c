#pragma once
// The small mappers from the nested invoice wire records to their data records. A value the
// service left out becomes "", 0, false or [] where the data field is always present, and stays
// absent where the data field is optional; nothing is trimmed, checked or reordered.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "data/core/remote/models/invoices/InvoiceAdditionalGlCodeRemote.h"
#include "data/core/remote/models/invoices/InvoiceAvailableActionsRemote.h"
#include "data/core/remote/models/invoices/InvoiceCategoryRemote.h"
#include "data/core/remote/models/invoices/InvoiceCurrencyRemote.h"
#include "data/core/remote/models/invoices/InvoiceFreightsRemote.h"
#include "data/core/remote/models/invoices/InvoiceLaborsRemote.h"
#include "data/core/remote/models/invoices/InvoiceLocationRemote.h"
#include "data/core/remote/models/invoices/InvoiceMaterialsRemote.h"
#include "data/core/remote/models/invoices/InvoiceOthersRemote.h"
#include "data/core/remote/models/invoices/InvoiceTaxValidationInfoRemote.h"
#include "data/core/remote/models/invoices/InvoiceTradeRemote.h"
#include "data/core/remote/models/invoices/InvoiceTravelsRemote.h"
#include "data/core/remote/models/invoices/InvoiceUserActionRemote.h"
#include "data/core/remote/models/invoices/InvoiceWorkOrderRemote.h"
#include "data/model/invoices/InvoiceAdditionalGlCodeData.h"
#include "data/model/invoices/InvoiceAvailableActionsData.h"
#include "data/model/invoices/InvoiceCurrencyData.h"
#include "data/model/invoices/InvoiceFreightData.h"
#include "data/model/invoices/InvoiceLaborsData.h"
#include "data/model/invoices/InvoiceLocationData.h"
#include "data/model/invoices/InvoiceMaterialsData.h"
#include "data/model/invoices/InvoiceOthersData.h"
#include "data/model/invoices/InvoiceTaxValidationInfoData.h"
#include "data/model/invoices/InvoiceTravelsData.h"
#include "data/model/invoices/InvoiceUserActionData.h"
#include "data/model/invoices/InvoiceWorkOrderData.h"

namespace qorsdk {

/// An (id, name) pair as trades, categories and labels travel in the data records.
using InvoiceIdName = std::pair<std::int32_t, std::string>;

class InvoicesAdditionalGlCodeRemoteMapper {
public:
    InvoiceAdditionalGlCodeData map(const remote::InvoiceAdditionalGlCodeRemote& remote) const;
};

class InvoicesAvailableActionsRemoteMapper {
public:
    InvoiceAvailableActionsData map(const remote::InvoiceAvailableActionsRemote& remote) const;
};

class InvoicesCategoryRemoteMapper {
public:
    InvoiceIdName map(const remote::InvoiceCategoryRemote& remote) const;
};

class InvoicesTradeRemoteMapper {
public:
    InvoiceIdName map(const remote::InvoiceTradeRemote& remote) const;
};

class InvoicesCurrencyRemoteMapper {
public:
    InvoiceCurrencyData map(const remote::InvoiceCurrencyRemote& remote) const;
};

class InvoicesLocationRemoteMapper {
public:
    InvoiceLocationData map(const remote::InvoiceLocationRemote& remote) const;
};

class InvoicesUserActionRemoteMapper {
public:
    InvoiceUserActionData map(const remote::InvoiceUserActionRemote& remote) const;
};

/// The work order of an invoice; its check-in/out records stay absent when the service sent
/// none, and an empty array stays an empty list.
class InvoicesWorkOrderRemoteMapper {
public:
    explicit InvoicesWorkOrderRemoteMapper(InvoicesUserActionRemoteMapper userActionMapper = {})
        : userActionMapper_(userActionMapper) {}
    InvoiceWorkOrderData map(const remote::InvoiceWorkOrderRemote& remote) const;

private:
    InvoicesUserActionRemoteMapper userActionMapper_;
};

class InvoicesTaxValidationInfoRemoteMapper {
public:
    InvoiceTaxValidationInfoData map(const remote::InvoiceTaxValidationInfoRemote& remote) const;
};

// The five line groups. Each takes the group's tax percent and tax amount as given (absent on
// list and search rows) and the group's GL code from its approval code group.

class InvoicesLaborRemoteMapper {
public:
    InvoiceLaborsData map(const remote::InvoiceLaborsRemote& remote, std::optional<float> taxPercent,
                          std::optional<float> taxAmount) const;
};

class InvoicesMaterialRemoteMapper {
public:
    InvoiceMaterialsData map(const remote::InvoiceMaterialsRemote& remote, std::optional<float> taxPercent,
                             std::optional<float> taxAmount) const;
};

class InvoicesTravelRemoteMapper {
public:
    InvoiceTravelsData map(const remote::InvoiceTravelsRemote& remote, std::optional<float> taxPercent,
                           std::optional<float> taxAmount) const;
};

/// Other charges: the service flags them "IsUnitPriceDiscrepancy", which becomes `isMismatched`.
class InvoicesOtherRemoteMapper {
public:
    InvoiceOthersData map(const remote::InvoiceOthersRemote& remote, std::optional<float> taxPercent,
                          std::optional<float> taxAmount) const;
};

class InvoicesFreightRemoteMapper {
public:
    InvoiceFreightData map(const remote::InvoiceFreightsRemote& remote, std::optional<float> taxPercent,
                           std::optional<float> taxAmount) const;
};

}  // namespace qorsdk
