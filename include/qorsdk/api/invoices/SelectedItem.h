#pragma once
// One choice of a saved invoice filter's list.
#include <cstdint>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// For the sort, status, assignee and district lists `id` is a number given by position and
/// `value` the choice's text; for trades, providers and categories `id` is their id and `value`
/// their name.
struct SelectedItem {
    std::int32_t id = 0;
    std::string value{};
    bool isSelected = false;
    QORSDK_RECORD(SelectedItem)
};

}  // namespace qorsdk
