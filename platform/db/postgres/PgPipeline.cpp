#include "platform/db/postgres/PgPipeline.h"

namespace db::postgres {

Pipeline::Pipeline(PGconn *conn) : m_conn(conn)
{
    if (PQenterPipelineMode(conn) != 1)
        throw PQstatus(conn) == CONNECTION_OK ? notConnected() : endOfFileOnChannel();
}

Pipeline::~Pipeline()
{
    if (!m_finished && PQstatus(m_conn) == CONNECTION_OK)
        finish();
    PQexitPipelineMode(m_conn);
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
    if (!m_syncedLast)
        sync();  // also flushes what is queued
    m_results.resize(size_t(m_statements));
    if (m_sendFailed)
        return false;
    for (const int entry : m_order) {
        ResultPtr r(PQgetResult(m_conn));
        if (!r || PQstatus(m_conn) != CONNECTION_OK)
            return false;
        if (entry < 0) {
            if (PQresultStatus(r.get()) != PGRES_PIPELINE_SYNC)
                return false;
            continue;
        }
        // A statement's results end with a null result.
        while (PGresult *more = PQgetResult(m_conn))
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
