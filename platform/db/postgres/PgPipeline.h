#pragma once
// Statements sent to the server together in libpq's pipeline mode: every
// message is written first, then the results are read in the order sent, so
// a whole pipeline costs one round trip however many statements it holds.
// A sync point ends an implicit transaction: an error aborts the statements
// after it up to the next sync point, never those behind one.
// The whole call has a deadline: the connection is non-blocking and every
// wait for the server is a poll() that ends with it.
#include "platform/db/postgres/PgUtil.h"

#include <QByteArray>
#include <chrono>
#include <vector>

namespace db::postgres {

class Pipeline {
public:
    // Enters pipeline mode; throws ORA-03114 when the connection is not idle.
    // `callTimeout` bounds finish() (zero: no bound).
    Pipeline(PGconn *conn, std::chrono::milliseconds callTimeout);
    // Leaves pipeline mode (reading what is left when finish() was not reached).
    ~Pipeline();
    Pipeline(const Pipeline &) = delete;
    Pipeline &operator=(const Pipeline &) = delete;

    // Each queues one statement and gives the index of its result.
    int query(const QByteArray &sql, const std::vector<const char *> &values = {});
    int prepare(const QByteArray &name, const QByteArray &sql, const std::vector<Oid> &types);
    int execPrepared(const QByteArray &name, const std::vector<const char *> &values);
    void sync();

    // Sends a last sync point when needed, flushes and reads every result.
    // Each statement gets its own result (null for one aborted by an earlier
    // error). False when the connection was lost on the way. When the call
    // timeout passes first, the server is asked to cancel the statement and
    // ORA-03156 is thrown; the connection is then not to be used again (what
    // the server still sends is unknown).
    bool finish();
    const std::vector<ResultPtr> &results() const { return m_results; }
    ResultPtr take(int i) { return std::move(m_results[size_t(i)]); }

    // The status of result i; PGRES_PIPELINE_ABORTED for none.
    ExecStatusType status(int i) const;

private:
    void queued(int ok);
    // Writes what is queued; false when the link went.
    bool flush();
    // The next result without blocking past the deadline (null: none, or the
    // link went).
    PGresult *nextResult();
    [[noreturn]] void timedOut();

    PGconn *m_conn;
    std::chrono::milliseconds m_callTimeout;
    std::chrono::steady_clock::time_point m_deadline;
    int m_statements = 0;
    std::vector<int> m_order;  // what was sent: a statement's index, or -1 for a sync point
    bool m_syncedLast = false;
    bool m_sendFailed = false;
    bool m_finished = false;
    std::vector<ResultPtr> m_results;
};

}  // namespace db::postgres
