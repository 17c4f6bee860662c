#pragma once
#include <string>

namespace qorsdk::test {

/// The directory of the tests' stored answers and records (tests/fixtures of the source tree).
/// Only its definition knows the absolute path, so the other test units compile the same in
/// every checkout and a compiler cache can share them.
const std::string& fixturesDirectory();

}  // namespace qorsdk::test
