/*
 * Administers a plant database file over one SQLite connection that the object owns. A file is
 * either created with a fresh catalog or opened and checked for one; after that the methods write
 * logins, roles, grants, routines and settings through exec(), which refuses to work without a
 * connection. Names are normalised before they are stored or compared, and passwords are hashed by
 * catalog::hashPassword. The methods open no transaction themselves, so a caller that wants
 * several changes to stand or fall together brackets them with begin() and commit().
 */
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"
#include "platform/dbadmin/sqlite/CatalogAdmin.h"

#include <QFileInfo>

namespace db::sqlite {

namespace {

sqlite3 *openFile(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it must be closed;
        // closing null does nothing.
        sqlite3_close_v2(db);
        throw cannotResolve();
    }
    // Result codes become specific, for example 1555 for a primary key conflict instead of the
    // general 19.
    sqlite3_extended_result_codes(db, 1);
    // A locked file is retried for up to a second before the statement fails as busy.
    sqlite3_busy_timeout(db, 1000);
    return db;
}

// Prepares `sql` with its values bound; a refused statement throws.
StmtHandle prepared(sqlite3 *db, const QString &sql, const std::vector<QVariant> &values)
{
    StmtHandle st;
    const QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), st.out(), nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, so values[0] goes to ?1.
        rc = bindVariant(st.get(), int(i) + 1, values[i]);
        if (rc != SQLITE_OK)
            throwSqliteError(db, rc);
    }
    return st;
}

void run(sqlite3 *db, const QString &sql, const std::vector<QVariant> &values)
{
    StmtHandle st = prepared(db, sql, values);
    int rc;
    // Rows are discarded, but stepping to the end is what completes the statement.
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        throwSqliteError(db, rc);
}

// True when the query gives a row.
bool anyRow(sqlite3 *db, const QString &sql, const std::vector<QVariant> &values)
{
    StmtHandle st = prepared(db, sql, values);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throwSqliteError(db, rc);
    return rc == SQLITE_ROW;
}

// Counts the rows of the latest INSERT, UPDATE or DELETE on the connection, so call it before
// running another.
int changedRows(sqlite3 *db) { return sqlite3_changes(db); }

}  // namespace

SqliteAdmin SqliteAdmin::create(const QString &path)
{
    // SQLITE_OPEN_CREATE would open an existing file without complaint, so existence is tested
    // first.
    if (QFileInfo::exists(path))
        throw ora::detailed(ora::CannotCreateDatabaseFile, QStringLiteral("the file already exists"));
    sqlite3 *db = openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // The object takes the handle before the catalog is made, so a throw from there still closes
    // it.
    SqliteAdmin admin(db);
    catalog::create(db);
    return admin;
}

SqliteAdmin::SqliteAdmin(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw cannotResolve();
    // Without the create flag, a file that vanished since the test is not made anew.
    m_db = openFile(path, SQLITE_OPEN_READWRITE);
    bool ok = false;
    try {
        ok = catalog::present(m_db);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the handle is closed here.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
    // A database without a catalog gives the same error as a missing file.
    if (!ok) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw cannotResolve();
    }
}

SqliteAdmin::SqliteAdmin(sqlite3 *db) : m_db(db) {}

SqliteAdmin::~SqliteAdmin() { sqlite3_close_v2(m_db); }

// The source is left with null: its destructor does nothing and its exec() throws notConnected.
SqliteAdmin::SqliteAdmin(SqliteAdmin &&o) noexcept : m_db(o.m_db) { o.m_db = nullptr; }

SqliteAdmin &SqliteAdmin::operator=(SqliteAdmin &&o) noexcept
{
    // Without this test, assigning an object to itself would close the handle it keeps.
    if (this != &o) {
        sqlite3_close_v2(m_db);
        m_db = o.m_db;
        o.m_db = nullptr;
    }
    return *this;
}

sqlite3 *SqliteAdmin::handle() const { return m_db; }

void SqliteAdmin::exec(const QString &sqliteSql)
{
    if (!m_db)
        throw notConnected();
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
}

void SqliteAdmin::exec(const QString &sqliteSql, const std::vector<QVariant> &values)
{
    if (!m_db)
        throw notConnected();
    run(m_db, sqliteSql, values);
}

