#pragma once
#include <array>

#include "qorsdk/core/ValueTraits.h"

namespace qorsdk {

/// How the value of an approval code is entered.
enum class ApprovalCodeType {
    TEXT,  // free text
    LIST,  // one of the code's options
};

inline const auto& enumNames(ApprovalCodeType) {
    static constexpr EnumName<ApprovalCodeType> names[] = {
        {ApprovalCodeType::TEXT, "TEXT"},
        {ApprovalCodeType::LIST, "LIST"},
    };
    return names;
}

/// Every entry in declaration order: `TEXT`, then `LIST`.
inline constexpr std::array<ApprovalCodeType, 2> values(ApprovalCodeType) noexcept {
    return {ApprovalCodeType::TEXT, ApprovalCodeType::LIST};
}

}  // namespace qorsdk
