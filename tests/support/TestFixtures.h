#pragma once
#include <string>

namespace qorsdk::test {

/// The directory of the tests' stored answers and records (tests/fixtures of the source tree).
/// Only its definition knows the absolute path: the precompiled header and the support code do
/// not depend on where the checkout lies.
const std::string& fixturesDirectory();

}  // namespace qorsdk::test
