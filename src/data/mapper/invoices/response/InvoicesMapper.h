/*
 * Declares how a stored invoice becomes a public row and which component mappers stand ready for
 * the public details. `InvoicesMapper` does its whole assembly in `map` and hides its parts, while
 * `InvoiceDetailsMapper` leaves assembly to its caller and exposes its parts as constants. Both
 * take the location text from the same free function, so a row and the details word it alike. The
 * mappers are held by value and nothing changes after construction, so one instance can be used
 * for any number of invoices in any order.
 */
#pragma once
#include <string>

#include "data/mapper/invoices/response/InvoiceComponentMappers.h"
#include "data/model/invoices/InvoiceData.h"
#include "data/model/invoices/InvoiceLocationData.h"
#include "qorsdk/api/invoices/Invoice.h"
#include "qorsdk/api/invoices/InvoiceStatus.h"

namespace qorsdk {

/// The location text an invoice shows: store id, two blanks, short name, nothing trimmed.
std::string invoiceLocationText(const InvoiceLocationData& location);

/// The status a service text means, ignoring letter case; `UNKNOWN` for any other text.
InvoiceStatus invoiceStatusOf(const std::string& status);

/// Turns one invoice of a list page or a search answer into the public row.
class InvoicesMapper {
public:
    // Every mapper has a default, so `InvoicesMapper{}` is complete. The work order mapper is
    // spelled out because its constructor is explicit, and `= {}` would not compile for it.
    // Arguments are positional: to replace a late one, all those before it must be given too.
    explicit InvoicesMapper(InvoicesCheckInOutInfoMapper checkInOutInfoMapper = {},
                            InvoicesCurrencyMapper currencyMapper = {},
                            InvoicesTaxValidationInfoMapper taxValidationInfoMapper = {},
                            InvoicesAvailableActionsMapper availableActionsMapper = {},
                            InvoicesLaborInfoMapper laborInfoMapper = {},
                            InvoicesMaterialInfoMapper materialInfoMapper = {},
                            InvoicesTravelInfoMapper travelInfoMapper = {},
                            InvoicesOtherInfoMapper otherInfoMapper = {},
                            InvoicesFreightInfoMapper freightInfoMapper = {},
                            InvoicesWorkOrderMapper workOrderMapper = InvoicesWorkOrderMapper{},
                            InvoicesClientRatesInfoMapper clientRatesInfoMapper = {},
                            InvoicesTradeMapper tradeMapper = {},
                            InvoicesCategoryMapper categoryMapper = {});

