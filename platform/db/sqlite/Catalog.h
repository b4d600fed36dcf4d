#pragma once
// The server catalog kept inside every plant database file under the reserved
// schema "SYS": logins and the role with salted password hashes, role grants,
// routines and settings. Only the driver's own statements and ServerAdmin
// touch these tables; the session authorizer refuses them to user SQL.
#include <QByteArray>
#include <QString>

struct sqlite3;

namespace db::sqlite::catalog {

inline const QString kSchema = QStringLiteral("SYS");
inline const char *const kUsers = "\"SYS.USERS\"";
inline const char *const kRoles = "\"SYS.ROLES\"";
inline const char *const kRoleGrants = "\"SYS.ROLE_GRANTS\"";
inline const char *const kRoutines = "\"SYS.ROUTINES\"";
inline const char *const kSettings = "\"SYS.SETTINGS\"";

bool isCatalogTable(const QString &storedName);

// Creates the catalog tables in a new, empty file.
void create(sqlite3 *db);
// True when the file holds the catalog. Throws DbError ORA-01578 when the file
// is not a SQLite database or is damaged.
bool present(sqlite3 *db);

struct PasswordHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// PBKDF2-HMAC-SHA256 with a random 16-byte salt.
PasswordHash hashPassword(const QString &password);
bool verifyPassword(const QString &password, const PasswordHash &stored);
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length);

}  // namespace db::sqlite::catalog
