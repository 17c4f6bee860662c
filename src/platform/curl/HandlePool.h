#pragma once
// The engine's curl easy handles: made on demand, set up for each exchange, and kept for the
// next one when the exchange is over. A handle keeps its buffers and caches from exchange to
// exchange, and as long as the exchanges need nothing else, the options they share too.
#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/curl/EasyHandle.h"
#include "qorsdk/http/HttpEngine.h"

namespace qorsdk::http::curl {

struct Exchange;

// How curl opens and closes the sockets of every handle: through the driver.
struct SocketHooks {
    curl_opensocket_callback open = nullptr;
    curl_closesocket_callback close = nullptr;
    void* data = nullptr;
};

class HandlePool {
public:
    // `actedAt` is the driver's clock of its latest call into curl; `spareBodies` the room the
    // driver keeps for large answers' bodies.
    HandlePool(EngineConfiguration config, SocketHooks hooks, const Clock::time_point* actedAt, SpareBodies* spareBodies);

    // Gives `exchange` a handle set up for its request; false when curl could not make one.
    bool prepare(Exchange& exchange);
    // Takes the handle back from an exchange that left the multi handle. `connectionsChanged`:
    // a connection was opened or closed while the exchange ran.
    void recycle(Exchange& exchange, bool connectionsChanged);
    // Lets go of every idle handle.
    void clear() { idle_.clear(); }

private:
    // The options every exchange shares, set when a handle is made or after it was reset.
    void configure(EasyHandle& handle);
    void setHeaderLines(EasyHandle& handle, const Headers& headers, bool bodyless, bool multipart);

    EngineConfiguration config_;
    SocketHooks hooks_;
    const Clock::time_point* actedAt_;
    SpareBodies* spareBodies_;
    std::vector<std::unique_ptr<EasyHandle>> idle_;
    std::string lineBuffer_;  // keeps its storage from one header line to the next
};

}  // namespace qorsdk::http::curl
