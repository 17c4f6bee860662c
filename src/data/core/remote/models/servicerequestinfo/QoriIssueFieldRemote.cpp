// Field tables of the troubleshooting question and its decisions.
#include "data/core/remote/models/servicerequestinfo/QoriIssueFieldRemote.h"

namespace qorsdk::remote {

namespace j = qorsdk::json;

const j::RecordInfo& QoriIssueFieldRemote::Decision::jsonRecord() {
    using T = Decision;
    // The name is split over two literals that the compiler joins, so the first must keep its
    // closing dot. No key is required: an empty object reads as a decision with null in each
    // member, and callers must check a member before they act on it.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo."
        "QoriIssueFieldRemote.Decision",
        j::nullableDefaultNull(&T::optionValue, "optionValue", "OptionValue"),
        j::nullableDefaultNull(&T::nextQuestion, "nextQuestion", "NextQuestion"),
        j::nullableDefaultNull(&T::tradeOverride, "tradeOverride", "TradeOverride"),
        j::nullableDefaultNull(&T::categoryOverride, "categoryOverride", "CategoryOverride"),
        j::nullableDefaultNull(&T::priorityOverride, "priorityOverride", "PriorityOverride"));
    return info;
}

// Only the id is required, so a question may arrive with little else set, and each nullable member
// needs a check before use.
const j::RecordInfo& QoriIssueFieldRemote::jsonRecord() {
    using T = QoriIssueFieldRemote;
    // The member is forr because for is a C++ keyword; its key is still "For". Three more keys
    // differ from their members: "Required" fills isRequired, "DisableFilter" fills
    // isDisableFilter and "LinkToMedia" fills mediaUrl. A wrong key here would give null without
    // an error. The isRequired member is plain data and has no link to j::required. Unlike their
    // neighbours, type and allow use nullableWithDefault, so an absent key gives them the default
    // of the struct and not a fixed null.
    static const auto info = j::record<T>(
        "com.velmora.qorsdk.data.core.remote.models.response.workorder.servicerequestinfo.QoriIssueFieldRemote",
        j::required(&T::id, "id", "Id"),
        j::nullableDefaultNull(&T::areaName, "areaName", "AreaName"),
        j::nullableDefaultNull(&T::problemType, "problemType", "ProblemType"),
        j::nullableDefaultNull(&T::problem, "problem", "Problem"),
        j::nullableDefaultNull(&T::item, "item", "Item"),
        j::nullableDefaultNull(&T::forr, "forr", "For"),
        j::nullableDefaultNull(&T::header, "header", "Header"),
        j::nullableDefaultNull(&T::errorText, "errorText", "ErrorText"),
        j::nullableDefaultNull(&T::exclude, "exclude", "Exclude"),
        j::nullableDefaultNull(&T::min, "min", "Min"),
        j::nullableDefaultNull(&T::max, "max", "Max"),
        j::nullableDefaultNull(&T::step, "step", "Step"),
        j::nullableDefaultNull(&T::helptip, "helptip", "Helptip"),
        j::nullableDefaultNull(&T::expectedValue, "expectedValue", "ExpectedValue"),
        j::nullableWithDefault(&T::type, "type", "Type"),
        j::nullableWithDefault(&T::allow, "allow", "Allow"),
        j::nullableDefaultNull(&T::options, "options", "Options"),
        j::nullableDefaultNull(&T::isRequired, "isRequired", "Required"),
        j::nullableDefaultNull(&T::isDisableFilter, "isDisableFilter", "DisableFilter"),
        j::nullableDefaultNull(&T::decisions, "decisions", "Decisions"),
        j::nullableDefaultNull(&T::mediaUrl, "mediaUrl", "LinkToMedia"));
    return info;
}

}  // namespace qorsdk::remote
