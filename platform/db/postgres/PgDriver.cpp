#include "platform/db/postgres/PgDriver.h"

#include "platform/db/DriverStatementBase.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/db/postgres/PgDialect.h"
#include "platform/db/postgres/PgLinkSettings.h"
#include "platform/db/postgres/PgPipeline.h"
#include "platform/db/postgres/PgRoleProof.h"
#include "platform/db/postgres/PgSession.h"
#include "platform/db/postgres/PgTypes.h"

#include <algorithm>
#include <functional>

namespace db::postgres {

PGconn *PgSessionCore::live()
{
    if (closed || broken || !conn)
        throw notConnected();
    return conn.get();
}

void PgSessionCore::lost()
{
    broken = true;
    // What the network said ("connection timed out", "connection reset by
    // peer"): a stalled link and a server that went away read differently.
    const QString reason = QString::fromUtf8(PQerrorMessage(conn.get())).trimmed().section(QLatin1Char('\n'), 0, 0);
    if (reason.isEmpty())
        throw ora::error(ora::EndOfFileOnChannel);
    throw ora::error(ora::EndOfFileOnChannel, reason);
}

bool PgSessionCore::finish(Pipeline &pipeline)
{
    try {
        return pipeline.finish();
    } catch (const DbError &) {
        broken = true;
        throw;
    }
}

void PgSessionCore::fail(const PGresult *result, StatementKind kind)
{
    if (PQstatus(conn.get()) != CONNECTION_OK)
        lost();
    // The gate finds no role in a server session where this connection
    // enabled it: the statement reached another server session.
    const char *hint = PQresultErrorField(result, PG_DIAG_MESSAGE_HINT);
    if (roleEnabled && hint && QByteArray(hint) == kNoRoleEnabledHint)
        throw ora::sessionChanged(ora::error(ora::EndOfFileOnChannel));
    throw serverError(conn.get(), result, kind);
}

namespace {

constexpr Oid kTimestampOid = 1114;

class PgStatement : public DriverStatementBase {
public:
    PgStatement(std::shared_ptr<PgSessionCore> core, ServerSql sql) : m_core(std::move(core)), m_sql(std::move(sql))
    {
        for (const QString &n : m_sql.parameters)
            addParameterName(n);
    }

    ~PgStatement() override
    {
        // The server keeps a prepared statement until the session ends or it is deallocated.
        if (!m_prepared.isEmpty() && !m_core->closed && !m_core->broken)
            m_core->unusedStatements.push_back(m_prepared);
    }

    // A batch of reads goes to the server in one pipeline (one round trip).
    std::vector<BatchResult> runBatch(const std::vector<BoundSet> &sets) override
    {
        // A batch shares one implicit transaction: only reads go together.
        if (m_sql.kind != ServerSql::Kind::Query || !m_sql.reads || sets.empty())
            return DriverStatementBase::runBatch(sets);
        std::vector<Execution> executions;
        executions.reserve(sets.size());
        for (const BoundSet &set : sets) {
            executions.push_back(executionOf([&set](const QString &name) { return set.at(name); }));
            // One prepared statement serves one list of parameter types.
            if (executions.back().types != executions.front().types)
                return DriverStatementBase::runBatch(sets);
        }
        PGconn *c = m_core->live();
        std::vector<BatchResult> batch;
        batch.reserve(sets.size());
        for (const ResultPtr &r : runPipelined(c, executions)) {
            BatchResult out;
            if (PQresultStatus(r.get()) == PGRES_TUPLES_OK) {
                out.hasRows = true;
                out.columns = columnsOf(r.get());
                const int rows = PQntuples(r.get());
                out.rows.reserve(size_t(rows));
                for (int row = 0; row < rows; ++row) {
                    std::vector<QVariant> values;
                    values.reserve(out.columns.size());
                    for (size_t col = 0; col < out.columns.size(); ++col)
                        values.push_back(cellValue(r.get(), row, int(col), out.columns[col].sourceType));
                    out.rows.push_back(std::move(values));
                }
            }
            batch.push_back(std::move(out));
        }
        return batch;
    }

