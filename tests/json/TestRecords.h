#pragma once
// Small records that exercise every field case and value kind of the field tables.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::test {

enum class Level { Low, High };
inline const auto& enumNames(Level) {
    static constexpr EnumName<Level> names[] = {{Level::Low, "Low", "LOW"}, {Level::High, "High"}};
    return names;
}

/// A cut-down work order: one required key, optional scalars and blocks.
struct OrderRemote {
    struct Nte {
        std::optional<std::int32_t> currencyId{};
        std::optional<float> price{};
        QORSDK_RECORD(Nte)
    };
    std::optional<std::string> assignee{};
    std::int32_t id = 0;
    std::optional<Nte> nte{};
    std::optional<std::string> workOrderNumber{};
    std::optional<bool> isInvoiced{};
    QORSDK_RECORD(OrderRemote)
};

/// One field of each case, plus the other value kinds.
struct CasesRemote {
    std::string req{};
    std::int32_t count = 7;
    std::optional<std::string> plainNullable{};
    std::optional<std::string> nullDefault{};
    std::optional<std::int32_t> rank = 5;
    std::vector<std::string> tags{};
    std::vector<std::optional<std::int64_t>> longs{};
    std::map<std::string, double> ratios{};
    std::map<std::int32_t, std::string> names{};
    std::optional<Level> level{};
    bool flag = false;
    QORSDK_RECORD(CasesRemote)
};

/// Server-style record with alternative keys.
struct AltRemote {
    std::string code{};
    std::string message{};
    QORSDK_RECORD(AltRemote)
};

/// A data record without JSON form: equality, hash and text form only.
struct PlainData {
    std::vector<std::uint8_t> bytes{};
    std::shared_ptr<const AltRemote> source{};  // compared by address
    QORSDK_RECORD(PlainData)
};

}  // namespace qorsdk::test
