#include "plantdb/PgPlant.h"

#include "plantdb/Schema.h"
#include "plantdb/ServerObjects.h"
#include "plantsession/PlantSession.h"
#include "platform/dbadmin/postgres/PgAdmin.h"
#include "platform/dbadmin/postgres/PgCatalog.h"
#include "platform/dbadmin/postgres/PgCopy.h"
#include "platform/dbadmin/postgres/PgLogins.h"
#include "platform/dbadmin/postgres/PgRoleGate.h"
#include "platform/dbadmin/postgres/PgSessionSettings.h"

#include <QFile>
#include <stdexcept>

namespace plantdb {

using db::postgres::PgAdmin;
using db::postgres::PgCatalog;
using db::postgres::PgCopy;
using db::postgres::PgLogins;
using db::postgres::PgRoleGate;
using db::postgres::PgSessionSettings;

namespace {

QString pgType(const Column &c)
{
    switch (c.kind) {
    case ColumnKind::Number:
        if (c.precision <= 0)
            return QStringLiteral("numeric");
        return QStringLiteral("numeric(%1,%2)").arg(c.precision).arg(c.scale);
    case ColumnKind::Text:
        return QStringLiteral("varchar(%1)").arg(c.length);
    case ColumnKind::Date:
        // The plant server's DATE: a date with a time of day, whole seconds.
        return QStringLiteral("timestamp(0)");
    case ColumnKind::Blob:
        return QStringLiteral("bytea");
    }
    return {};
}

QString quotedList(const QStringList &names)
{
    QStringList q;
    for (const QString &n : names)
        q << quoteIdent(n);
    return q.join(QStringLiteral(", "));
}

// sql/plant_routines.sql, compiled in as a resource.
QString plantRoutinesSql()
{
    QFile f(QStringLiteral(":/r211/plantdb/plant_routines.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw std::logic_error("plant_routines.sql missing from the program's resources");
    return QString::fromUtf8(f.readAll());
}

QString stored(const Table &t) { return PgAdmin::storedTableName(t.schema, t.name); }

QString shortName(const Table &t, const QString &suffix)
{
    // Constraint names are per schema: keep the table in them.
    return quoteIdent(QStringLiteral("%1_%2_%3").arg(t.schema, t.name, suffix).left(63));
}

void addConstraints(PgAdmin &admin, const Table &t)
{
    admin.exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (%3)")
                   .arg(stored(t), shortName(t, QStringLiteral("PK")), quotedList(t.primaryKey)));
    int n = 0;
    for (const ForeignKey &f : t.foreignKeys)
        admin.exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 FOREIGN KEY (%3) REFERENCES %4 (%5)")
                       .arg(stored(t), shortName(t, QStringLiteral("FK%1").arg(++n)), quotedList(f.columns),
                            PgAdmin::storedTableName(f.refSchema, f.refTable), quotedList(f.refColumns)));
    for (const Index &ix : t.indexes)
        admin.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)").arg(quoteIdent(ix.name), stored(t), quotedList(ix.columns)));
}

}  // namespace

