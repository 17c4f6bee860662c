#pragma once
// The changes that the site-audit crash child makes on its check items, one after another, and
// that the crash test replays to know what each check item must hold.
//
// A run starts at a step number `first`. Its change n is made on item n % items and carries
// step first + n: the items take in turn a rating (the step's number), a quantity (kg, the
// step's number) and the removal of the quantity, each stamped with the date "step <number>".
// Every change thus alters the item, and its date tells which change was the item's last.
#include <cstdint>
#include <optional>
#include <string>

namespace qorsdk::test::crash {

enum class ChangeKind { Rating, Quantity, NoQuantity };

struct CheckItemChange {
    std::size_t item;
    ChangeKind kind;
    std::int32_t step;
};

inline CheckItemChange checkItemChange(std::int32_t first, std::int32_t n, std::size_t items) {
    const auto round = static_cast<std::size_t>(n) / items;
    return {static_cast<std::size_t>(n) % items, static_cast<ChangeKind>(round % 3), first + n};
}

inline const std::string kQuantityUnit = "kg";

inline std::string dateOfStep(std::int32_t step) { return "step " + std::to_string(step); }

/// The step whose date `date` is; none for a date of no step.
inline std::optional<std::int32_t> stepOfDate(const std::string& date) {
    const std::string prefix = "step ";
    if (!date.starts_with(prefix)) return std::nullopt;
    try {
        return std::stoi(date.substr(prefix.size()));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace qorsdk::test::crash
