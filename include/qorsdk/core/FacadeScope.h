#pragma once
// The task scope of one facade: the main loop's dispatcher, on which every task that the
// facade starts runs.
#include "qorsdk/core/MainLoop.h"
#include "qorsdk/core/MainLoopDispatcher.h"

namespace qorsdk {

class FacadeScope {
public:
    FacadeScope() : executor_(MainLoopDispatcher::instance().executor()) {}
    MainLoop::Executor executor() const noexcept { return executor_; }

private:
    MainLoop::Executor executor_;
};

}  // namespace qorsdk
