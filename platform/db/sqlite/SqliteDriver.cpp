/*
 * Opens a database file as a server session. SqliteDriver::connect goes from path to login to
 * session: it opens the file, checks for the catalog, verifies the user, then fills a SessionCore
 * with the names and routines that later translation needs. The order matters, because checkLogin
 * and loadContext read catalog tables before installAuthorizer puts the session's access rules in
 * place. The finished core is shared between the SqliteSession and its statements, so it lives
 * until the last of them is gone.
 */
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/ConnectParameters.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SessionCore.h"
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <QFileInfo>

namespace db::sqlite {

namespace {

// Passed to sqlite3_busy_timeout: a locked file is retried for up to one second before SQLITE_BUSY
// comes back, which sqliteError reports as ResourceBusy.
constexpr int kBusyTimeoutMs = 1000;

class SqliteSession : public DriverSession {
public:
    explicit SqliteSession(std::shared_ptr<SessionCore> core) : m_core(std::move(core)) {}
    // Statements still alive keep the handle; they answer "not connected".
    ~SqliteSession() override { m_core->closed = true; }

    std::unique_ptr<DriverStatement> prepare(const QString &sql) override { return makeStatement(m_core, sql); }

private:
    // Shared with every statement that prepare makes, so destroying the session sets the closed
    // flag but does not pull the core from under them.
    std::shared_ptr<SessionCore> m_core;
};

// Returns normally only when the password matches the stored hash. An unknown user and a wrong
// password both end in invalidLogon, so the caller cannot tell them apart, while a database
// failure is raised as its own error.
void checkLogin(SessionCore &c, const QString &user, const QString &password)
{
    StmtHandle st;
    const QByteArray sql =
        QStringLiteral("SELECT SALT, HASH, ITERATIONS FROM %1 WHERE NAME = ?1").arg(QLatin1String(catalog::kUsers)).toUtf8();
    int rc = sqlite3_prepare_v2(c.db, sql.constData(), -1, st.out(), nullptr);
    if (rc != SQLITE_OK)
        c.raise(rc);
    bindVariant(st.get(), 1, user);
    rc = sqlite3_step(st.get());
    // SQLITE_DONE is no failure here: it means that no row has this name, and it is handled below
    // as an unknown user.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        c.raise(rc);
    catalog::PasswordHash stored;
    if (rc == SQLITE_ROW) {
        stored.salt = columnVariant(st.get(), 0).toByteArray();
        stored.hash = columnVariant(st.get(), 1).toByteArray();
        stored.iterations = sqlite3_column_int(st.get(), 2);
    }
    // An unknown user costs the same check as a wrong password.
    if (rc != SQLITE_ROW) {
        catalog::verifyNothing(password);
        throw invalidLogon();
    }
    if (!catalog::verifyPassword(password, stored))
        throw invalidLogon();
}

// Fills the core with what translation and block calls look up: schemas, tables, routines and the
// clock offset. It runs once per connect, so objects added to the file afterwards are unknown to a
// session already open.
void loadContext(SessionCore &c)
{
    {
        StmtHandle st;
        int rc = sqlite3_prepare_v2(c.db, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')", -1,
                                    st.out(), nullptr);
        if (rc != SQLITE_OK)
            c.raise(rc);
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            const QString name = columnText(st.get(), 0);
            const qsizetype dot = name.indexOf(QLatin1Char('.'));
            // Stored names have the form SCHEMA.TABLE. "ZARKO.ITEM" has its dot at 5 and gives
            // schema ZARKO; a name with no dot (-1) or with a leading dot (0) is left out, as are
            // the catalog's own tables.
            if (dot > 0 && !catalog::isCatalogTable(name)) {
                c.names.schemas.insert(name.left(dot).toUpper());
                c.names.tables.insert(name.toUpper());
            }
        }
        if (rc != SQLITE_DONE)
            c.raise(rc);
    }
    {
        StmtHandle st;
        const QByteArray sql =
            QStringLiteral("SELECT NAME, KIND, TARGET FROM %1").arg(QLatin1String(catalog::kRoutines)).toUtf8();
        int rc = sqlite3_prepare_v2(c.db, sql.constData(), -1, st.out(), nullptr);
        if (rc != SQLITE_OK)
            c.raise(rc);
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
            // The name is put in upper case because it serves as the key of both maps below, and
            // BlockStatement looks routines up by it.
            Routine r{columnText(st.get(), 0).toUpper(), RoutineKind(sqlite3_column_int(st.get(), 1)),
                      columnText(st.get(), 2)};
            // A schema may hold routines and no table, so its name is taken from here too:
            // "ZARKO.PKG_ZARKO.GET_EMPRESA" adds ZARKO.
            c.names.schemas.insert(r.name.section(QLatin1Char('.'), 0, 0));
            // Translation needs only to know whether the name is a function or a procedure; the
            // kind and target stay in c.routines for running it. With emplace, the first of two
            // names that differ only in case wins in both maps.
            c.names.routines.emplace(r.name, r.isFunction() ? sql::RoutineShape::Function : sql::RoutineShape::Procedure);
            c.routines.emplace(r.name, r);
        }
        if (rc != SQLITE_DONE)
            c.raise(rc);
    }
    {
        StmtHandle st;
        const QByteArray sql = QStringLiteral("SELECT VALUE FROM %1 WHERE KEY = 'CLOCK_OFFSET_SECONDS'")
                                   .arg(QLatin1String(catalog::kSettings))
                                   .toUtf8();
        int rc = sqlite3_prepare_v2(c.db, sql.constData(), -1, st.out(), nullptr);
        if (rc != SQLITE_OK)
            c.raise(rc);
        // The setting is optional: with no row the offset keeps its initial value. Text that is
        // not a whole number reads as 0, since toLongLong returns 0 on failure.
        rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW)
            c.clockOffsetSeconds = columnText(st.get(), 0).trimmed().toLongLong();
        else if (rc != SQLITE_DONE)
            c.raise(rc);
    }
}

