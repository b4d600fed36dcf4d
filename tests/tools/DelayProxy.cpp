#include "DelayProxy.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace testtools {
namespace {

using Clock = std::chrono::steady_clock;

void nonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

int connectUnix(const std::string &path)
{
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof(addr.sun_path))
        return -1;
    path.copy(addr.sun_path, path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
        close(fd);
        return -1;
    }
    nonBlocking(fd);
    return fd;
}

struct Chunk {
    Clock::time_point due;
    std::string bytes;
};

// One proxied connection.
struct Link {
    int client = -1;
    int server = -1;
    std::string toServer;
    std::deque<Chunk> delayed;  // from the server, held until due
    std::string toClient;       // due, not yet written
    bool clientSent = false;    // the client sent since it last got an answer
    bool clientClosed = false;
    bool serverClosed = false;
    // The failure this link stands for: after so many of the server's bytes
    // (0: none), a reset or a stall.
    long budget = 0;
    bool cut = false;
    long forwarded = 0;  // server bytes passed on
    bool stalled = false;

    ~Link()
    {
        if (client >= 0)
            close(client);
        if (server >= 0)
            close(server);
    }
    bool done() const
    {
        if (stalled)
            return clientClosed;
        return (clientClosed && toServer.empty()) || (serverClosed && delayed.empty() && toClient.empty());
    }
    // Passes the server's bytes on up to the budget; true when it ran out.
    bool spend(std::string &bytes)
    {
        if (budget <= 0)
            return false;
        const long left = budget - forwarded;
        if (long(bytes.size()) < left) {
            forwarded += long(bytes.size());
            return false;
        }
        bytes.resize(size_t(left));
        forwarded = budget;
        return true;
    }
};

