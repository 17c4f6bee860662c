#include "db/RowRecord.h"

namespace qorsdk {

std::string rowRecordText(const json::RecordInfo& info, const void* value) {
    const auto* base = static_cast<const char*>(value);
    std::string out(info.simpleName());
    out += " [\n";
    for (const json::FieldInfo& field : info.fields()) {
        out += "  ";
        out += field.name;
        out += ": ";
        out += field.ops->text(base + field.offset);
        out += '\n';
    }
    out += ']';
    return out;
}

}  // namespace qorsdk
