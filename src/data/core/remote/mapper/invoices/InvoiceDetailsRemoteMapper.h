#pragma once
#include "data/core/remote/mapper/invoices/InvoiceCommonRemoteMappers.h"
#include "data/core/remote/models/invoices/InvoiceDetailsRemote.h"
#include "data/core/remote/models/invoices/InvoiceLabelRemote.h"
#include "data/core/remote/models/invoices/InvoiceUserRemote.h"
#include "data/model/invoices/InvoiceDetailsData.h"
#include "data/model/invoices/InvoiceUserData.h"

namespace qorsdk {

/// The label as an (id, text) pair; a label without text has the empty text.
class InvoicesLabelRemoteMapper {
public:
    InvoiceIdName map(const remote::InvoiceLabelRemote& remote) const { return {remote.id, remote.name.value_or("")}; }
};

/// The user's id and name, both copied (absent stays absent).
class InvoicesUserRemoteMapper {
public:
    InvoiceUserData map(const remote::InvoiceUserRemote& remote) const { return {remote.userId, remote.name}; }
};

/// Turns the details answer of one invoice into an `InvoiceDetailsData`. The line groups get
/// the first tax block's percent and amount of their kind (absent without that block); the two
/// tax blocks become `taxDetails`. Holds stateless component mappers only.
class InvoiceDetailsRemoteMapper {
public:
    explicit InvoiceDetailsRemoteMapper(InvoicesLabelRemoteMapper labelMapper = {},
                                        InvoicesCurrencyRemoteMapper currencyMapper = {},
                                        InvoicesUserRemoteMapper userMapper = {},
                                        InvoicesUserActionRemoteMapper userActionMapper = {},
                                        InvoicesLaborRemoteMapper laborMapper = {},
                                        InvoicesMaterialRemoteMapper materialMapper = {},
                                        InvoicesTravelRemoteMapper travelMapper = {},
                                        InvoicesOtherRemoteMapper otherMapper = {},
                                        InvoicesFreightRemoteMapper freightMapper = {},
                                        InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper = {},
                                        InvoicesAvailableActionsRemoteMapper availableActionsMapper = {},
                                        InvoicesCategoryRemoteMapper categoryMapper = {},
                                        InvoicesLocationRemoteMapper locationMapper = {},
                                        InvoicesTradeRemoteMapper tradeMapper = {},
                                        InvoicesWorkOrderRemoteMapper workOrderMapper = InvoicesWorkOrderRemoteMapper{},
                                        InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeMapper = {});

    InvoiceDetailsData map(const remote::InvoiceDetailsRemote& remote) const;

private:
    InvoicesLabelRemoteMapper labelMapper_;
    InvoicesCurrencyRemoteMapper currencyMapper_;
    InvoicesUserRemoteMapper userMapper_;
    InvoicesUserActionRemoteMapper userActionMapper_;
    InvoicesLaborRemoteMapper laborMapper_;
    InvoicesMaterialRemoteMapper materialMapper_;
    InvoicesTravelRemoteMapper travelMapper_;
    InvoicesOtherRemoteMapper otherMapper_;
    InvoicesFreightRemoteMapper freightMapper_;
    InvoicesTaxValidationInfoRemoteMapper taxValidationInfoMapper_;
    InvoicesAvailableActionsRemoteMapper availableActionsMapper_;
    InvoicesCategoryRemoteMapper categoryMapper_;
    InvoicesLocationRemoteMapper locationMapper_;
    InvoicesTradeRemoteMapper tradeMapper_;
    InvoicesWorkOrderRemoteMapper workOrderMapper_;
    InvoicesAdditionalGlCodeRemoteMapper additionalGlCodeMapper_;
};

}  // namespace qorsdk
