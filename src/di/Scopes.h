#pragma once
// The two kinds of lazily made objects of the composition root.
//
// A singleton binding is made by its creator at the first request and the same object answers
// every later request. Creation is serialised per binding: requests that meet on two threads
// get one object and the creator runs once. A creator may request other singletons (never
// itself, directly or not), so no two creations wait on each other.
//
// A provider binding needs nothing here: it is an accessor that builds a new object at every
// request.
#include <memory>
#include <mutex>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace qorsdk {

/// The singletons of one container, each under its bound type and tag.
class SingletonScope {
public:
    SingletonScope() = default;
    SingletonScope(const SingletonScope&) = delete;
    SingletonScope& operator=(const SingletonScope&) = delete;

    /// The object bound to `T` (and `Tag`, for a tagged binding), made by `create` at the
    /// first request. A failing creator leaves the binding unmade; the next request tries again.
    template <class T, class Tag = void, class Create>
    std::shared_ptr<T> get(Create&& create) {
        Slot& slot = slotFor(std::type_index(typeid(Key<T, Tag>)));
        std::lock_guard lock(slot.mutex);
        if (!slot.object) slot.object = std::shared_ptr<T>(create());
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(slot.object));
    }

private:
    template <class T, class Tag>
    struct Key {};
    struct Slot {
        std::mutex mutex;
        std::shared_ptr<const void> object;
    };

    Slot& slotFor(std::type_index key) {
        std::lock_guard lock(mutex_);
        auto& slot = slots_[key];
        if (!slot) slot = std::make_unique<Slot>();
        return *slot;
    }

    std::mutex mutex_;
    std::unordered_map<std::type_index, std::unique_ptr<Slot>> slots_;
};

/// One lazily created value: made by its creator at the first `get`, under a lock of its own,
/// and kept.
template <class T>
class Lazy {
public:
    template <class Create>
    std::shared_ptr<T> get(Create&& create) {
        std::lock_guard lock(mutex_);
        if (!value_) value_ = create();
        return value_;
    }

private:
    std::mutex mutex_;
    std::shared_ptr<T> value_;
};

}  // namespace qorsdk
