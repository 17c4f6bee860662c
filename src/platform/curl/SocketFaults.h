#pragma once
// Failures of the loop's socket handling that no real socket shows on demand, injected by the
// engine's tests: registering a socket with the reactor, and a wait on a registered socket.
// Both counts stay zero outside the tests. Loop thread only.
namespace qorsdk::http::curl {

struct SocketFaults {
    int failRegistrations = 0;  // the next so many registrations fail
    int failWaits = 0;          // the next so many completed waits report an error

    static SocketFaults& injected() {
        static SocketFaults faults;
        return faults;
    }
    // Uses up one injected failure of `count`; false when none is left.
    static bool take(int& count) {
        if (count <= 0) return false;
        --count;
        return true;
    }
};

}  // namespace qorsdk::http::curl
