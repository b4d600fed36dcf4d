#include "platform/db/postgres/PgDriver.h"

#include "platform/db/postgres/PgDialect.h"
#include "platform/db/postgres/PgRoleProof.h"
#include "platform/db/postgres/PgSession.h"
#include "platform/db/postgres/PgTypes.h"

#include <QDateTime>
#include <algorithm>
#include <functional>

namespace db::postgres {

PGconn *PgSessionCore::live()
{
    if (closed || broken || !conn)
        throw notConnected();
    return conn.get();
}

void PgSessionCore::fail(const PGresult *result, StatementKind kind)
{
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        broken = true;
        throw endOfFileOnChannel();
    }
    throw serverError(conn.get(), result, kind);
}

namespace {

constexpr Oid kTimestampOid = 1114;

// A bound value as the server's text input; '' is NULL, dates 'YYYY-MM-DD HH:MM:SS'.
QByteArray boundText(ParamType type, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QByteArray();
    switch (type) {
    case ParamType::Float: {
        bool ok = true;
        const double d = value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble();
        if (!ok)
            throw DbError(ora::InvalidNumber, QStringLiteral("invalid number"));
        return textValue(QVariant(d));
    }
    case ParamType::Date:
        if (value.typeId() == QMetaType::QString) {
            const QString s = value.toString().trimmed();
            QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (!dt.isValid())
                dt = QDate::fromString(s, QStringLiteral("yyyy-MM-dd")).startOfDay();
            if (!dt.isValid())
                throw DbError(ora::LiteralDoesNotMatchFormat, QStringLiteral("literal does not match format string"));
            return textValue(QVariant(dt));
        }
        return textValue(value);
    case ParamType::String:
        return textValue(QVariant(value.toString()));
    }
    return textValue(value);
}

class PgStatement : public DriverStatement {
public:
    PgStatement(std::shared_ptr<PgSessionCore> core, ServerSql sql) : m_core(std::move(core)), m_sql(std::move(sql))
    {
        for (const QString &n : m_sql.parameters)
            if (std::find(m_names.begin(), m_names.end(), n) == m_names.end())
                m_names.push_back(n);
    }

    ~PgStatement() override
    {
        // The server keeps a prepared statement until the session ends or it is deallocated.
        if (!m_prepared.isEmpty() && !m_core->closed && !m_core->broken)
            ResultPtr(PQexec(m_core->conn.get(), ("DEALLOCATE " + m_prepared).constData()));
    }

    std::vector<QString> parameterNames() const override { return m_names; }

    void bind(const QString &name, ParamType type, const QVariant &value) override
    {
        if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
            throw DbError(ora::BindVariableDoesNotExist, QStringLiteral("bind variable does not exist"));
        m_values[name] = {boundText(type, value), type == ParamType::Date ? kTimestampOid : Oid(0)};
    }

    bool execute() override
    {
        PGconn *c = m_core->live();
        reset(false);
        if (m_sql.kind == ServerSql::Kind::SetRole) {
            enableRole(c);
            return false;
        }
        std::vector<QByteArray> values;
        // A date is a timestamp to the server (a bare date parameter reads back as a
        // date); every other value takes the type of what it meets, so a number
        // compared with a NUMBER column keeps that column's index.
        std::vector<Oid> types;
        for (const QString &n : m_sql.parameters) {
            auto it = m_values.find(n);
            if (it == m_values.end())
                throw DbError(ora::NotAllVariablesBound, QStringLiteral("not all variables bound"));
            values.push_back(it->second.first);
            types.push_back(it->second.second);
        }
        for (const QVariant &v : m_sql.literals) {
            values.push_back(textValue(v));
            types.push_back(0);
        }
        if (!m_prepared.isEmpty() && types != m_preparedTypes) {
            ResultPtr(PQexec(c, ("DEALLOCATE " + m_prepared).constData()));
            m_prepared.clear();
        }
        std::vector<const char *> ptrs;
        for (const QByteArray &v : values)
            ptrs.push_back(v.isNull() ? nullptr : v.constData());
        const StatementKind kind = m_sql.reads ? StatementKind::Read : StatementKind::Write;
        if (m_prepared.isEmpty()) {
            // Prepared once on the server, with the parameters' types left to the
            // server (they follow the columns they meet), then run again and again.
            const QByteArray name = "r211_" + QByteArray::number(++m_core->nextStatement);
            ResultPtr p(PQprepare(c, name.constData(), m_sql.text.toUtf8().constData(), int(types.size()), types.data()));
            if (PQresultStatus(p.get()) != PGRES_COMMAND_OK)
                m_core->fail(p.get(), kind);
            m_prepared = name;
            m_preparedTypes = types;
        }
        m_result.reset(PQexecPrepared(c, m_prepared.constData(), int(ptrs.size()), ptrs.data(), nullptr, nullptr, 0));
        const ExecStatusType st = PQresultStatus(m_result.get());
        if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) {
            ResultPtr failed = std::move(m_result);
            m_core->fail(failed.get(), kind);
        }
        if (st == PGRES_COMMAND_OK || m_sql.kind != ServerSql::Kind::Query) {
            m_result.reset();
            return false;
        }
        m_columns.clear();
        const int count = PQnfields(m_result.get());
        for (int i = 0; i < count; ++i) {
            ColumnInfo info = columnInfo(m_result.get(), i);
            const QString name = m_sql.names.columnName(i, count);
            if (!name.isEmpty())
                info.name = name;
            m_columns.push_back(info);
        }
        return true;
    }