    const std::vector<ColumnInfo> &columns() const override { return m_columns; }

    QVariant value(int column) const override
    {
        if (!m_result || m_row < 0 || m_row >= PQntuples(m_result.get()) || column < 0
            || size_t(column) >= m_columns.size())
            return QVariant();
        return cellValue(m_result.get(), m_row, column, m_columns[size_t(column)].sourceType);
    }

private:
    struct Execution {
        std::vector<QByteArray> values;
        // A date is a timestamp to the server (a bare date parameter reads back as a
        // date); every other value takes the type of what it meets, so a number
        // compared with a NUMBER column keeps that column's index.
        std::vector<Oid> types;
    };

    bool sessionClosed() const override { return m_core->closed || m_core->broken; }

    bool run() override
    {
        PGconn *c = m_core->live();
        endRun();
        if (m_sql.kind == ServerSql::Kind::SetRole) {
            enableRole(c);
            return false;
        }
        std::vector<ResultPtr> results = runPipelined(c, {executionOf([this](const QString &name) { return bindingOf(name); })});
        m_result = std::move(results.front());
        if (PQresultStatus(m_result.get()) == PGRES_COMMAND_OK || m_sql.kind != ServerSql::Kind::Query) {
            m_result.reset();
            return false;
        }
        m_columns = columnsOf(m_result.get());
        return true;
    }

    bool nextRow() override { return m_result && ++m_row < PQntuples(m_result.get()); }

    void endRun() override
    {
        m_result.reset();
        m_row = -1;
    }

    // The server's parameters in order: the bound values (`valueOf` a
    // name), then the literals the translation took out of the text.
    Execution executionOf(const std::function<BoundValue(const QString &)> &valueOf) const
    {
        Execution e;
        for (const QString &n : m_sql.parameters) {
            const BoundValue bound = valueOf(n);
            const QByteArray text = textValue(bound.value);
            e.values.push_back(bound.type == ParamType::Date && !text.isNull() ? serverDateText(text) : text);
            e.types.push_back(bound.type == ParamType::Date ? kTimestampOid : Oid(0));
        }
        for (const QVariant &v : m_sql.literals) {
            e.values.push_back(textValue(v));
            e.types.push_back(0);
        }
        return e;
    }

    // Runs the executions (all with the same parameter types) in one pipeline,
    // so they cost one round trip together: statements no longer used are
    // deallocated first (behind their own sync point, so their outcome
    // touches nothing else), the statement is prepared when it is not yet
    // (prepared once, with the parameters' types left to the server: they
    // follow the columns they meet), then each execution runs. Throws the
    // error of the first that failed.
    std::vector<ResultPtr> runPipelined(PGconn *c, const std::vector<Execution> &executions)
    {
        const StatementKind kind = m_sql.reads ? StatementKind::Read : StatementKind::Write;
        const std::vector<Oid> &types = executions.front().types;
        if (!m_prepared.isEmpty() && types != m_preparedTypes) {
            m_core->unusedStatements.push_back(m_prepared);
            m_prepared.clear();
        }
        Pipeline pipeline(c, m_core->callTimeout);
        if (!m_core->unusedStatements.empty()) {
            for (const QByteArray &name : m_core->unusedStatements)
                pipeline.query("DEALLOCATE " + name);
            m_core->unusedStatements.clear();
            pipeline.sync();
        }
        QByteArray name = m_prepared;
        int prepared = -1;
        if (name.isEmpty()) {
            name = "r211_" + QByteArray::number(++m_core->nextStatement);
            prepared = pipeline.prepare(name, m_sql.text.toUtf8(), types);
        }
        std::vector<int> runs;
        runs.reserve(executions.size());
        for (const Execution &e : executions) {
            std::vector<const char *> ptrs;
            ptrs.reserve(e.values.size());
            for (const QByteArray &v : e.values)
                ptrs.push_back(v.isNull() ? nullptr : v.constData());
            runs.push_back(pipeline.execPrepared(name, ptrs));
        }
        if (!m_core->finish(pipeline)) {
            // The link went, or the results did not come back as sent: either
            // way the session is not to be used again.
            m_core->lost();
        }
        if (prepared >= 0) {
            if (pipeline.status(prepared) != PGRES_COMMAND_OK)
                m_core->fail(pipeline.results()[size_t(prepared)].get(), kind);
            m_prepared = name;
            m_preparedTypes = types;
        }
        std::vector<ResultPtr> results;
        results.reserve(runs.size());
        for (const int i : runs) {
            const ExecStatusType st = pipeline.status(i);
            if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
                m_core->fail(pipeline.results()[size_t(i)].get(), kind);
            results.push_back(pipeline.take(i));
        }
        return results;
    }

