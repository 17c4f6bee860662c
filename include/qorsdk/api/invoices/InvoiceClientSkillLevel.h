#pragma once
// The technician skill level of a labour line and of an agreed labour rate.
#include <cstdint>
#include <optional>
#include <string_view>

#include "qorsdk/api/invoices/InvoiceEnumBase.h"

namespace qorsdk {

class InvoiceClientSkillLevel : public detail::InvoiceEnumBase<InvoiceClientSkillLevel> {
public:
    enum Entry : std::uint8_t { SUPERVISOR, TECHNICIAN, HELPER, UNKNOWN };
    static constexpr std::string_view kNames[] = {"SUPERVISOR", "TECHNICIAN", "HELPER", "UNKNOWN"};

    constexpr InvoiceClientSkillLevel(Entry entry = SUPERVISOR) noexcept : InvoiceEnumBase(entry) {}

    /// The service's skill-level id; -10 for `UNKNOWN`.
    constexpr std::int32_t value() const noexcept { return kValues[ordinal()]; }

private:
    static constexpr std::int32_t kValues[] = {1, 2, 3, -10};
};

/// The skill level whose id is `value`; `UNKNOWN` when none is, or the value is absent.
InvoiceClientSkillLevel findInvoiceClientSkillLevel(std::optional<std::int32_t> value) noexcept;

}  // namespace qorsdk
