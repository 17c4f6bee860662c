#pragma once
// The demo service's canned answers: the files of demo/fixtures, built into the program.
#include <map>
#include <string_view>

namespace qorsdk::demo {

/// Each fixture's text by its file name ("profile.json").
const std::map<std::string_view, std::string_view>& demoFixtures();

}  // namespace qorsdk::demo
