#pragma once
// Shared pieces of the invoice record tests: fixtures, serial-name prefixes, float helpers.
#include <bit>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace qorsdk::test {

inline const std::string kInvoiceParams = "com.velmora.qorsdk.data.core.remote.models.params.invoices.";
inline const std::string kInvoiceCommon = "com.velmora.qorsdk.data.core.remote.models.response.invoices.common.";
inline const std::string kInvoiceResponse = "com.velmora.qorsdk.data.core.remote.models.response.invoices.";

inline std::string invoiceFixture(const std::string& name) {
    std::ifstream in(std::string(QORSDK_TEST_FIXTURES) + "/invoices/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "missing fixture " << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// A quiet NaN with a payload of its own, to show that every NaN counts as one value.
inline float otherNaN() { return std::bit_cast<float>(std::uint32_t{0x7fc00123}); }

}  // namespace qorsdk::test
