#pragma once
// The administrator's side of a plant database file (PgAdmin's counterpart
// for the SQLite driver).
#include "platform/db/sqlite/SqliteDriver.h"

#include <QString>
#include <QVariant>
#include <vector>

struct sqlite3;

namespace db::sqlite {

// Administration of a plant database file: create it, manage logins, the role,
// routines and settings, and run SQLite statements directly (schema, data).
// Never used by the module; plantdb and test fixtures use it.
class SqliteAdmin {
public:
    // Creates a new, empty plant database with its catalog. Fails when the file exists.
    static SqliteAdmin create(const QString &path);
    // Opens an existing plant database for administration (read-write).
    explicit SqliteAdmin(const QString &path);
    ~SqliteAdmin();
    SqliteAdmin(SqliteAdmin &&) noexcept;
    SqliteAdmin &operator=(SqliteAdmin &&) noexcept;

    // Runs SQLite SQL (one or more statements) directly, with no translation.
    void exec(const QString &sqliteSql);
    // Runs one SQLite statement with positional values (?1, ?2 ...). Dates go in as
    // QDateTime/QDate and are stored in the server's date text (db::canonicalDateText).
    void exec(const QString &sqliteSql, const std::vector<QVariant> &values);
    void begin();
    void commit();
    void rollback();

    void addUser(const QString &user, const QString &password);
    void setPassword(const QString &user, const QString &password);
    void createRole(const QString &role, const QString &password);
    void setRolePassword(const QString &role, const QString &password);
    void grantRole(const QString &role, const QString &user);
    void defineRoutine(const QString &fullName, RoutineKind kind, const QString &target);
    // Catalog settings; "CLOCK_OFFSET_SECONDS" shifts the server's SYSDATE,
    // "CATALOG_VERSION" is the catalog's version (catalogVersion()).
    void setSetting(const QString &key, const QString &value);
    int catalogVersion();

    sqlite3 *handle() const;

private:
    explicit SqliteAdmin(sqlite3 *db);
    sqlite3 *m_db = nullptr;
};

}  // namespace db::sqlite