    const std::vector<ColumnInfo> &columns() const override { return m_columns; }

    bool fetch() override
    {
        if (!m_result)
            return false;
        if (m_core->closed || m_core->broken)
            throw notConnected();
        return ++m_row < PQntuples(m_result.get());
    }

    QVariant value(int column) const override
    {
        if (!m_result || m_row < 0 || m_row >= PQntuples(m_result.get()) || column < 0
            || size_t(column) >= m_columns.size())
            return QVariant();
        return cellValue(m_result.get(), m_row, column, m_columns[size_t(column)].sourceType);
    }

    void reset() override { reset(true); }

private:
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
        call(c, "SELECT sys_catalog.set_role($1, $2)", {role, proof}, [](const PGresult *r) {
            // The challenge went to one server session and the proof to another.
            const char *detail = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
            if (detail && QByteArray(detail) == "no challenge open in this server session")
                throw DbError(ora::MissingOrInvalidRolePassword, sessionChangedText());
        });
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
        ResultPtr r(PQexecParams(c, sql, int(ptrs.size()), nullptr, ptrs.data(), nullptr, nullptr, 0));
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) {
            if (explain && PQstatus(c) == CONNECTION_OK)
                explain(r.get());
            m_core->fail(r.get(), StatementKind::Write);
        }
        return r;
    }

    void reset(bool clearBindings)
    {
        m_result.reset();
        m_row = -1;
        if (clearBindings)
            m_values.clear();
    }

    std::shared_ptr<PgSessionCore> m_core;
    ServerSql m_sql;
    std::vector<QString> m_names;
    std::map<QString, std::pair<QByteArray, Oid>> m_values;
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
void loadCatalog(PgSessionCore &core)
{
    ResultPtr r = run(core.conn.get(), QStringLiteral(
        "SELECT n.nspname, c.relname, NULL::boolean FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        " WHERE c.relkind IN ('r', 'v', 'm', 'p') AND n.nspname = upper(n.nspname) AND n.nspname !~ '^PG_'"
        " UNION ALL"
        " SELECT n.nspname, p.proname, p.prorettype <> 'void'::regtype FROM pg_proc p"
        " JOIN pg_namespace n ON n.oid = p.pronamespace"
        " WHERE n.nspname = upper(n.nspname) AND n.nspname !~ '^PG_'"), {}, StatementKind::Read);
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const QString schema = QString::fromUtf8(PQgetvalue(r.get(), i, 0));
        const QString name = schema + QLatin1Char('.') + QString::fromUtf8(PQgetvalue(r.get(), i, 1));
        core.catalog.schemas.insert(schema);
        if (PQgetisnull(r.get(), i, 2))
            core.catalog.tables.insert(name);
        else
            core.catalog.routines[name] = *PQgetvalue(r.get(), i, 2) == 't' ? sql::RoutineShape::Function
                                                                             : sql::RoutineShape::Procedure;
    }
}

class PgDriver : public Driver {
public:
    std::unique_ptr<DriverSession> connect(const ConnectSettings &settings) override
    {
        auto core = std::make_shared<PgSessionCore>();
        core->user = settings.userName.trimmed().toUpper();
        if (core->user.isEmpty())
            throw invalidLogon();
        // Logins are kept upper case, as the plant server reports USER.
        core->conn = connectTo(settings.database, core->user, settings.password);
        run(core->conn.get(), QStringLiteral("SET DateStyle = ISO; SET client_min_messages = warning"));
        loadCatalog(*core);
        return std::make_unique<PgSession>(std::move(core));
    }
};

}  // namespace

std::unique_ptr<Driver> makePostgresDriver() { return std::make_unique<PgDriver>(); }

}  // namespace db::postgres