// Reads what is there; false at end of stream or on an error.
bool readInto(int fd, std::string &out)
{
    char buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n > 0) {
            out.append(buf, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
}

// Writes what the socket takes; false on an error.
bool writeFrom(int fd, std::string &data)
{
    while (!data.empty()) {
        const ssize_t n = send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (n > 0) {
            data.erase(0, size_t(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (n < 0 && errno == EINTR)
            continue;
        return false;
    }
    return true;
}

// The failure a link stands for, once the server's bytes reached its budget.
// What was due goes out first (without the delay: the failure comes after
// exactly the budget), then the client's connection is reset, or left open
// with nothing more passing either way (a reset closes the server's side; a
// stall keeps it open too, so the server's session waits as the client does).
void breakLink(Link &l)
{
    for (Chunk &c : l.delayed)
        l.toClient += c.bytes;
    l.delayed.clear();
    fcntl(l.client, F_SETFL, fcntl(l.client, F_GETFL) & ~O_NONBLOCK);
    writeFrom(l.client, l.toClient);
    nonBlocking(l.client);
    l.toClient.clear();
    l.toServer.clear();
    if (l.cut) {
        close(l.server);
        l.server = -1;
        l.serverClosed = true;
        // A reset, not an orderly end: the client reads ECONNRESET.
        const linger reset{1, 0};
        setsockopt(l.client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        close(l.client);
        l.client = -1;
        l.clientClosed = true;
    } else {
        l.stalled = true;
    }
}

}  // namespace

DelayProxy::DelayProxy(std::string unixSocketPath, int delayMs, std::uint16_t port)
    : m_socketPath(std::move(unixSocketPath)), m_delayMs(delayMs)
{
    m_listen = socket(AF_INET, SOCK_STREAM, 0);
    if (m_listen < 0)
        throw std::runtime_error("proxy: no socket");
    const int yes = 1;
    setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port);
    socklen_t len = sizeof addr;
    if (bind(m_listen, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || listen(m_listen, 16) != 0
        || getsockname(m_listen, reinterpret_cast<sockaddr *>(&addr), &len) != 0 || pipe(m_wake) != 0) {
        close(m_listen);
        throw std::runtime_error("proxy: cannot listen on 127.0.0.1");
    }
    m_port = ntohs(addr.sin_port);
    nonBlocking(m_listen);
    m_thread = std::thread([this] { loop(); });
}

DelayProxy::~DelayProxy()
{
    m_stop = true;
    const char c = 0;
    (void)!write(m_wake[1], &c, 1);
    m_thread.join();
    close(m_listen);
    close(m_wake[0]);
    close(m_wake[1]);
}

std::string DelayProxy::sentByClients() const
{
    const std::lock_guard<std::mutex> lock(m_sentMutex);
    return m_sent;
}

std::string DelayProxy::receivedByClients() const
{
    const std::lock_guard<std::mutex> lock(m_sentMutex);
    return m_received;
}

void DelayProxy::resetCounts()
{
    m_roundTrips = 0;
    m_connections = 0;
}

void DelayProxy::loop()
{
    std::vector<std::unique_ptr<Link>> links;
    while (!m_stop) {
        // What to wait for, and until when (the next held chunk that falls due).
        std::vector<pollfd> fds{{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        int timeout = -1;
        const Clock::time_point now = Clock::now();
        for (const auto &l : links) {
            if (l->stalled) {
                // Only the client's leaving is watched.
                fds.push_back({l->client, 0, 0});
                fds.push_back({-1, 0, 0});
                continue;
            }
            fds.push_back({l->client, short((l->clientClosed ? 0 : POLLIN) | (l->toClient.empty() ? 0 : POLLOUT)), 0});
            fds.push_back({l->server, short((l->serverClosed ? 0 : POLLIN) | (l->toServer.empty() ? 0 : POLLOUT)), 0});
            if (!l->delayed.empty()) {
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(l->delayed.front().due - now).count();
                const int ms = wait < 0 ? 0 : int(wait);
                timeout = timeout < 0 ? ms : std::min(timeout, ms);
            }
        }
        if (poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            break;
        // Links accepted below have no poll entry yet: they are served from the next round.
        const size_t polled = links.size();

        if (fds[0].revents & POLLIN) {
            for (int fd; (fd = accept(m_listen, nullptr, nullptr)) >= 0;) {
                auto l = std::make_unique<Link>();
                l->client = fd;
                nonBlocking(fd);
                const int yes = 1;
                setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                l->server = connectUnix(m_socketPath);
                if (l->server < 0)
                    continue;  // the client sees its connection closed
                if (m_cutAfter > 0)
                    l->budget = m_cutAfter, l->cut = true;
                else if (m_stallAfter > 0)
                    l->budget = m_stallAfter;
                l->stalled = m_holdNew;
                ++m_connections;
                ++m_open;
                links.push_back(std::move(l));
            }
        }
        for (size_t i = 0; i < polled; ++i) {
            Link &l = *links[i];
            const short crev = fds[2 + 2 * i].revents, srev = fds[3 + 2 * i].revents;
            if (l.stalled) {
                // Nothing passes; only the client's leaving ends the link.
                if (crev & (POLLHUP | POLLERR))
                    l.clientClosed = true;
                continue;
            }
            if (!l.clientClosed && (crev & (POLLIN | POLLHUP | POLLERR))) {
                const size_t before = l.toServer.size();
                l.clientClosed = !readInto(l.client, l.toServer);
                if (l.toServer.size() > before) {
                    l.clientSent = true;
                    const std::lock_guard<std::mutex> lock(m_sentMutex);
                    m_sent.append(l.toServer, before, std::string::npos);
                }
            }
            bool spent = false;
            if (!l.serverClosed && (srev & (POLLIN | POLLHUP | POLLERR))) {
                std::string bytes;
                l.serverClosed = !readInto(l.server, bytes);
                spent = l.spend(bytes);
                m_bytesToClients += long(bytes.size());
                {
                    const std::lock_guard<std::mutex> lock(m_sentMutex);
                    m_received += bytes;
                }
                if (!bytes.empty())
                    l.delayed.push_back({Clock::now() + std::chrono::milliseconds(m_delayMs.load()), std::move(bytes)});
            }
            const Clock::time_point t = Clock::now();
            while (!l.delayed.empty() && l.delayed.front().due <= t) {
                l.toClient += l.delayed.front().bytes;
                l.delayed.pop_front();
                if (l.clientSent) {
                    ++m_roundTrips;
                    l.clientSent = false;
                }
            }
            if (!writeFrom(l.server, l.toServer))
                l.serverClosed = true, l.toServer.clear();
            if (!writeFrom(l.client, l.toClient))
                l.clientClosed = true, l.toClient.clear(), l.toServer.clear();
            if (spent) {
                // Counted first: the client may see the failure, end and be
                // asked about it before this thread runs again.
                ++(l.cut ? m_cuts : m_stalls);
                breakLink(l);
            }
        }
        for (auto it = links.begin(); it != links.end();) {
            if ((*it)->done()) {
                it = links.erase(it);
                --m_open;
            } else {
                ++it;
            }
        }
    }
}

}  // namespace testtools
