/*
 * Creates the catalog tables of a plant file, reads back the version recorded in them and hashes
 * new passwords. create() writes the version row that version() later reads.
 */
#include "platform/dbadmin/sqlite/CatalogAdmin.h"

#include "platform/dbadmin/CatalogVersion.h"

#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

namespace db::sqlite::catalog {

namespace {
// Names such as "SYS.USERS" are single quoted table names containing a dot, not a schema and a
// table. The transaction makes the tables and the version row appear together.
const char *const kCreateSql =
    "BEGIN;"
    "CREATE TABLE \"SYS.USERS\"(NAME TEXT PRIMARY KEY, SALT BLOB NOT NULL, HASH BLOB NOT NULL,"
    " ITERATIONS INTEGER NOT NULL);"
    "CREATE TABLE \"SYS.ROLES\"(NAME TEXT PRIMARY KEY, SALT BLOB NOT NULL, HASH BLOB NOT NULL,"
    " ITERATIONS INTEGER NOT NULL);"
    "CREATE TABLE \"SYS.ROLE_GRANTS\"(ROLE TEXT NOT NULL, GRANTEE TEXT NOT NULL, PRIMARY KEY(ROLE, GRANTEE));"
    "CREATE TABLE \"SYS.ROUTINES\"(NAME TEXT PRIMARY KEY, KIND INTEGER NOT NULL, TARGET TEXT NOT NULL);"
    "CREATE TABLE \"SYS.SETTINGS\"(KEY TEXT PRIMARY KEY, VALUE TEXT);"
    "INSERT INTO \"SYS.SETTINGS\"(KEY, VALUE) VALUES('CATALOG_VERSION', '%1');"
    "COMMIT;";
}  // namespace

void create(sqlite3 *db)
{
    const QByteArray sql = QString::fromLatin1(kCreateSql).arg(admin::kCatalogVersion).toUtf8();
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &err);
    // Freed on both paths; sqlite3_free ignores null.
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

int version(sqlite3 *db)
{
    StmtHandle st;
    const QByteArray sql = QByteArrayLiteral("SELECT VALUE FROM \"SYS.SETTINGS\" WHERE KEY = 'CATALOG_VERSION'");
    const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), st.out(), nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
    const int step = sqlite3_step(st.get());
    // VALUE is text, which sqlite3_column_int converts: '2' gives 2.
    if (step == SQLITE_ROW)
        return sqlite3_column_int(st.get(), 0);
    if (step != SQLITE_DONE)
        throwSqliteError(db, step);
    // A catalog without a CATALOG_VERSION row counts as version 1.
    return 1;
}

PasswordHash hashPassword(const QString &password)
{
    PasswordHash h;
    h.salt = QByteArrayLiteral("");  // kept in the encoded string; the column wants a value
    h.hash = argon2idString(password.toUtf8());
    // ITERATIONS is NOT NULL, so it gets a 0 rather than being left out.
    h.iterations = 0;
    return h;
}

}  // namespace db::sqlite::catalog
