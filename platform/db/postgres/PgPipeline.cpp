#include "platform/db/postgres/PgPipeline.h"

#include "platform/db/ServerErrors.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace db::postgres {

namespace {

using Clock = std::chrono::steady_clock;

// Waits for the socket to be readable (and writable, when `write`), until
// `deadline` (none when `bounded` is false). False when the deadline passed.
bool waitFor(PGconn *conn, bool write, bool bounded, Clock::time_point deadline)
{
    pollfd fd{PQsocket(conn), short(POLLIN | (write ? POLLOUT : 0)), 0};
    for (;;) {
        int timeout = -1;
        if (bounded) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0)
                return false;
            timeout = int(std::min<long long>(left, 60000));
        }
        const int ready = poll(&fd, 1, timeout);
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return true;  // the next libpq call reports what went wrong
    }
}

// Waits until the child process ends, at most `limit`; kills it after that.
// It is reaped either way, unless the program's own SIGCHLD handling did so.
void endChild(pid_t child, std::chrono::milliseconds limit)
{
    const auto deadline = Clock::now() + limit;
    const int pidfd = int(syscall(SYS_pidfd_open, child, 0));
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        if (pidfd >= 0) {
            pollfd fd{pidfd, POLLIN, 0};
            const int ready = poll(&fd, 1, int(left));
            ended = ready > 0 || (ready < 0 && errno != EINTR);
        } else {
            // A kernel without pidfd: look again every few milliseconds.
            const pid_t reaped = waitpid(child, nullptr, WNOHANG);
            if (reaped == child || (reaped < 0 && errno == ECHILD))
                return;
            const timespec pause{0, 20 * 1000 * 1000};
            nanosleep(&pause, nullptr);
        }
    }
    if (!ended) {
        if (pidfd >= 0)
            syscall(SYS_pidfd_send_signal, pidfd, SIGKILL, nullptr, 0);
        else
            kill(child, SIGKILL);
    }
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (pidfd >= 0)
        close(pidfd);
}

// Asks the server to cancel what the connection's backend runs. The request
// goes on a connection of its own, which a dead network can hold up for
// minutes: PQcancel has no time limit. It runs in a child process (PQcancel
// calls only async-signal-safe functions, so it may run after a fork in a
// program with threads), which is given a few seconds and then killed. Nothing
// of the request outlives the call: no thread is left running code of the
// library that holds this driver when its program unloads it.
void askToCancel(PGconn *conn)
{
    PGcancel *cancel = PQgetCancel(conn);
    if (!cancel)
        return;
    const pid_t child = fork();
    if (child == 0) {
        char error[256];
        _exit(PQcancel(cancel, error, int(sizeof error)) == 1 ? 0 : 1);
    }
    PQfreeCancel(cancel);
    if (child > 0)
        endChild(child, std::chrono::seconds(5));
}

}  // namespace

Pipeline::Pipeline(PGconn *conn, std::chrono::milliseconds callTimeout) : m_conn(conn), m_callTimeout(callTimeout)
{
    if (PQenterPipelineMode(conn) != 1)
        throw PQstatus(conn) == CONNECTION_OK ? notConnected() : endOfFileOnChannel();
}

Pipeline::~Pipeline()
{
    if (!m_finished && PQstatus(m_conn) == CONNECTION_OK) {
        try {
            finish();
        } catch (const DbError &) {
            // timed out: the session is given up by whoever owns it
        }
    }
    PQexitPipelineMode(m_conn);
}

bool Pipeline::flush()
{
    for (;;) {
        const int left = PQflush(m_conn);
        if (left == 0)
            return true;
        if (left < 0)
            return false;
        // Reading what the server sends meanwhile keeps it from blocking on us.
        if (!waitFor(m_conn, true, m_callTimeout.count() > 0, m_deadline))
            timedOut();
        if (PQconsumeInput(m_conn) != 1)
            return false;
    }
}

PGresult *Pipeline::nextResult()
{
    while (PQisBusy(m_conn)) {
        if (!waitFor(m_conn, false, m_callTimeout.count() > 0, m_deadline))
            timedOut();
        if (PQconsumeInput(m_conn) != 1)
            return nullptr;
    }
    return PQgetResult(m_conn);
}

void Pipeline::timedOut()
{
    askToCancel(m_conn);
    throw ora::error(ora::CallTimedOut, QString::number(double(m_callTimeout.count()) / 1000.0));
}

void Pipeline::queued(int ok)
{
    // A message that could not be queued: the link is gone; finish() says so.
    if (ok != 1)
        m_sendFailed = true;
    else
        m_order.push_back(m_statements++);
    m_syncedLast = false;
}

int Pipeline::query(const QByteArray &sql, const std::vector<const char *> &values)
{
    queued(PQsendQueryParams(m_conn, sql.constData(), int(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    return m_statements - 1;
}

int Pipeline::prepare(const QByteArray &name, const QByteArray &sql, const std::vector<Oid> &types)
{
    queued(PQsendPrepare(m_conn, name.constData(), sql.constData(), int(types.size()), types.data()));
    return m_statements - 1;
}

int Pipeline::execPrepared(const QByteArray &name, const std::vector<const char *> &values)
{
    queued(PQsendQueryPrepared(m_conn, name.constData(), int(values.size()), values.data(), nullptr, nullptr, 0));
    return m_statements - 1;
}

void Pipeline::sync()
{
    if (PQpipelineSync(m_conn) != 1)
        m_sendFailed = true;
    else
        m_order.push_back(-1);
    m_syncedLast = true;
}

bool Pipeline::finish()
{
    m_finished = true;
    m_deadline = Clock::now() + m_callTimeout;
    if (!m_syncedLast)
        sync();
    m_results.resize(size_t(m_statements));
    if (m_sendFailed || !flush())
        return false;
    for (const int entry : m_order) {
        ResultPtr r(nextResult());
        if (!r || PQstatus(m_conn) != CONNECTION_OK)
            return false;
        if (entry < 0) {
            if (PQresultStatus(r.get()) != PGRES_PIPELINE_SYNC)
                return false;
            continue;
        }
        // A statement's results end with a null result.
        while (PGresult *more = nextResult())
            PQclear(more);
        m_results[size_t(entry)] = std::move(r);
    }
    return PQstatus(m_conn) == CONNECTION_OK;
}

ExecStatusType Pipeline::status(int i) const
{
    const PGresult *r = m_results.at(size_t(i)).get();
    return r ? PQresultStatus(r) : PGRES_PIPELINE_ABORTED;
}

}  // namespace db::postgres
