#pragma once

namespace qorsdk {

/// A handle that stops what it stands for; a second `close` has no effect.
class Closeable {
public:
    virtual ~Closeable() = default;
    virtual void close() = 0;
};

}  // namespace qorsdk
