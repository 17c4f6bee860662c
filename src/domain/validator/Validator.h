#pragma once
#include <string_view>

namespace qorsdk {

/// A check of one text argument.
class Validator {
public:
    virtual ~Validator() = default;
    virtual bool isValid(std::string_view value) const = 0;
};

/// True exactly when the text has at least one character: a text of blanks is valid and
/// nothing is trimmed.
class EmptyValueValidator final : public Validator {
public:
    bool isValid(std::string_view value) const override { return !value.empty(); }
};

}  // namespace qorsdk
