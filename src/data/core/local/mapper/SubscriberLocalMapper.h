#pragma once
// Copies a subscriber between its data record and its stored row, field for field.
#include "data/model/account/SubscriberData.h"
#include "db/SubscriberLocal.h"

namespace qorsdk {

class SubscriberLocalMapper {
public:
    SubscriberLocal map(const SubscriberData& data) const {
        return {data.id, data.name, data.description, data.isCurrent};
    }
    SubscriberData map(const SubscriberLocal& row) const { return {row.id, row.name, row.description, row.isCurrent}; }
};

}  // namespace qorsdk
