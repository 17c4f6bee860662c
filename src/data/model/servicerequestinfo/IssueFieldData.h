#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk {

/// One question of the interactive troubleshooting of an issue. The answer bounds (min, max,
/// step) and the expected value are the service's texts, unparsed.
struct IssueFieldData {
    /// Where one answer leads: the next question and what the answer overrides.
    struct Decision {
        std::string optionValue{};  // the answer this branch is for
        std::string nextQuestion{};  // id of the question that follows
        std::string tradeOverride{};
        std::string categoryOverride{};
        std::string priorityOverride{};
        QORSDK_RECORD(Decision)
    };

    std::string id{};
    std::string areaName{};
    std::string problemType{};
    std::string problem{};
    std::string item{};
    std::string forValue{};  // what the question is for
    std::string header{};    // the question's text
    std::string errorText{};
    std::string exclude{};  // the exclusion rule as the service gives it
    std::string min{};
    std::string max{};
    std::string step{};
    std::string helptip{};
    std::string expectedValue{};
    std::int32_t type = 0;   // question type code
    std::int32_t allow = 0;  // allowed-answer code
    std::vector<std::string> options{};
    bool isRequired = false;
    bool isDisableFilter = false;
    std::vector<Decision> decisions{};
    std::string mediaUrl{};
    QORSDK_RECORD(IssueFieldData)
};

}  // namespace qorsdk
