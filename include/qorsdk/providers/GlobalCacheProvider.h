#pragma once
// State that outlives a single feature object: the invoice list accumulated page by page and
// the work-order locations seen so far, by id.
//
// The cache is written once for any pair of model types; `GlobalCacheProvider` is the
// library's pair, `InvoicesState` and `WorkOrderLocation`, which belong to the invoice and
// work-order models. Code that calls the cache includes those models' headers.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace qorsdk {

struct InvoicesState;
struct WorkOrderLocation;

template <class InvoicesStateT, class LocationT>
class BasicGlobalCacheProvider {
public:
    using InvoicesStateType = InvoicesStateT;
    using Location = LocationT;
    /// Locations by id.
    using LocationMap = std::map<std::int32_t, LocationT>;

    virtual ~BasicGlobalCacheProvider() = default;

    virtual InvoicesStateT getInvoicesState() const = 0;
    virtual LocationMap getWorkOrderLocationsState() const = 0;
    /// The locations as one read-only snapshot, shared rather than copied where the cache can;
    /// this default copies getWorkOrderLocationsState().
    virtual std::shared_ptr<const LocationMap> shareWorkOrderLocationsState() const {
        return std::make_shared<const LocationMap>(getWorkOrderLocationsState());
    }
    /// Replaces the stored invoice state.
    virtual void setInvoicesState(InvoicesStateT state) = 0;
    /// Merges `state` into the stored locations by id; a later location of the list replaces
    /// an earlier one with the same id; nothing is ever removed.
    virtual void setWorkOrderLocationsState(std::vector<LocationT> state) = 0;
    /// Forgets every stored location (the signed-in account changed).
    virtual void clearWorkOrderLocationsState() = 0;
};

using GlobalCacheProvider = BasicGlobalCacheProvider<InvoicesState, WorkOrderLocation>;

}  // namespace qorsdk
