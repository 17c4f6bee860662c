#pragma once
// The statement lists of the migration steps, split over two translation units.
#include <string>
#include <vector>

namespace qorsdk::schema {

std::vector<std::string> migrationSteps1To20(int step);
std::vector<std::string> migrationSteps21To48(int step);

}  // namespace qorsdk::schema
