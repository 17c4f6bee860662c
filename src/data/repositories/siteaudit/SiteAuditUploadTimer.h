#pragma once
// The waits of the site-audit attachment uploads: the pause after each file sent one by one to
// the work-order upload, and the pause before each retry cycle of comment files and the ticks
// that close the retry phase. A repository waits with `delay` on the main loop unless a
// timer was handed in through `SiteAuditUploadTimerSeam` (tests drive the waits that way, so
// no test waits real seconds).
#include <cstdint>
#include <memory>

#include "qorsdk/core/Task.h"

namespace qorsdk {

class SiteAuditRepositoryImpl;

class SiteAuditUploadTimer {
public:
    virtual ~SiteAuditUploadTimer() = default;
    /// Suspends the calling task for `delayMs` milliseconds. A task cancelled while it waits
    /// ends the wait at once with the cancellation.
    virtual Task<void> wait(std::int64_t delayMs) = 0;
};

/// The timer of a repository that was handed none: `delay` on the main loop. One shared
/// instance.
std::shared_ptr<SiteAuditUploadTimer> mainLoopUploadTimer();

/// Replaces the upload timer of one repository. An operation keeps the timer it started with;
/// later operations use the new one. A null timer restores the main-loop timer.
struct SiteAuditUploadTimerSeam {
    static void set(SiteAuditRepositoryImpl& repository, std::shared_ptr<SiteAuditUploadTimer> timer);
};

}  // namespace qorsdk
