#pragma once
// The room of large answer bodies, kept from one answer to the next. A large body is reserved
// from its Content-Length; served fresh each time, a block of that size is mapped from the system
// and faulted in page by page on every answer (the C library maps blocks above its threshold and
// unmaps them when they are freed). The client gives each body back once nothing reads it any
// more, and the next large answer is collected in the room of one kept here. Used on the
// engine's loop only.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace qorsdk::http::curl {

class SpareBodies {
public:
    // Bodies with less room than this are left to the allocator, which serves them from its heap.
    static constexpr std::size_t kMinKeptBytes = 64 * 1024;
    // A body with more room than this is not kept; nor more than kMaxKeptTotal bytes in all.
    static constexpr std::size_t kMaxKeptBytes = 16 * 1024 * 1024;
    static constexpr std::size_t kMaxKeptTotal = 32 * 1024 * 1024;
    static constexpr std::size_t kMaxKept = 4;

    SpareBodies() { kept_.reserve(kMaxKept + 1); }

    // An empty body with room for `bytes` at least: the kept one with the least room that has
    // enough, or else a new one.
    std::string take(std::size_t bytes) {
        auto best = kept_.end();
        for (auto it = kept_.begin(); it != kept_.end(); ++it)
            if (it->capacity() >= bytes && (best == kept_.end() || it->capacity() < best->capacity())) best = it;
        std::string body;
        if (best != kept_.end()) {
            body = std::move(*best);
            kept_.erase(best);
        }
        body.reserve(bytes);
        return body;
    }

    // Keeps the room of `body` for a later answer when it is large enough to be worth it and
    // within the bounds; a smaller kept body makes way for it.
    void give(std::string body) noexcept {
        if (body.capacity() < kMinKeptBytes || body.capacity() > kMaxKeptBytes) return;
        body.clear();
        kept_.push_back(std::move(body));  // room was reserved for one more
        std::sort(kept_.begin(), kept_.end(), [](const std::string& a, const std::string& b) { return a.capacity() > b.capacity(); });
        std::size_t total = 0;
        std::size_t count = 0;
        while (count < kept_.size() && count < kMaxKept && total + kept_[count].capacity() <= kMaxKeptTotal)
            total += kept_[count++].capacity();
        kept_.resize(count);
    }

    // Frees every kept body.
    void release() noexcept { kept_.clear(); }

private:
    std::vector<std::string> kept_;  // largest room first
};

}  // namespace qorsdk::http::curl
