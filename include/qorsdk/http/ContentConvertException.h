#pragma once
// The failure of reading an answer's body as the record a caller asked for.
#include <string_view>

#include "qorsdk/core/Throwable.h"

namespace qorsdk::http {

/// An answer body that could not be read: either it is not JSON content (the message names the
/// content type it came with; no cause), or its text failed to decode (the message "Illegal
/// input"; the cause is the JSON reader's failure).
class ContentConvertException final : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "ContentConvertException"; }
};

/// Whether `contentType` names JSON content: application/json, or application/ with a subtype
/// ending in "+json", in any letter case, parameters such as a charset allowed.
bool isJsonContentType(std::string_view contentType) noexcept;

}  // namespace qorsdk::http
