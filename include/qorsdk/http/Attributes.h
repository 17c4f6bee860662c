#pragma once
// Per-request attributes under typed keys. A request's attribute set is shared: plug-ins
// that see the answer read the very set the request was built with.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qorsdk::http {

template <class T>
class AttributeKey {
public:
    explicit AttributeKey(std::string name) : name_(std::move(name)) {}
    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

class Attributes {
public:
    template <class T>
    void put(const AttributeKey<T>& key, T value) {
        set(key.name(), std::make_shared<const T>(std::move(value)));
    }
    /// The value under `key`, or null when absent.
    template <class T>
    const T* get(const AttributeKey<T>& key) const {
        return static_cast<const T*>(find(key.name()));
    }
    template <class T>
    bool contains(const AttributeKey<T>& key) const {
        return find(key.name()) != nullptr;
    }
    template <class T>
    void remove(const AttributeKey<T>& key) {
        erase(key.name());
    }
    std::vector<std::string> names() const;

private:
    void set(const std::string& name, std::shared_ptr<const void> value);
    const void* find(std::string_view name) const;
    void erase(std::string_view name);

    std::vector<std::pair<std::string, std::shared_ptr<const void>>> entries_;
};

}  // namespace qorsdk::http