void createPgSchema(PgAdmin &admin, bool constraints)
{
    admin.begin();
    try {
        if (!PgCatalog(admin).present())
            PgCatalog(admin).install();
        for (const Table &t : plantTables()) {
            QStringList defs;
            for (const Column &c : t.columns) {
                QString def = quoteIdent(c.name) + QLatin1Char(' ') + pgType(c);
                if (c.notNull)
                    def += QStringLiteral(" NOT NULL");
                if (c.name == QLatin1String("BANDA"))
                    def += QStringLiteral(" CHECK (\"BANDA\" IN (1, 2))");
                defs << def;
            }
            admin.exec(QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(stored(t), defs.join(QStringLiteral(",\n  "))));
            PgRoleGate(admin).createGatedView(t.schema, t.name, plantsession::roleName());
            if (constraints)
                addConstraints(admin, t);
        }
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
}

void finishPgSchema(PgAdmin &admin)
{
    admin.begin();
    try {
        for (const Table &t : plantTables())
            addConstraints(admin, t);
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
}

void definePgPlantRoutines(PgAdmin &admin) { admin.exec(plantRoutinesSql()); }

void installPgServerObjects(PgAdmin &admin, const QString &rolePassword)
{
    checkRolePassword(rolePassword);
    admin.begin();
    try {
        PgRoleGate(admin).createRole(plantsession::roleName(), rolePassword);
        definePgPlantRoutines(admin);
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
}

void addPgPlantUser(PgAdmin &admin, const QString &user, const QString &password)
{
    const QString name = normalUserName(user);
    checkPassword(password);
    PgLogins(admin).addUser(name, password);
    PgRoleGate(admin).grantRole(plantsession::roleName(), name);
}

void grantPgCompany(PgAdmin &admin, const QString &user, qint64 company)
{
    admin.exec(QStringLiteral("INSERT INTO %1 (\"USUARIO\", \"CODIGO_EMPRESA\") VALUES ($1, $2) ON CONFLICT DO NOTHING")
                   .arg(PgAdmin::storedTableName(QStringLiteral("ZARKO"), QStringLiteral("PERMISSAO_EMPRESA_USUARIO"))),
               {normalUserName(user), company});
}

// Statistics off for every plant column, and the ones ANALYZE wrote dropped:
// EXPLAIN shows a login the same estimates for any constant (ANALYZE still
// counts each table's rows). Without them the planner takes every condition on
// a key or a code to pick a few rows and hashes whole tables for the report's
// key joins, so the module's sessions read by index look-ups instead: the
// catalog's session_settings, which the driver applies to its own sessions
// only (never to a login: psql plans as PostgreSQL does).
void hardenPgEstimates(PgAdmin &admin)
{
    admin.begin();
    try {
        for (const Table &t : plantTables()) {
            QStringList noStatistics;
            for (const Column &c : t.columns)
                noStatistics << QStringLiteral("ALTER COLUMN %1 SET STATISTICS 0").arg(quoteIdent(c.name));
            admin.exec(QStringLiteral("ALTER TABLE %1 %2").arg(stored(t), noStatistics.join(QStringLiteral(", "))));
            admin.exec(QStringLiteral("DELETE FROM pg_catalog.pg_statistic WHERE starelid = $1::regclass"), {stored(t)});
        }
        for (const char *setting :
             {"enable_hashjoin", "enable_mergejoin", "enable_hashagg", "enable_sort", "enable_seqscan", "jit"})
            PgSessionSettings(admin).set(QString::fromLatin1(setting), QStringLiteral("off"));
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
    analyzePg(admin);
}

// VACUUM as well: after a bulk load it marks the pages all-visible, so the
// covering indexes answer without visiting the table.
void analyzePg(PgAdmin &admin) { admin.exec(QStringLiteral("VACUUM (ANALYZE)")); }

void insertPgRow(PgAdmin &admin, const Table &table, const QStringList &columns, const std::vector<QVariant> &values)
{
    QStringList names, places;
    for (int i = 0; i < columns.size(); ++i) {
        const Column *c = table.column(columns[i]);
        if (!c)
            throw std::invalid_argument(QStringLiteral("%1 has no column %2").arg(table.qualifiedName(), columns[i]).toStdString());
        names << quoteIdent(c->name);
        places << QStringLiteral("$%1").arg(i + 1);
    }
    admin.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(stored(table), names.join(QStringLiteral(", ")), places.join(QStringLiteral(", "))),
               values);
}

namespace {

// Rows of one table, encoded for COPY; sent when the loader flushes.
class CopySink : public RowSink {
public:
    CopySink(const Table &t, const QStringList &columns) : table(&t), columns(columns) {}
    void insert(const std::vector<QVariant> &values) override
    {
        PgCopy::encodeCopyRow(values, buffer);
        if (buffer.size() > (8 << 20) && onFull)
            onFull();
    }
    const Table *table;
    QStringList columns;
    QByteArray buffer;
    std::function<void()> onFull;
};

// fillDemo owns its sinks; the rows stay with the loader until the last flush.
class ForwardSink : public RowSink {
public:
    explicit ForwardSink(RowSink &to) : m_to(to) {}
    void insert(const std::vector<QVariant> &values) override { m_to.insert(values); }

private:
    RowSink &m_to;
};

}  // namespace

RowCounts generatePgDemo(PgAdmin &admin, const DemoOptions &options)
{
    std::vector<std::unique_ptr<CopySink>> sinks;
    // One COPY runs at a time, and children need their parents' rows first:
    // flush every table, parents first, whenever one buffer is full and at the end.
    auto flushAll = [&] {
        for (const Table &t : plantTables())
            for (const auto &s : sinks)
                if (s->table == &t && !s->buffer.isEmpty()) {
                    PgCopy(admin).copy(stored(t), s->columns, s->buffer);
                    s->buffer.clear();
                }
    };
    RowCounts counts;
    admin.begin();
    try {
        counts = fillDemo([&](const Table &t, const QStringList &columns) -> std::unique_ptr<RowSink> {
            sinks.push_back(std::make_unique<CopySink>(t, columns));
            sinks.back()->onFull = flushAll;
            return std::make_unique<ForwardSink>(*sinks.back());
        }, options);
        flushAll();
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
    // Keys and indexes after the load, then the planner's statistics.
    finishPgSchema(admin);
    analyzePg(admin);
    return counts;
}

}  // namespace plantdb
