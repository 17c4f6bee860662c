#pragma once
// Fixtures of the site-audit answers and a check for list answers that must fail as a whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qorsdk/json/JsonException.h"
#include "qorsdk/json/Record.h"
#include "workorder-models/ReadCases.h"

namespace qorsdk::test {

inline const std::string kSiteAuditPackage = "com.velmora.qorsdk.data.core.remote.models.response.siteaudit.";

/// A fixture text of tests/fixtures/siteaudit (read beside the work-order fixtures' folder).
inline std::string siteAuditFixture(const std::string& name) { return readFixture("../siteaudit/" + name); }

/// Reading `json` as a list of T fails with `expected`: no partial list comes out.
template <class T>
void expectListMissing(const std::string& json, const MissingKeys& expected) {
    SCOPED_TRACE(json);
    try {
        json::httpClientJson().decode<std::vector<T>>(json);
        ADD_FAILURE() << "accepted";
    } catch (const json::MissingFieldException& e) {
        EXPECT_EQ(e.missingFields(), expected.keys);
        EXPECT_EQ(e.serialName(), expected.serialName);
        EXPECT_EQ(e.path(), expected.path);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "other failure: " << e.what();
    }
}

}  // namespace qorsdk::test
