// The column adapters write compact JSON and read it strictly: standard JSON only, no unknown
// keys, every key present, numbers in range.
#include "data/core/local/adapters/common/ListIntAdapter.h"
#include "data/core/local/adapters/common/ListStringAdapter.h"
#include "data/core/local/adapters/common/PairStringIntAdapter.h"
#include "data/core/local/adapters/profile/DashboardAdapter.h"
#include "data/core/local/adapters/profile/UserRoleAdapter.h"
#include "data/core/local/adapters/storelocations/StoreLocationNoteAdapter.h"
#include "qorsdk/json/Record.h"

namespace qorsdk {

namespace {
// Every adapter below goes through this one configuration, so a change here alters how all of
// these columns are written and also how rows already stored are read.
const json::Json& columnJson() { return json::defaultJson(); }
}  // namespace

// The list 3, 5 is stored as [3,5] and an empty list as [], so an empty list still has a text that
// decode can read.
std::string ListIntAdapter::encode(const std::vector<std::int32_t>& value) const { return columnJson().encode(value); }
std::vector<std::int32_t> ListIntAdapter::decode(std::string_view databaseValue) const {
    // The type argument fixes the shape that is accepted; it must stay the type encode takes, or
    // stored rows stop reading back.
    return columnJson().decode<std::vector<std::int32_t>>(databaseValue);
}

std::string ListStringAdapter::encode(const std::vector<std::string>& value) const { return columnJson().encode(value); }
std::vector<std::string> ListStringAdapter::decode(std::string_view databaseValue) const {
    // Bare text such as abc is not a JSON array, so it ends in the exception and not in a list of
    // one.
    return columnJson().decode<std::vector<std::string>>(databaseValue);
}

std::string PairStringIntAdapter::encode(const std::pair<std::string, std::int32_t>& value) const {
    // The pair of abc and 5 becomes {"first":"abc","second":5}.
    return columnJson().encode(value);
}
std::pair<std::string, std::int32_t> PairStringIntAdapter::decode(std::string_view databaseValue) const {
    return columnJson().decode<std::pair<std::string, std::int32_t>>(databaseValue);
}

// Same calls and same type as ListIntAdapter, so either adapter reads what the other wrote.
std::string UserRoleAdapter::encode(const std::vector<std::int32_t>& value) const { return columnJson().encode(value); }
std::vector<std::int32_t> UserRoleAdapter::decode(std::string_view databaseValue) const {
    return columnJson().decode<std::vector<std::int32_t>>(databaseValue);
}

std::string DashboardAdapter::encode(const std::vector<DashboardDataLocal>& value) const {
    // The keys come from the JSON description of DashboardDataLocal; renaming one there makes
    // dashboards already stored unreadable, since unknown and missing keys are refused.
    return columnJson().encode(value);
}
std::vector<DashboardDataLocal> DashboardAdapter::decode(std::string_view databaseValue) const {
    return columnJson().decode<std::vector<DashboardDataLocal>>(databaseValue);
}

std::string StoreLocationNoteAdapter::encode(const std::vector<StoreLocationNoteDataLocal>& value) const {
    return columnJson().encode(value);
}
std::vector<StoreLocationNoteDataLocal> StoreLocationNoteAdapter::decode(std::string_view databaseValue) const {
    return columnJson().decode<std::vector<StoreLocationNoteDataLocal>>(databaseValue);
}

}  // namespace qorsdk
