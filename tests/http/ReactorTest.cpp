// The curl engine drives curl from the reactor's readiness reports and relies on this: a
// readiness that arrives while no wait is queued for a socket is reported to the next wait
// (see src/platform/curl/SocketWatch.h). Should Asio's reactor ever change here, the engine
// would stall on answers that arrive between two of curl's calls.
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/posix/stream_descriptor.hpp>
#include <boost/asio/steady_timer.hpp>

// Everything of this file lives in a namespace of its own: the build compiles several
// test files as one unit.
namespace reactor_test {

using namespace std::chrono_literals;
namespace asio = boost::asio;

TEST(Reactor, AReadinessThatArrivedWithNoWaitQueuedIsReportedToTheNextWait) {
    int fds[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, fds), 0);
    asio::io_context io;
    asio::posix::stream_descriptor watched(io);
    watched.assign(fds[0]);

    // One wait first, as the engine does, so the socket is registered and its first report used.
    bool first = false;
    watched.async_wait(asio::posix::stream_descriptor::wait_read, [&](boost::system::error_code ec) { first = !ec; });
    ASSERT_EQ(::write(fds[1], "a", 1), 1);
    io.run_for(2s);
    ASSERT_TRUE(first);
    char byte;
    ASSERT_EQ(::read(fds[0], &byte, 1), 1);

    // Data arrives while no wait is queued, and the reactor runs over it (a timer keeps it
    // polling meanwhile).
    io.restart();
    ASSERT_EQ(::write(fds[1], "b", 1), 1);
    asio::steady_timer pause(io, 100ms);
    pause.async_wait([](boost::system::error_code) {});
    io.run();

    // The next wait hears of it at once, although no new data comes.
    io.restart();
    bool reported = false;
    watched.async_wait(asio::posix::stream_descriptor::wait_read, [&](boost::system::error_code ec) { reported = !ec; });
    asio::steady_timer guard(io, 3s);
    guard.async_wait([&](boost::system::error_code ec) {
        if (!ec) watched.cancel();
    });
    io.run_one();
    EXPECT_TRUE(reported) << "the readiness that arrived while no wait was queued was lost";
    watched.release();
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace reactor_test
