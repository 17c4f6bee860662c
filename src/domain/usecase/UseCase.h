#pragma once
#include <utility>

#include "qorsdk/core/Task.h"

namespace qorsdk {

/// A use case: one parameter value (Unit when it needs none, a nested Params record when it
/// needs several) and a result (void when there is none). `execute` does the work; callers
/// use `invoke`, which hands back what `execute` gives, unchanged. A use case holds the
/// collaborators it was built with and keeps no state between calls.
template <class Params, class Result>
class UseCase {
public:
    virtual ~UseCase() = default;

    virtual Task<Result> execute(Params params) = 0;

    /// The use case must outlive the returned task.
    Task<Result> invoke(Params params) { return execute(std::move(params)); }
};

}  // namespace qorsdk
