/*
 * Creates or opens a plant database file and maintains its catalog rows: users, roles, grants,
 * routines and settings. One connection is owned by each object; moving hands it over and leaves
 * the source empty, so exec there throws. Row changes go through exec and then run, with values
 * bound as parameters and only table names pasted into the SQL. Each change commits on its own
 * unless the caller has called begin, and no method here rolls back when it throws.
 */
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <QFileInfo>

namespace db::sqlite {

namespace {

// SQLite usually hands back a handle even when opening fails, so it is closed before the throw.
// The path is made absolute so that a name such as ":memory:" means a file and not SQLite's
// in-memory database.
sqlite3 *openFile(const QString &path, int flags)
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        throw cannotResolve();
    }
    sqlite3_extended_result_codes(db, 1);
    // Waits up to 1000 ms for another connection's lock before a call fails as busy.
    sqlite3_busy_timeout(db, 1000);
    return db;
}

// Runs one statement to its end and discards any rows. Only the first statement in the text is
// compiled, because the tail pointer is null. SQLite numbers parameters from 1, so values[0] fills
// ?1.
void run(sqlite3 *db, const QString &sql, const std::vector<QVariant> &values)
{
    StmtHandle st;
    const QByteArray utf8 = sql.toUtf8();
    int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), st.out(), nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
    for (size_t i = 0; i < values.size(); ++i) {
        rc = bindVariant(st.get(), int(i) + 1, values[i]);
        if (rc != SQLITE_OK)
            throwSqliteError(db, rc);
    }
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        throwSqliteError(db, rc);
}

int changedRows(sqlite3 *db) { return sqlite3_changes(db); }

}  // namespace

ServerAdmin ServerAdmin::create(const QString &path)
{
    // Has to come before openFile, whose create flag would open an existing file without
    // complaint.
    if (QFileInfo::exists(path))
        throw DbError(ora::CannotCreateDatabaseFile, QStringLiteral("error in creating database file: the file already exists"));
    sqlite3 *db = openFile(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Takes ownership first, so the destructor closes the handle if building the catalog throws.
    ServerAdmin admin(db);
    catalog::create(db);
    return admin;
}

ServerAdmin::ServerAdmin(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw cannotResolve();
    m_db = openFile(path, SQLITE_OPEN_READWRITE);
    bool ok = false;
    // A destructor does not run for an object whose constructor throws, so both failure paths
    // below close the handle themselves. Errors from present pass through unchanged, while a
    // readable file without a catalog gives the same error as a missing one.
    try {
        ok = catalog::present(m_db);
    } catch (...) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw;
    }
    if (!ok) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        throw cannotResolve();
    }
}

ServerAdmin::ServerAdmin(sqlite3 *db) : m_db(db) {}

// Closing a null handle does nothing, which is what a moved-from object relies on.
ServerAdmin::~ServerAdmin() { sqlite3_close_v2(m_db); }

ServerAdmin::ServerAdmin(ServerAdmin &&o) noexcept : m_db(o.m_db) { o.m_db = nullptr; }

ServerAdmin &ServerAdmin::operator=(ServerAdmin &&o) noexcept
{
    if (this != &o) {
        sqlite3_close_v2(m_db);
        m_db = o.m_db;
        o.m_db = nullptr;
    }
    return *this;
}

sqlite3 *ServerAdmin::handle() const { return m_db; }

// Accepts several statements in one text, unlike the overload with values.
void ServerAdmin::exec(const QString &sqliteSql)
{
    if (!m_db)
        throw notConnected();
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sqliteSql.toUtf8().constData(), nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        throwSqliteError(m_db, rc);
}

void ServerAdmin::exec(const QString &sqliteSql, const std::vector<QVariant> &values)
{
    if (!m_db)
        throw notConnected();
    run(m_db, sqliteSql, values);
}

void ServerAdmin::begin() { exec(QStringLiteral("BEGIN")); }
void ServerAdmin::commit() { exec(QStringLiteral("COMMIT")); }
void ServerAdmin::rollback() { exec(QStringLiteral("ROLLBACK")); }

void ServerAdmin::addUser(const QString &user, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("INSERT INTO %1(NAME, SALT, HASH, ITERATIONS) VALUES(?1, ?2, ?3, ?4)")
             .arg(QLatin1String(catalog::kUsers)),
         {connectLogin(user), h.salt, h.hash, h.iterations});
}

