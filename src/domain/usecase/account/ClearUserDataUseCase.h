#pragma once
// Sign-out: wipes the user's stored data and session, then resets the invoice paging state.
#include <memory>
#include <utility>

#include "domain/repository/UserRepository.h"
#include "domain/usecase/UseCase.h"
#include "qorsdk/core/Unit.h"
#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

/// Written once for any cache provider, like the cache itself; `ClearUserDataUseCase` is the
/// library's. When the wipe fails the paging state is left as it was.
template <class InvoicesStateT, class LocationT>
class BasicClearUserDataUseCase final : public UseCase<Unit, void> {
public:
    BasicClearUserDataUseCase(std::shared_ptr<UserRepository> userRepository,
                              std::shared_ptr<BasicGlobalCacheProvider<InvoicesStateT, LocationT>> globalCacheProvider)
        : userRepository_(std::move(userRepository)), globalCacheProvider_(std::move(globalCacheProvider)) {}

    Task<void> execute(Unit) override {
        co_await userRepository_->clearProfileData();
        // The state before any invoice page was loaded: a next page, no invoices, no totals.
        globalCacheProvider_->setInvoicesState(InvoicesStateT{true, {}, 0, {}});
    }

private:
    std::shared_ptr<UserRepository> userRepository_;
    std::shared_ptr<BasicGlobalCacheProvider<InvoicesStateT, LocationT>> globalCacheProvider_;
};

using ClearUserDataUseCase = BasicClearUserDataUseCase<InvoicesState, WorkOrderLocation>;

}  // namespace qorsdk
