#pragma once
// Failures of the JSON reader and writer. Their messages name the position, the key path and
// what was expected, never the values themselves: tokens and passwords pass through here.
#include <cstddef>
#include <string>
#include <vector>

#include "qorsdk/core/Throwable.h"

namespace qorsdk::json {

/// Base of every JSON reading and writing failure.
class SerializationException : public Throwable {
public:
    using Throwable::Throwable;
    std::string typeName() const override { return "SerializationException"; }
};

/// The text is not JSON of the expected shape: a syntax error, a value of the wrong kind, a
/// number out of range, an unknown key where unknown keys are refused, nesting too deep.
class JsonDecodingException : public SerializationException {
public:
    JsonDecodingException(std::size_t offset, std::string path, std::string message)
        : SerializationException(std::move(message)), offset_(offset), path_(std::move(path)) {}
    std::string typeName() const override { return "JsonDecodingException"; }

    /// Byte offset in the text where the problem was found.
    std::size_t offset() const noexcept { return offset_; }
    /// Path of the value in the document ("$.Items[3].Id").
    const std::string& path() const noexcept { return path_; }

private:
    std::size_t offset_;
    std::string path_;
};

/// An object lacks keys that its record requires.
class MissingFieldException : public SerializationException {
public:
    MissingFieldException(std::vector<std::string> missingFields, std::string serialName, std::string path,
                          std::string message)
        : SerializationException(std::move(message)),
          missingFields_(std::move(missingFields)),
          serialName_(std::move(serialName)),
          path_(std::move(path)) {}
    std::string typeName() const override { return "MissingFieldException"; }

    /// The JSON keys that were missing, in declaration order.
    const std::vector<std::string>& missingFields() const noexcept { return missingFields_; }
    /// Serial name of the record that lacks them.
    const std::string& serialName() const noexcept { return serialName_; }
    const std::string& path() const noexcept { return path_; }

private:
    std::vector<std::string> missingFields_;
    std::string serialName_;
    std::string path_;
};

/// A value cannot be written (NaN or an infinity).
class JsonEncodingException : public SerializationException {
public:
    using SerializationException::SerializationException;
    std::string typeName() const override { return "JsonEncodingException"; }
};

}  // namespace qorsdk::json