// The name goes through connectLogin just as in addUser, so both address the same row.
void ServerAdmin::setPassword(const QString &user, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("UPDATE %1 SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1")
             .arg(QLatin1String(catalog::kUsers)),
         {connectLogin(user), h.salt, h.hash, h.iterations});
    // SQLite counts matched rows even if their values stay the same, so 0 means no such user. The
    // count must be read before another change runs on this connection.
    if (changedRows(m_db) == 0)
        throw DbError(ora::UserDoesNotExist, QStringLiteral("user '%1' does not exist").arg(connectLogin(user)));
}

void ServerAdmin::createRole(const QString &role, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("INSERT INTO %1(NAME, SALT, HASH, ITERATIONS) VALUES(?1, ?2, ?3, ?4)")
             .arg(QLatin1String(catalog::kRoles)),
         {role.trimmed().toUpper(), h.salt, h.hash, h.iterations});
}

void ServerAdmin::setRolePassword(const QString &role, const QString &password)
{
    const catalog::PasswordHash h = catalog::hashPassword(password);
    exec(QStringLiteral("UPDATE %1 SET SALT = ?2, HASH = ?3, ITERATIONS = ?4 WHERE NAME = ?1")
             .arg(QLatin1String(catalog::kRoles)),
         {role.trimmed().toUpper(), h.salt, h.hash, h.iterations});
    if (changedRows(m_db) == 0)
        throw DbError(ora::RoleDoesNotExist, QStringLiteral("role '%1' does not exist").arg(role.trimmed().toUpper()));
}

// The insert adds a row only if both role and user exist. No row is added for an unknown name, but
// an ignored duplicate adds none either, so the change count cannot tell them apart; looking the
// grant up afterwards can.
void ServerAdmin::grantRole(const QString &role, const QString &user)
{
    const QString r = role.trimmed().toUpper();
    const QString u = connectLogin(user);
    exec(QStringLiteral("INSERT OR IGNORE INTO %1(ROLE, GRANTEE) SELECT ?1, ?2 WHERE EXISTS"
                        " (SELECT 1 FROM %2 WHERE NAME = ?1) AND EXISTS (SELECT 1 FROM %3 WHERE NAME = ?2)")
             .arg(QLatin1String(catalog::kRoleGrants), QLatin1String(catalog::kRoles), QLatin1String(catalog::kUsers)),
         {r, u});
    StmtHandle st;
    sqlite3_prepare_v2(m_db,
                       QStringLiteral("SELECT 1 FROM %1 WHERE ROLE = ?1 AND GRANTEE = ?2")
                           .arg(QLatin1String(catalog::kRoleGrants))
                           .toUtf8()
                           .constData(),
                       -1, st.out(), nullptr);
    bindVariant(st.get(), 1, r);
    bindVariant(st.get(), 2, u);
    if (sqlite3_step(st.get()) != SQLITE_ROW)
        throw DbError(ora::UserOrRoleDoesNotExist, QStringLiteral("user or role '%1'/'%2' does not exist").arg(u, r));
}

void ServerAdmin::defineRoutine(const QString &fullName, RoutineKind kind, const QString &target)
{
    const QString name = fullName.trimmed().toUpper();
    // After upper-casing, "calc" fails for lack of a dot and "sys.calc" for the reserved schema,
    // while "sysx.calc" passes.
    if (!name.contains(QLatin1Char('.')) || name.startsWith(catalog::kSchema + QLatin1Char('.')))
        throw DbError(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(name));
    // The kind is stored as its enum number, so renumbering RoutineKind would change what existing
    // rows mean.
    exec(QStringLiteral("INSERT OR REPLACE INTO %1(NAME, KIND, TARGET) VALUES(?1, ?2, ?3)")
             .arg(QLatin1String(catalog::kRoutines)),
         {name, int(kind), target});
}

void ServerAdmin::setSetting(const QString &key, const QString &value)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO %1(KEY, VALUE) VALUES(?1, ?2)").arg(QLatin1String(catalog::kSettings)),
         {key.trimmed().toUpper(), value});
}

}  // namespace db::sqlite