class SqliteDriver : public Driver {
public:
    std::unique_ptr<DriverSession> connect(const ConnectSettings &settings) override
    {
        const QString path = connectTarget(settings.database);
        // Checked before opening, so that an empty value, a missing file and a directory all give
        // the same error as a name that cannot be resolved.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            throw cannotResolve();
        auto core = std::make_shared<SessionCore>();
        // Read-only and never created: a login changes nothing in the file.
        const int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &core->db,
                                       SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // Extended codes are not switched on yet, and every failure to open is reported alike.
        if (rc != SQLITE_OK)
            throw cannotResolve();
        // Without this, SQLite returns just the primary code, and sqliteError could not tell a
        // duplicate key from a missing parent key.
        sqlite3_extended_result_codes(core->db, 1);
        // A double-quoted name is always a name, as on the server: never a
        // string when no column has that name.
        sqlite3_db_config(core->db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(core->db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        sqlite3_busy_timeout(core->db, kBusyTimeoutMs);
        // SQLite opens a file without reading its content, so a file that is no database, or one
        // without the catalog, is turned away here.
        if (!catalog::present(core->db))
            throw cannotResolve();
        // The core keeps the login name as connectLogin returns it, and SET ROLE later compares
        // that same form with the grants.
        core->user = connectLogin(settings.userName);
        if (core->user.isEmpty())
            throw invalidLogon();
        checkLogin(*core, core->user, settings.password);
        loadContext(*core);
        core->registerFunctions();
        core->installAuthorizer();
        return std::make_unique<SqliteSession>(std::move(core));
    }
};

}  // namespace

std::unique_ptr<Driver> makeSqliteDriver() { return std::make_unique<SqliteDriver>(); }

}  // namespace db::sqlite
