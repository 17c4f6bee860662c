#pragma once
// The library's cache provider. Values sit in atomic references: a read never sees a
// half-written value, and a write is seen by every later read on any thread. The location merge
// reads, copies and stores without compare-and-set; it runs only on the main loop, so two
// merges never interleave.
#include <atomic>
#include <memory>
#include <utility>

#include "qorsdk/providers/GlobalCacheProvider.h"

namespace qorsdk {

template <class InvoicesStateT, class LocationT>
class BasicGlobalCacheProviderImpl final : public BasicGlobalCacheProvider<InvoicesStateT, LocationT> {
public:
    using LocationMap = typename BasicGlobalCacheProvider<InvoicesStateT, LocationT>::LocationMap;

    /// Starts with an invoice state that has a next page, no invoices, a count of 0 and no
    /// totals, and with no locations.
    BasicGlobalCacheProviderImpl()
        : invoices_(std::make_shared<const InvoicesStateT>(InvoicesStateT{true, {}, 0, {}})),
          locations_(std::make_shared<const LocationMap>()) {}

    InvoicesStateT getInvoicesState() const override { return *invoices_.load(); }
    LocationMap getWorkOrderLocationsState() const override { return *locations_.load(); }
    std::shared_ptr<const LocationMap> shareWorkOrderLocationsState() const override { return locations_.load(); }

    void setInvoicesState(InvoicesStateT state) override {
        invoices_.store(std::make_shared<const InvoicesStateT>(std::move(state)));
    }

    void setWorkOrderLocationsState(std::vector<LocationT> state) override {
        auto merged = std::make_shared<LocationMap>(*locations_.load());
        for (auto& location : state) {
            const std::int32_t id = idOf(location);
            merged->insert_or_assign(id, std::move(location));
        }
        locations_.store(std::move(merged));
    }

    void clearWorkOrderLocationsState() override { locations_.store(std::make_shared<const LocationMap>()); }

private:
    static std::int32_t idOf(const LocationT& location) {
        if constexpr (requires { location.id(); })
            return location.id();
        else
            return location.id;
    }

    std::atomic<std::shared_ptr<const InvoicesStateT>> invoices_;
    std::atomic<std::shared_ptr<const LocationMap>> locations_;
};

using GlobalCacheProviderImpl = BasicGlobalCacheProviderImpl<InvoicesState, WorkOrderLocation>;

}  // namespace qorsdk
