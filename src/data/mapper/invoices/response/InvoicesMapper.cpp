/*
 * Assembles the public invoice row from one stored invoice by handing each nested part to its
 * component mapper and copying the plain fields. Parts that may be absent mostly go through
 * `mapPresent`, so an absent part stays absent in the row instead of turning into an empty one.
 * The labour record is read twice, once for the agreed rates and once for the labour lines. The
 * mismatch reasons sit on the invoice itself, so they are passed along to the mappers that need
 * them.
 */
#include "data/mapper/invoices/response/InvoicesMapper.h"

namespace qorsdk {

// Store "12" with short name "Main" gives "12  Main". The blanks stay even when one of the parts
// is empty.
std::string invoiceLocationText(const InvoiceLocationData& location) {
    return location.storeId + "  " + location.shortName;
}

InvoiceStatus invoiceStatusOf(const std::string& status) { return findInvoicesStatus(status); }

// The initialisers follow the order in which the members are declared, which is the order C++ runs
// them in.
InvoicesMapper::InvoicesMapper(InvoicesCheckInOutInfoMapper checkInOutInfoMapper, InvoicesCurrencyMapper currencyMapper,
                               InvoicesTaxValidationInfoMapper taxValidationInfoMapper,
                               InvoicesAvailableActionsMapper availableActionsMapper,
                               InvoicesLaborInfoMapper laborInfoMapper, InvoicesMaterialInfoMapper materialInfoMapper,
                               InvoicesTravelInfoMapper travelInfoMapper, InvoicesOtherInfoMapper otherInfoMapper,
                               InvoicesFreightInfoMapper freightInfoMapper, InvoicesWorkOrderMapper workOrderMapper,
                               InvoicesClientRatesInfoMapper clientRatesInfoMapper, InvoicesTradeMapper tradeMapper,
                               InvoicesCategoryMapper categoryMapper)
    : checkInOutInfoMapper_(checkInOutInfoMapper),
      currencyMapper_(currencyMapper),
      taxValidationInfoMapper_(taxValidationInfoMapper),
      availableActionsMapper_(availableActionsMapper),
      laborInfoMapper_(laborInfoMapper),
      materialInfoMapper_(materialInfoMapper),
      travelInfoMapper_(travelInfoMapper),
      otherInfoMapper_(otherInfoMapper),
      freightInfoMapper_(freightInfoMapper),
      workOrderMapper_(workOrderMapper),
      clientRatesInfoMapper_(clientRatesInfoMapper),
      tradeMapper_(tradeMapper),
      categoryMapper_(categoryMapper) {}

namespace {

/// The mapped value of an optional member; absent when it is absent.
template <class Data, class Mapper>
auto mapPresent(const std::optional<Data>& value, const Mapper& mapper) -> std::optional<decltype(mapper.map(*value))> {
    // Checked before the mapper is called, since the mappers take a plain value and not an
    // optional.
    if (!value) return std::nullopt;
    return mapper.map(*value);
}

}  // namespace

// The row starts with its defaults, and the optional blocks below overwrite them just when the
// invoice has the data.
Invoice InvoicesMapper::map(const InvoiceData& invoice, bool canReturn) const {
    Invoice row;
    row.id = invoice.id;
    row.number = invoice.number;
    row.glCode = invoice.glCode;
    row.status = invoiceStatusOf(invoice.status);
    row.createdDate = invoice.createdDate;
    row.trade = mapPresent(invoice.trade, tradeMapper_);
    row.category = mapPresent(invoice.category, categoryMapper_);
    row.providerName = invoice.providerName;
    row.workOrder = workOrderMapper_.map(invoice.workOrder);
    row.totalAmount = invoice.totalAmount;
    row.currency = mapPresent(invoice.currency, currencyMapper_);
    // A missing location becomes an empty text, not an absent value.
    row.location = invoice.location ? invoiceLocationText(*invoice.location) : std::string();
    row.availableStatusActions = availableActionsMapper_.map(invoice.availableActions, canReturn);
    row.isAnyMismatch = invoice.isAnyMismatch;
    // Presence decides, not content: a list that is present but empty still gives an info with
    // total time 0 and the invoice's mismatch flag.
    if (const auto& hours = invoice.workOrder.checkInOutHours) {
        row.checkInOutInfo = checkInOutInfoMapper_.map(*hours, invoice.isTimeMismatch, invoice.timeMismatchReason);
    }
    // Not done with `mapPresent`, because this mapper already returns an optional and the result
    // would be nested. The rates are thus absent in two cases: no labour record, or no line with
    // an agreed rate.
    if (invoice.labors) row.clientRatesInfo = clientRatesInfoMapper_.map(*invoice.labors);
    // The invoice's dispute reason serves as the mismatch reason of the tax validation.
    if (invoice.taxValidationInfo) {
        row.taxValidationInfo = taxValidationInfoMapper_.map(*invoice.taxValidationInfo, invoice.disputeReason);
    }
    // The container is always set, even if all five groups in it are absent. The groups are placed
    // by position, so their order must match `InvoiceLineItems`.
    row.lineItems = InvoiceLineItems{mapPresent(invoice.labors, laborInfoMapper_),
                                     mapPresent(invoice.materials, materialInfoMapper_),
                                     mapPresent(invoice.travels, travelInfoMapper_),
                                     mapPresent(invoice.others, otherInfoMapper_),
                                     mapPresent(invoice.freight, freightInfoMapper_)};
    return row;
}

}  // namespace qorsdk
