#pragma once
// The plant's Oracle server, played by an embedded SQLite database file.
// "SERVER NAME" is the path of the file. Sessions opened through the driver
// are read-only; the server-side objects (logins, the password-protected role,
// package routines, session state, settings) live in the file's catalog and
// are managed through ServerAdmin.
#include "../Driver.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

struct sqlite3;

namespace db::sqlite {

// The driver; the registry (platform/db) chooses it for a Database value that
// names a file.
std::unique_ptr<Driver> makeSqliteDriver();

// How a server routine behaves. Routines are named in full, dotted, upper case
// ("ZARKO.PKG_ZARKO.GET_EMPRESA").
enum class RoutineKind {
    SetSessionVariable,   // procedure(x): session variable `target` := x
    GetSessionVariable,   // function(): session variable `target` (NULL when unset)
    SetSessionVariables,  // procedure(): `target` holds "A=1;B=2" pairs to set
    SqlFunction           // function(args): the SQLite expression `target`, with ?1.. for the
                          // arguments and the session's USER available as user_name();
                          // runs with the definer's rights (the role gate does not apply)
};

// Administration of a plant database file: create it, manage logins, the role,
// routines and settings, and run SQLite statements directly (schema, data).
// Never used by the module; plantdb and test fixtures use it.
class ServerAdmin {
public:
    // Creates a new, empty plant database with its catalog. Fails when the file exists.
    static ServerAdmin create(const QString &path);
    // Opens an existing plant database for administration (read-write).
    explicit ServerAdmin(const QString &path);
    ~ServerAdmin();
    ServerAdmin(ServerAdmin &&) noexcept;
    ServerAdmin &operator=(ServerAdmin &&) noexcept;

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
    // Catalog settings; "CLOCK_OFFSET_SECONDS" shifts the server's SYSDATE.
    void setSetting(const QString &key, const QString &value);

    sqlite3 *handle() const;

private:
    explicit ServerAdmin(sqlite3 *db);
    sqlite3 *m_db = nullptr;
};

// Table name of a schema-qualified Oracle table as stored in the file. Kept
// out of ServerAdmin: the module's translation needs it, and the module holds
// no administration code.
QString storedTableName(const QString &schema, const QString &table);

}  // namespace db::sqlite
