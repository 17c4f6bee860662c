#pragma once
// One lock per local audit id, shared by every repository of one root object, so that two
// sends of one audit never run at the same time.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "qorsdk/core/AsyncMutex.h"

namespace qorsdk {

class SiteAuditSendLocks {
public:
    /// The lock of an audit; made at its first use and kept for the root object's life.
    /// Main-loop thread only.
    AsyncMutex& forAudit(std::int64_t auditId) {
        auto& slot = locks_[auditId];
        if (!slot) slot = std::make_unique<AsyncMutex>();
        return *slot;
    }

private:
    std::unordered_map<std::int64_t, std::unique_ptr<AsyncMutex>> locks_;
};

}  // namespace qorsdk
