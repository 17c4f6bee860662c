#pragma once
// The base of the callback-style facades through which the host reaches the features.
//
// A facade holds exactly two things: the feature object it wraps and its own task scope on the
// main loop. Each operation with a callback starts one task in that scope and returns at once;
// the task calls the feature operation and hands its outcome to the callback, always later and
// always on the main loop, also when the operation was called there. Operations that hand out
// a stream return a new QoFlow at once and start nothing. The facade checks no argument and
// maps no failure: what the feature raises reaches the callback as a failed QoResult, unchanged.
//
// A task holds the feature object and its arguments until it ends, so a facade the host drops
// still finishes its running calls. Facades have no close or cancel operation.
#include <functional>
#include <memory>

#include "qorsdk/core/FacadeScope.h"
#include "qorsdk/core/QoResult.h"
#include "qorsdk/core/Unit.h"

namespace qorsdk {

/// The host's completion callback of a facade operation. An operation that yields nothing
/// answers with QoResult<Unit> holding the unit object.
template <class T>
using QoCallback = std::function<void(QoResult<T>)>;

template <class Feature>
class QorFacade {
public:
    explicit QorFacade(std::shared_ptr<Feature> feature) : feature_(std::move(feature)) {}

    /// The facade's task scope; every task of the facade runs there.
    const FacadeScope& coroutineContext() const noexcept { return scope_; }
    /// The feature object the facade wraps.
    const std::shared_ptr<Feature>& feature() const noexcept { return feature_; }

protected:
    std::shared_ptr<Feature> feature_;
    FacadeScope scope_;
};

}  // namespace qorsdk
