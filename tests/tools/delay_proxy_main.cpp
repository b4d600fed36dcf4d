// r211-delay-proxy SOCKET DELAY_MS [PORT]: the test proxy by hand. Listens on
// 127.0.0.1:PORT (any free port when none), forwards to the Unix socket
// SOCKET (a cluster's ".s.PGSQL.5432"), adds DELAY_MS to every round trip,
// and prints the round trips counted each second while there were any.
#include "DelayProxy.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {
volatile std::sig_atomic_t stopped = 0;
}

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SOCKET DELAY_MS [PORT]\n", argv[0]);
        return 2;
    }
    std::signal(SIGINT, [](int) { stopped = 1; });
    std::signal(SIGTERM, [](int) { stopped = 1; });
    testtools::DelayProxy proxy(argv[1], std::atoi(argv[2]), std::uint16_t(argc > 3 ? std::atoi(argv[3]) : 0));
    std::printf("listening on 127.0.0.1:%u, +%d ms a round trip\n", unsigned(proxy.port()), proxy.delay());
    std::fflush(stdout);
    long shown = 0;
    while (!stopped) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        if (proxy.roundTrips() != shown) {
            shown = proxy.roundTrips();
            std::printf("%ld connections, %ld round trips\n", proxy.connections(), shown);
            std::fflush(stdout);
        }
    }
    return 0;
}