    /// `canReturn`: whether the signed-in user may return invoices at all; only then does the
    /// row offer a fourth status action.
    Invoice map(const InvoiceData& invoice, bool canReturn) const;

private:
    // Used just when the invoice's work order carries a list of check-in/out records.
    InvoicesCheckInOutInfoMapper checkInOutInfoMapper_;
    InvoicesCurrencyMapper currencyMapper_;
    // Receives the invoice's dispute reason along with the validation data.
    InvoicesTaxValidationInfoMapper taxValidationInfoMapper_;
    // Gets the `canReturn` argument of `map` passed through unchanged.
    InvoicesAvailableActionsMapper availableActionsMapper_;
    // Reads the same labour record as `clientRatesInfoMapper_`, but for the lines and hours.
    InvoicesLaborInfoMapper laborInfoMapper_;
    InvoicesMaterialInfoMapper materialInfoMapper_;
    InvoicesTravelInfoMapper travelInfoMapper_;
    InvoicesOtherInfoMapper otherInfoMapper_;
    InvoicesFreightInfoMapper freightInfoMapper_;
    // Called for every invoice, since the work order is not optional there.
    InvoicesWorkOrderMapper workOrderMapper_;
    // May return nothing even when there is a labour record, so `map` calls it directly and
    // assigns its optional result.
    InvoicesClientRatesInfoMapper clientRatesInfoMapper_;
    InvoicesTradeMapper tradeMapper_;
    InvoicesCategoryMapper categoryMapper_;
};

/// Holds the component mappers that the details assembly uses to build the public invoice
/// details; of its own it gives the location text.
class InvoiceDetailsMapper {
public:
    // Takes the same kinds of mappers as the row mapper plus those for tax blocks, additional GL
    // codes and user actions. The order is not the same: here the client rates come before the
    // work order. Parameters and members share their names; in the initialisers the name outside
    // the brackets is the member, the one inside the parameter.
    explicit InvoiceDetailsMapper(InvoicesCheckInOutInfoMapper checkInOutInfoMapper = {},
                                  InvoicesCurrencyMapper currencyMapper = {},
                                  InvoicesTaxValidationInfoMapper taxValidationInfoMapper = {},
                                  InvoicesAvailableActionsMapper availableActionsMapper = {},
                                  InvoicesLaborInfoMapper laborInfoMapper = {},
                                  InvoicesMaterialInfoMapper materialInfoMapper = {},
                                  InvoicesTravelInfoMapper travelInfoMapper = {},
                                  InvoicesOtherInfoMapper otherInfoMapper = {},
                                  InvoicesFreightInfoMapper freightInfoMapper = {},
                                  InvoicesClientRatesInfoMapper clientRatesInfoMapper = {},
                                  InvoicesWorkOrderMapper workOrderMapper = InvoicesWorkOrderMapper{},
                                  InvoicesTaxInfoMapper taxInfoMapper = {},
                                  InvoicesAdditionalGlCodeMapper additionalGlCodeMapper = {},
                                  InvoicesUserActionMapper userActionMapper = {},
                                  InvoicesTradeMapper tradeMapper = {},
                                  InvoicesCategoryMapper categoryMapper = {})
        : checkInOutInfoMapper(checkInOutInfoMapper),
          currencyMapper(currencyMapper),
          taxValidationInfoMapper(taxValidationInfoMapper),
          availableActionsMapper(availableActionsMapper),
          laborInfoMapper(laborInfoMapper),
          materialInfoMapper(materialInfoMapper),
          travelInfoMapper(travelInfoMapper),
          otherInfoMapper(otherInfoMapper),
          freightInfoMapper(freightInfoMapper),
          clientRatesInfoMapper(clientRatesInfoMapper),
          workOrderMapper(workOrderMapper),
          taxInfoMapper(taxInfoMapper),
          additionalGlCodeMapper(additionalGlCodeMapper),
          userActionMapper(userActionMapper),
          tradeMapper(tradeMapper),
          categoryMapper(categoryMapper) {}

    // Goes through the shared function instead of joining the text again, so a change of format
    // reaches rows and details together.
    std::string mapLocation(const InvoiceLocationData& location) const { return invoiceLocationText(location); }

    // These members are public for the code that assembles the details, and `const` so that it
    // cannot exchange one. The price is that an `InvoiceDetailsMapper` can be copied but not
    // assigned to.
    const InvoicesCheckInOutInfoMapper checkInOutInfoMapper;
    const InvoicesCurrencyMapper currencyMapper;
    const InvoicesTaxValidationInfoMapper taxValidationInfoMapper;
    const InvoicesAvailableActionsMapper availableActionsMapper;
    const InvoicesLaborInfoMapper laborInfoMapper;
    const InvoicesMaterialInfoMapper materialInfoMapper;
    const InvoicesTravelInfoMapper travelInfoMapper;
    const InvoicesOtherInfoMapper otherInfoMapper;
    const InvoicesFreightInfoMapper freightInfoMapper;
    // Its result is itself an optional, so a caller must expect nothing back even for a present
    // labour record.
    const InvoicesClientRatesInfoMapper clientRatesInfoMapper;
    const InvoicesWorkOrderMapper workOrderMapper;
    // Needs the invoice's currency code next to each tax block, because the fallback name depends
    // on it.
    const InvoicesTaxInfoMapper taxInfoMapper;
    const InvoicesAdditionalGlCodeMapper additionalGlCodeMapper;
    // Separate from the user action mapper inside `workOrderMapper`: replacing this one does not
    // change how a work order's caller is mapped.
    const InvoicesUserActionMapper userActionMapper;
    const InvoicesTradeMapper tradeMapper;
    const InvoicesCategoryMapper categoryMapper;
};

}  // namespace qorsdk
