#pragma once
// The server catalog kept inside every plant database file under the reserved
// schema "SYS": logins and the role with salted password hashes, role grants,
// routines and settings. Only the driver's own statements and the
// administration library (platform/dbadmin/sqlite) touch these tables; the
// session authorizer refuses them to user SQL.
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

// True when the file holds the catalog. Throws DbError ORA-01578 when the file
// is not a SQLite database or is damaged.
bool present(sqlite3 *db);

// A catalog row's password columns. Two kinds are stored:
// - Argon2id (what the administration's hashPassword makes): HASH holds libsodium's encoded string
//   ("$argon2id$v=19$m=...,t=...,p=...$salt$hash", parameters and salt
//   included), SALT is empty and ITERATIONS 0;
// - PBKDF2-HMAC-SHA256, written by earlier versions: SALT, HASH and
//   ITERATIONS as their names say. Such rows keep verifying; setting the
//   password again replaces them with the Argon2id kind.
struct PasswordHash {
    QByteArray salt;
    QByteArray hash;
    int iterations = 0;
};

// libsodium's encoded Argon2id string of a password.
QByteArray argon2idString(const QByteArray &password);
bool verifyPassword(const QString &password, const PasswordHash &stored);
// Spends the time of one verification, for a login that does not exist.
void verifyNothing(const QString &password);
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length);

}  // namespace db::sqlite::catalog
