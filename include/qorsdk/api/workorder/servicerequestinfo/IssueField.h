#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "qorsdk/json/Record.h"

namespace qorsdk::servicerequestinfo {

/// One question of the troubleshooting of an issue. The library does not walk the questions:
/// which one to show and what an answer overrides is up to the caller. The answer bounds
/// (`min`, `max`, `step`) are the service's texts, not numbers.
struct IssueField {
    /// One answer branch: the answer it stands for, the question that follows and what the
    /// answer sets.
    struct Decision {
        std::string optionValue{};
        std::string nextQuestion{};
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
    std::string forValue{};
    std::string header{};  // the question's heading
    std::string errorText{};
    std::string exclude{};
    std::string min{};
    std::string max{};
    std::string step{};
    std::string helptip{};
    std::string expectedValue{};
    std::int32_t type = 0;  // question type code
    std::int32_t allow = 0;
    std::vector<std::string> options{};  // answer options in the service's order
    bool isRequired = false;
    bool isDisableFilter = false;
    std::vector<Decision> decisions{};
    std::string mediaUrl{};
    QORSDK_RECORD(IssueField)
};

}  // namespace qorsdk::servicerequestinfo
