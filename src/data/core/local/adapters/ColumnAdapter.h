#pragma once
// Turns the value of a row field into the text stored in its TEXT column and back.
#include <string>
#include <string_view>

namespace qorsdk {

template <class Value>
class ColumnAdapter {
public:
    virtual ~ColumnAdapter() = default;
    /// The text to store; never fails.
    virtual std::string encode(const Value& value) const = 0;
    /// The value of a stored text; throws json::SerializationException when the text is not
    /// JSON of the expected shape.
    virtual Value decode(std::string_view databaseValue) const = 0;
};

}  // namespace qorsdk
