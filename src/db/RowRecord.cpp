/*
 * Renders a record as text from its field table, finding each value at its byte offset from the
 * record's start.
 */
#include "db/RowRecord.h"

namespace qorsdk::detail {

std::string rowRecordText(const json::RecordInfo& info, const void* value) {
    const char* base = static_cast<const char*>(value);
    std::string out(info.simpleName());
    out.append(" [\n");
    for (const json::FieldInfo& field : info.fields()) {
        out.append("  ");
        out.append(field.name);
        out.append(": ");
        // A redacted field prints as *** without its value being read.
        out.append(field.redacted ? std::string("***") : field.ops->text(base + field.offset));
        out.push_back('\n');
    }
    out.push_back(']');
    return out;
}

}  // namespace qorsdk::detail