    std::vector<ColumnInfo> columnsOf(const PGresult *r) const
    {
        std::vector<ColumnInfo> columns;
        const int count = PQnfields(r);
        for (int i = 0; i < count; ++i) {
            ColumnInfo info = columnInfo(r, i);
            const QString name = m_sql.names.columnName(i, count);
            if (!name.isEmpty())
                info.name = name;
            columns.push_back(info);
        }
        return columns;
    }

    // SET ROLE ... IDENTIFIED BY: the server's challenge, then the proof made
    // from the password, which itself never leaves this process.
    void enableRole(PGconn *c)
    {
        const QVariant &role = m_sql.literals.at(0);
        QVariant proof;
        if (!role.isNull()) {
            const ResultPtr challenge = call(c, "SELECT sys_catalog.role_challenge($1)", {role});
            const QVariant &password = m_sql.literals.at(1);
            if (!password.isNull())
                proof = roleProof(QString::fromUtf8(PQgetvalue(challenge.get(), 0, 0)), password.toString());
        }
        call(c, "SELECT sys_catalog.set_role($1, $2)", {role, proof}, [&role](const PGresult *r) {
            // The challenge went to one server session and the proof to another.
            const char *hint = PQresultErrorField(r, PG_DIAG_MESSAGE_HINT);
            if (hint && QByteArray(hint) == kNoChallengeOpenHint)
                throw ora::sessionChanged(ora::error(ora::MissingOrInvalidRolePassword, role.toString()));
        });
        m_core->roleEnabled = !role.isNull();
    }

    // A server routine called with values; `explain` may throw a more telling
    // error for a failure before the server's own is thrown.
    ResultPtr call(PGconn *c, const char *sql, const std::vector<QVariant> &values,
                   const std::function<void(const PGresult *)> &explain = {})
    {
        std::vector<QByteArray> texts;
        for (const QVariant &v : values)
            texts.push_back(v.isNull() ? QByteArray() : textValue(v));
        std::vector<const char *> ptrs;
        for (const QByteArray &t : texts)
            ptrs.push_back(t.isNull() ? nullptr : t.constData());
        Pipeline pipeline(c, m_core->callTimeout);
        const int i = pipeline.query(sql, ptrs);
        if (!m_core->finish(pipeline))
            m_core->lost();
        ResultPtr r = pipeline.take(i);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            if (explain && PQstatus(c) == CONNECTION_OK)
                explain(r.get());
            m_core->fail(r.get(), StatementKind::Write);
        }
        return r;
    }

    std::shared_ptr<PgSessionCore> m_core;
    ServerSql m_sql;
    QByteArray m_prepared;
    std::vector<Oid> m_preparedTypes;
    ResultPtr m_result;
    int m_row = -1;
    std::vector<ColumnInfo> m_columns;
};

class PgSession : public DriverSession {
public:
    explicit PgSession(std::shared_ptr<PgSessionCore> core) : m_core(std::move(core)) {}
    ~PgSession() override { m_core->closed = true; }

