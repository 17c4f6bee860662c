/*
 * Composes one invoice record from twelve small mappers, each responsible for one nested part of
 * the wire row. The constructor takes the mappers by value and stores them, and `map` later passes
 * the nested parts through them. Since `map` is const and writes no member, the same object can
 * convert a whole page of rows, in any order.
 */
#pragma once
#include "data/core/remote/mapper/invoices/InvoiceCommonRemoteMappers.h"
#include "data/core/remote/models/invoices/InvoicesMainRemote.h"
#include "data/model/invoices/InvoiceData.h"

namespace qorsdk {

/// Turns one invoice row of a list page or of a search answer into an `InvoiceData`. Rows never
/// carry group taxes: every line group gets absent tax percent and tax amount.
class InvoiceRemoteMapper {
public:
    // Every argument has a default, so no argument is needed for normal use. Defaults can be left
    // out only from the right: replacing just `workOrderMapper` means passing the eleven before it
    // too.
    explicit InvoiceRemoteMapper(InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper = {},
                                 InvoicesCurrencyRemoteMapper currencyMapper = {},
                                 InvoicesLaborRemoteMapper laborMapper = {},
                                 InvoicesMaterialRemoteMapper materialMapper = {},
                                 InvoicesTravelRemoteMapper travelMapper = {},
                                 InvoicesOtherRemoteMapper otherMapper = {},
                                 InvoicesFreightRemoteMapper freightMapper = {},
                                 InvoicesAvailableActionsRemoteMapper availableActionsMapper = {},
                                 InvoicesCategoryRemoteMapper categoryMapper = {},
                                 InvoicesLocationRemoteMapper locationMapper = {},
                                 InvoicesTradeRemoteMapper tradeMapper = {},
                                 InvoicesWorkOrderRemoteMapper workOrderMapper = InvoicesWorkOrderRemoteMapper{});

    // Optional nested records stay absent, while missing plain texts, numbers and flags become "",
    // 0 and false.
    InvoiceData map(const remote::InvoicesMainRemote::InvoiceRemote& remote) const;

private:
    InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper_;
    InvoicesCurrencyRemoteMapper currencyMapper_;
    InvoicesLaborRemoteMapper laborMapper_;
    InvoicesMaterialRemoteMapper materialMapper_;
    InvoicesTravelRemoteMapper travelMapper_;
    InvoicesOtherRemoteMapper otherMapper_;
    InvoicesFreightRemoteMapper freightMapper_;
    InvoicesAvailableActionsRemoteMapper availableActionsMapper_;
    InvoicesCategoryRemoteMapper categoryMapper_;
    InvoicesLocationRemoteMapper locationMapper_;
    InvoicesTradeRemoteMapper tradeMapper_;
    InvoicesWorkOrderRemoteMapper workOrderMapper_;
};

}  // namespace qorsdk