void SqliteAdmin::begin() { exec(QStringLiteral("BEGIN")); }
void SqliteAdmin::commit() { exec(QStringLiteral("COMMIT")); }
void SqliteAdmin::rollback() { exec(QStringLiteral("ROLLBACK")); }

void SqliteAdmin::addUser(const QString &user, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    // A plain INSERT, so a name already in use is refused by the primary key instead of having its
    // password replaced.
    exec(QStringLiteral("INSERT INTO %1(NAME, SALT, HASH, ITERATIONS) VALUES(?1, ?2, ?3, ?4)")
             .arg(QLatin1String(catalog::kUsers)),
         {connectLogin(user), h.salt, h.hash, h.iterations});
}

void SqliteAdmin::setPassword(const QString &user, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("UPDATE %1 SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1")
             .arg(QLatin1String(catalog::kUsers)),
         {connectLogin(user), h.salt, h.hash, h.iterations});
    // An UPDATE that matches no row succeeds in SQLite, so an unknown login shows only in the
    // count.
    if (changedRows(m_db) == 0)
        throw ora::error(ora::UserDoesNotExist, connectLogin(user));
}

void SqliteAdmin::createRole(const QString &role, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    // Role names are trimmed and upper-cased: " oper " is stored as "OPER".
    exec(QStringLiteral("INSERT INTO %1(NAME, SALT, HASH, ITERATIONS) VALUES(?1, ?2, ?3, ?4)")
             .arg(QLatin1String(catalog::kRoles)),
         {role.trimmed().toUpper(), h.salt, h.hash, h.iterations});
}

void SqliteAdmin::setRolePassword(const QString &role, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("UPDATE %1 SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1")
             .arg(QLatin1String(catalog::kRoles)),
         {role.trimmed().toUpper(), h.salt, h.hash, h.iterations});
    if (changedRows(m_db) == 0)
        throw ora::error(ora::RoleDoesNotExist, role.trimmed().toUpper());
}

void SqliteAdmin::grantRole(const QString &role, const QString &user)
{
    const QString r = role.trimmed().toUpper();
    const QString u = connectLogin(user);
    // Inserts nothing when the role or login is missing, and also when the grant already exists;
    // the query below tells these apart, so repeating a grant succeeds.
    exec(QStringLiteral("INSERT OR IGNORE INTO %1(ROLE, GRANTEE) SELECT ?1, ?2 WHERE EXISTS"
                        " (SELECT 1 FROM %2 WHERE NAME = ?1) AND EXISTS (SELECT 1 FROM %3 WHERE NAME = ?2)")
             .arg(QLatin1String(catalog::kRoleGrants), QLatin1String(catalog::kRoles), QLatin1String(catalog::kUsers)),
         {r, u});
    if (!anyRow(m_db, QStringLiteral("SELECT 1 FROM %1 WHERE ROLE = ?1 AND GRANTEE = ?2").arg(QLatin1String(catalog::kRoleGrants)),
                {r, u}))
        throw ora::error(ora::UserOrRoleDoesNotExist, u, r);
}

void SqliteAdmin::defineRoutine(const QString &fullName, RoutineKind kind, const QString &target)
{
    const QString name = fullName.trimmed().toUpper();
    // A routine needs a qualified name outside the catalog's own schema: "pkg.proc" is kept as
    // "PKG.PROC", while "proc" is refused.
    if (!name.contains(QLatin1Char('.')) || name.startsWith(catalog::kSchema + QLatin1Char('.')))
        throw ora::error(ora::InvalidIdentifier, name);
    // Defining a name again replaces its kind and target.
    exec(QStringLiteral("INSERT OR REPLACE INTO %1(NAME, KIND, TARGET) VALUES(?1, ?2, ?3)")
             .arg(QLatin1String(catalog::kRoutines)),
         {name, int(kind), target});
}

void SqliteAdmin::setSetting(const QString &key, const QString &value)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO %1(KEY, VALUE) VALUES(?1, ?2)").arg(QLatin1String(catalog::kSettings)),
         {key.trimmed().toUpper(), value});
}

int SqliteAdmin::catalogVersion()
{
    if (!m_db)
        throw notConnected();
    return catalog::version(m_db);
}

}  // namespace db::sqlite
