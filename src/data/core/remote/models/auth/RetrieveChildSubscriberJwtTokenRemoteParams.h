#pragma once
// The body of the JWT request for a child subscriber of the signed-in account on "/jwt/token".
#include <string>

#include "qorsdk/json/Record.h"

namespace qorsdk::remote {

/// "subsidiary_id" is required and always written. It holds the subscriber's integer id as
/// decimal text (std::to_string of the id), so the body carries a JSON string, not a number.
struct RetrieveChildSubscriberJwtTokenRemoteParams {
    std::string subsidiaryId{};
    QORSDK_RECORD(RetrieveChildSubscriberJwtTokenRemoteParams)
};

}  // namespace qorsdk::remote
