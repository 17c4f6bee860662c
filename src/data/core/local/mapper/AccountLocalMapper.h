#pragma once
// The account and its row: `accountId` is `id`, `isUniversal` is `isUniversalUser`.
#include "data/model/account/AccountData.h"
#include "db/user/AccountLocal.h"

namespace qorsdk {

class AccountLocalMapper {
public:
    AccountLocal mapDataToLocal(const AccountData& data) const;
    AccountData mapLocalToData(const AccountLocal& row) const;
};

}  // namespace qorsdk
