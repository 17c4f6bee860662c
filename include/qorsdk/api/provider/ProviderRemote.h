#pragma once
// The details of one service provider as the service sends them
// ("/v3/odata/detailedProviders/Service.Get(providerId=<id>)"). The host may build, copy,
// compare and print these records and read or write them with their `serializer()` under
// qorsdk::json::httpClientJson().
#include <cstdint>
#include <optional>
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "Id" is required; every other member is optional and null when absent.
struct ProviderRemote {
    /// The summary of a provider's reviews; an empty object is a valid summary.
    struct ReviewsInfo {
        std::optional<float> averageRating{};          // hashed by its bit pattern
        std::optional<std::string> recentReviewDate{};  // the service's date text, unparsed
        std::optional<std::int32_t> reviewsNumber{};
        QORSDK_RECORD(ReviewsInfo)
        /// The one field table that reads, writes, compares, hashes and prints this record.
        static const json::RecordInfo& serializer() { return jsonRecord(); }
    };

    std::int32_t id = 0;
    std::optional<std::string> city{};
    std::optional<std::string> email{};
    std::optional<std::string> name{};
    std::optional<std::string> phone{};
    std::optional<ReviewsInfo> reviewsInfo{};
    std::optional<std::string> state{};
    std::optional<std::string> zip{};
    QORSDK_RECORD(ProviderRemote)
    /// The one field table that reads, writes, compares, hashes and prints this record.
    static const json::RecordInfo& serializer() { return jsonRecord(); }
};

}  // namespace qorsdk::remote
