#include "domain/usecase/TaskGroup.h"

#include <utility>

#include "qorsdk/core/Unit.h"
#include "qorsdk/tools/Extensions.h"

namespace qorsdk {

namespace {

// The job is a parameter, so it lives in this frame until its task has ended.
Task<Unit> runJob(GroupJob job) {
    co_await job();
    co_return Unit{};
}

struct RunJob {
    Task<Unit> operator()(GroupJob job) const { return runJob(std::move(job)); }
};

}  // namespace

Task<void> awaitAll(std::vector<GroupJob> jobs) {
    const RunJob run;
    co_await asyncMap(std::move(jobs), run);
}

}  // namespace qorsdk
