#pragma once
// The mappers from the nested invoice data records to the public parts of an invoice row and of
// the invoice details. Server codes become enumeration entries (`UNKNOWN` when no entry carries
// the code); totals are 32-bit float sums from 0 in row order.
#include <optional>
#include <string>
#include <vector>

#include "data/model/invoices/InvoiceAdditionalGlCodeData.h"
#include "data/model/invoices/InvoiceAvailableActionsData.h"
#include "data/model/invoices/InvoiceCurrencyData.h"
#include "data/model/invoices/InvoiceDetailsData.h"
#include "data/model/invoices/InvoiceFreightData.h"
#include "data/model/invoices/InvoiceLaborsData.h"
#include "data/model/invoices/InvoiceMaterialsData.h"
#include "data/model/invoices/InvoiceOthersData.h"
#include "data/model/invoices/InvoiceTaxValidationInfoData.h"
#include "data/model/invoices/InvoiceTravelsData.h"
#include "data/model/invoices/InvoiceUserActionData.h"
#include "data/model/invoices/InvoiceWorkOrderData.h"
#include "qorsdk/api/invoices/InvoiceAdditionalGlCode.h"
#include "qorsdk/api/invoices/InvoiceAvailableStatusAction.h"
#include "qorsdk/api/invoices/InvoiceCategory.h"
#include "qorsdk/api/invoices/InvoiceCheckInOutInfo.h"
#include "qorsdk/api/invoices/InvoiceClientRatesInfo.h"
#include "qorsdk/api/invoices/InvoiceCurrency.h"
#include "qorsdk/api/invoices/InvoiceFreightInfo.h"
#include "qorsdk/api/invoices/InvoiceLaborInfo.h"
#include "qorsdk/api/invoices/InvoiceMaterialInfo.h"
#include "qorsdk/api/invoices/InvoiceOtherInfo.h"
#include "qorsdk/api/invoices/InvoiceTaxInfo.h"
#include "qorsdk/api/invoices/InvoiceTaxValidationInfo.h"
#include "qorsdk/api/invoices/InvoiceTrade.h"
#include "qorsdk/api/invoices/InvoiceTravelInfo.h"
#include "qorsdk/api/invoices/InvoiceUserAction.h"
#include "qorsdk/api/invoices/InvoiceWorkOrder.h"

namespace qorsdk {

/// The status actions an invoice offers, always in the order on hold, approve, reject, and
/// return only when the user may return invoices at all. An action the user may not take is
/// listed as unavailable, not left out.
class InvoicesAvailableActionsMapper {
public:
    std::vector<InvoiceAvailableStatusAction> map(const InvoiceAvailableActionsData& actions, bool canReturn) const;
};

/// The check-in/out records with the invoice's time-mismatch flag and reason; the total time is
/// the sum of the records' total times, not of their hours.
class InvoicesCheckInOutInfoMapper {
public:
    InvoiceCheckInOutInfo map(const std::vector<InvoiceWorkOrderData::CheckInOutHours>& rows, bool isMismatched,
                              const std::string& mismatchReason) const;
};

/// The agreed labour rates per skill level, absent when no labour line has an agreed rate.
/// Lines are grouped by skill-level code (an absent code is a group of its own) in the order the
/// codes first occur; a line without agreed rate shows rate 0.
class InvoicesClientRatesInfoMapper {
public:
    std::optional<InvoiceClientRatesInfo> map(const InvoiceLaborsData& labors) const;
};

/// The labour group; mismatched when at least one line is (the group's own rate-discrepancy
/// flag feeds the agreed-rate comparison instead).
class InvoicesLaborInfoMapper {
public:
    InvoiceLaborInfo map(const InvoiceLaborsData& labors) const;
};

class InvoicesMaterialInfoMapper {
public:
    InvoiceMaterialInfo map(const InvoiceMaterialsData& materials) const;
};

class InvoicesTravelInfoMapper {
public:
    InvoiceTravelInfo map(const InvoiceTravelsData& travels) const;
};

class InvoicesOtherInfoMapper {
public:
    InvoiceOtherInfo map(const InvoiceOthersData& others) const;
};

class InvoicesFreightInfoMapper {
public:
    InvoiceFreightInfo map(const InvoiceFreightData& freight) const;
};

/// One tax block of the details. A block without name is "GST" on an invoice whose currency
/// code is exactly "CAD"; missing amounts read 0.
class InvoicesTaxInfoMapper {
public:
    InvoiceTaxInfo map(const InvoiceDetailsData::TaxInfoData& taxInfo,
                       const std::optional<std::string>& currencyCode) const;
};

/// The tax validation: sales and use tax totals over the entries flagged "S" and "U" in any
/// letter case; an entry of another type is listed but counted in neither.
class InvoicesTaxValidationInfoMapper {
public:
    InvoiceTaxValidationInfo map(const InvoiceTaxValidationInfoData& info, const std::string& mismatchReason) const;
};

class InvoicesUserActionMapper {
public:
    InvoiceUserAction map(const InvoiceUserActionData& action) const;
};

/// The public work order; its check-in/out records go through `InvoicesCheckInOutInfoMapper`.
class InvoicesWorkOrderMapper {
public:
    explicit InvoicesWorkOrderMapper(InvoicesUserActionMapper userActionMapper = {})
        : userActionMapper_(userActionMapper) {}
    InvoiceWorkOrder map(const InvoiceWorkOrderData& workOrder) const;

private:
    InvoicesUserActionMapper userActionMapper_;
};

// One-to-one copies.

class InvoicesCurrencyMapper {
public:
    InvoiceCurrency map(const InvoiceCurrencyData& currency) const {
        return {currency.alphabeticalCode, currency.decimalPlaces};
    }
};

class InvoicesTradeMapper {
public:
    InvoiceTrade map(const std::pair<std::int32_t, std::string>& trade) const { return {trade.first, trade.second}; }
};

class InvoicesCategoryMapper {
public:
    InvoiceCategory map(const std::pair<std::int32_t, std::string>& category) const {
        return {category.first, category.second};
    }
};

class InvoicesAdditionalGlCodeMapper {
public:
    InvoiceAdditionalGlCode map(const InvoiceAdditionalGlCodeData& code) const {
        return {code.id, code.name, code.value};
    }
};

}  // namespace qorsdk