    std::unique_ptr<DriverStatement> prepare(const QString &sql) override
    {
        m_core->live();
        return std::make_unique<PgStatement>(m_core, toServerSql(sql, *m_core));
    }

    bool isAlive() const override { return !m_core->broken && PQstatus(m_core->conn.get()) == CONNECTION_OK; }

private:
    std::shared_ptr<PgSessionCore> m_core;
};

// The plant's objects as this login sees them: upper-case schemas hold the
// plant's views and routines (the server's own and the extensions' are lower case).
const char *const kCatalogSql =
    "SELECT n.nspname, c.relname, NULL::boolean FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
    " WHERE c.relkind IN ('r', 'v', 'm', 'p') AND n.nspname = upper(n.nspname) AND n.nspname !~ '^PG_'"
    " UNION ALL"
    " SELECT n.nspname, p.proname, p.prorettype <> 'void'::regtype FROM pg_proc p"
    " JOIN pg_namespace n ON n.oid = p.pronamespace"
    " WHERE n.nspname = upper(n.nspname) AND n.nspname !~ '^PG_'";

void loadCatalog(PgSessionCore &core, const PGresult *r)
{
    for (int i = 0; i < PQntuples(r); ++i) {
        const QString schema = QString::fromUtf8(PQgetvalue(r, i, 0));
        const QString name = schema + QLatin1Char('.') + QString::fromUtf8(PQgetvalue(r, i, 1));
        core.catalog.schemas.insert(schema);
        if (PQgetisnull(r, i, 2))
            core.catalog.tables.insert(name);
        else
            core.catalog.routines[name] = *PQgetvalue(r, i, 2) == 't' ? sql::RoutineShape::Function
                                                                         : sql::RoutineShape::Procedure;
    }
}

const char *const kSessionSettingsSql =
    "DO $$ BEGIN IF to_regprocedure('sys_catalog.apply_session_settings()') IS NOT NULL THEN"
    " PERFORM sys_catalog.apply_session_settings(); END IF; END $$";

// The session's settings and the catalog, in one round trip.
void setUpSession(PgSessionCore &core)
{
    PGconn *c = core.conn.get();
    Pipeline pipeline(c, core.callTimeout);
    // The plant's planner settings for the module's own statements (JIT off
    // and random_page_cost, more once its estimates were hardened; the
    // catalog's planner_settings.sql says why).
    const int steps[] = {pipeline.query("SET DateStyle = ISO"), pipeline.query("SET client_min_messages = warning"),
                         pipeline.query(kSessionSettingsSql), pipeline.query(kCatalogSql)};
    if (!core.finish(pipeline))
        throw serverError(c, nullptr);
    for (const int i : steps) {
        const ExecStatusType st = pipeline.status(i);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            throw serverError(c, pipeline.results()[size_t(i)].get(), StatementKind::Read);
    }
    loadCatalog(core, pipeline.results()[size_t(steps[3])].get());
}

class PgDriver : public Driver {
public:
    std::unique_ptr<DriverSession> connect(const ConnectSettings &settings) override
    {
        auto core = std::make_shared<PgSessionCore>();
        core->user = connectLogin(settings.userName);
        if (core->user.isEmpty())
            throw invalidLogon();
        // Logins are kept upper case, as the plant server reports USER.
        core->conn = connectTo(settings.database, core->user, settings.password);
        // Every call waits for the server in poll() with its deadline.
        core->callTimeout = linkTarget(settings.database).callTimeout;
        if (PQsetnonblocking(core->conn.get(), 1) != 0)
            throw endOfFileOnChannel();
        setUpSession(*core);
        return std::make_unique<PgSession>(std::move(core));
    }
};

}  // namespace

std::unique_ptr<Driver> makePostgresDriver() { return std::make_unique<PgDriver>(); }

}  // namespace db::postgres
