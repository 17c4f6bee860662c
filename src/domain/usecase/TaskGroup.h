#pragma once
// A group of concurrent child tasks of the calling task, for use cases that load independent
// pieces side by side.
#include <functional>
#include <vector>

#include "qorsdk/core/Task.h"

namespace qorsdk {

/// One piece of work of a group: starts the piece's task when called.
using GroupJob = std::function<Task<void>()>;

/// Starts every job as a concurrent task, in the given order, and waits until all have ended.
/// The first job to fail (in time) cancels the others; once they have ended the group raises
/// that failure. Cancelling the caller cancels every job. Each job object is kept alive until
/// its task has ended.
Task<void> awaitAll(std::vector<GroupJob> jobs);

}  // namespace qorsdk
