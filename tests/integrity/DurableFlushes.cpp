/*
 * Both wrappers add to one atomic counter, then forward to the next definition of the same
 * function.
 */
#include "DurableFlushes.h"

#include <dlfcn.h>

namespace {

std::atomic<long> flushes{0};

using SyncFunction = int (*)(int);

// RTLD_NEXT skips this program's own definition, which would otherwise call itself without end.
SyncFunction next(const char* name) { return reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, name)); }

}  // namespace

extern "C" int fsync(int fd) {
    static const SyncFunction real = next("fsync");
    ++flushes;
    return real(fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncFunction real = next("fdatasync");
    // Counted before the call, so a failing flush counts too.
    ++flushes;
    return real(fd);
}

long qorsdk::test::durableFlushes() { return flushes.load(); }
