#pragma once
// One troubleshooting question of the service-request wizard, with the decision branches
// that lead from an answer to the next question. "Id" (a text) is the only required key;
// the answer settings (min, max, step, expected value, exclude) are texts the host reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

struct QoriIssueFieldRemote {
    /// One answer branch: the option's value, the next question and three overrides, all texts.
    struct Decision {
        std::optional<std::string> optionValue{};
        std::optional<std::string> nextQuestion{};
        std::optional<std::string> tradeOverride{};
        std::optional<std::string> categoryOverride{};
        std::optional<std::string> priorityOverride{};
        QORSDK_RECORD(Decision)
    };

    std::string id = "";
    std::optional<std::string> areaName{};
    std::optional<std::string> problemType{};
    std::optional<std::string> problem{};
    std::optional<std::string> item{};
    std::optional<std::string> forr{};  // "For"
    std::optional<std::string> header{};
    std::optional<std::string> errorText{};
    std::optional<std::string> exclude{};
    std::optional<std::string> min{};
    std::optional<std::string> max{};
    std::optional<std::string> step{};
    std::optional<std::string> helptip{};
    std::optional<std::string> expectedValue{};
    // Absent reads 0, a JSON null reads null; neither 0 nor null is written.
    std::optional<std::int32_t> type = 0;
    std::optional<std::int32_t> allow = 0;
    std::optional<std::vector<std::string>> options{};
    std::optional<bool> isRequired{};       // "Required"
    std::optional<bool> isDisableFilter{};  // "DisableFilter"
    std::optional<std::vector<Decision>> decisions{};
    std::optional<std::string> mediaUrl{};  // "LinkToMedia"
    QORSDK_RECORD(QoriIssueFieldRemote)
};

}  // namespace qorsdk::remote
