#pragma once
// Counts the durable flushes of the process: every fsync and fdatasync call, the settings
// file's and SQLite's alike. The test program defines both functions; each counts and then
// calls the C library's own.
#include <atomic>

namespace qorsdk::test {

/// fsync and fdatasync calls of the process so far.
long durableFlushes();

}  // namespace qorsdk::test
