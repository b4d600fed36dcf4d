#pragma once
// A test tool, not part of the module: a TCP proxy on the loopback in front
// of a server's Unix socket, which stands for a server some milliseconds
// away. Every burst of bytes from the server reaches the client `delay`
// milliseconds late (so each round trip costs that much more), and the
// proxy counts round trips: a client->server burst answered by a
// server->client burst, counted when the answer reaches the client. A
// pipeline that the client writes in one go is one round trip, as long as
// writing it takes less than the delay (with no delay, answers can overtake
// a long pipeline and split it into more counted round trips).
// The server sees a local (Unix socket) connection, so its pg_hba.conf
// "local" lines apply to the proxied client.
// It also stands for a network that fails: a connection can be reset after
// a number of the server's bytes, or stalled there (nothing more forwarded
// either way while the sockets stay open).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace testtools {

class DelayProxy {
public:
    // Starts listening on 127.0.0.1 (port chosen by the system when 0);
    // throws std::runtime_error when it cannot.
    DelayProxy(std::string unixSocketPath, int delayMs, std::uint16_t port = 0);
    ~DelayProxy();
    DelayProxy(const DelayProxy &) = delete;
    DelayProxy &operator=(const DelayProxy &) = delete;

    std::uint16_t port() const { return m_port; }
    void setDelay(int ms) { m_delayMs = ms; }
    int delay() const { return m_delayMs; }

    // Counts since the start or the last resetCounts().
    long roundTrips() const { return m_roundTrips; }
    long connections() const { return m_connections; }
    void resetCounts();
    // Connections currently open through the proxy.
    int openConnections() const { return m_open; }

    // For connections opened from now on: after `bytes` of the server's
    // answers reached the client, the client's connection is reset (a TCP
    // RST) and the server's closed. 0: never.
    void setCutAfter(long bytes) { m_cutAfter = bytes; }
    // For connections opened from now on: after `bytes` of the server's
    // answers, nothing more is forwarded, in either direction. 0: never.
    void setStallAfter(long bytes) { m_stallAfter = bytes; }
    // For connections opened from now on, when `hold`: accepted, then nothing
    // is forwarded in either direction (a server that never answers).
    void setHoldNew(bool hold) { m_holdNew = hold; }
    // The server's bytes passed on to the clients since the start.
    long bytesToClients() const { return m_bytesToClients; }
    // Connections that were cut or stalled so far.
    long cuts() const { return m_cuts; }
    long stalls() const { return m_stalls; }
    // Everything the clients sent, in order of arrival (for tests that look
    // at what a client said before it left).
    std::string sentByClients() const;
    // Everything the server's answers passed on to the clients, in order.
    std::string receivedByClients() const;

private:
    void loop();

    std::string m_socketPath;
    std::atomic<int> m_delayMs;
    std::uint16_t m_port = 0;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_roundTrips{0};
    std::atomic<long> m_connections{0};
    std::atomic<int> m_open{0};
    std::atomic<long> m_cutAfter{0};
    std::atomic<long> m_stallAfter{0};
    std::atomic<bool> m_holdNew{false};
    std::atomic<long> m_cuts{0};
    std::atomic<long> m_bytesToClients{0};
    std::atomic<long> m_stalls{0};
    mutable std::mutex m_sentMutex;
    std::string m_sent;
    std::string m_received;
    std::thread m_thread;
};

}  // namespace testtools
