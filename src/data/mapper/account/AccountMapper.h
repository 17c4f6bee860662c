/*
 * Turns an account record into the domain account by copying its id and universal flag.
 */
#pragma once
#include "data/model/account/AccountData.h"
#include "domain/model/account/Account.h"

namespace qorsdk {

class AccountMapper {
public:
    Account map(const AccountData& data) const { return Account{.accountId = data.accountId, .isUniversal = data.isUniversal}; }
};

}  // namespace qorsdk
