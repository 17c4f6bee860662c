/*
 * Builds the path from a macro on the first call and returns the same string afterwards.
 */
#include "TestFixtures.h"

namespace qorsdk::test {

const std::string& fixturesDirectory() {
    static const std::string directory = QORSDK_FIXTURES_DIRECTORY;
    return directory;
}

}  // namespace qorsdk::test
