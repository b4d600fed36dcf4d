#pragma once
// The server-side objects the module relies on: the password-protected role,
// the session package routines, the company permission function, the NLS
// procedure, and the logins with their company permissions. Passwords are
// always the caller's: nothing here holds one.
#include <QString>

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

// Login names are kept upper case, like the server's USER reports them.
// Throws std::invalid_argument for a name the server would not accept.
QString normalUserName(const QString &user);

// Passwords travel inside "SET ROLE ... IDENTIFIED BY <password>" and are
// compared as written, so they are plain words (plantsession::isPlainWord) of
// at least 8 characters. Throws std::invalid_argument otherwise; the message
// never repeats the password.
void checkPassword(const QString &password);

// The role's password opens every plant table to any login that knows it, and
// a login can guess it online: on a server at most four answers a second per
// login (the gate's turn), about 126 million a year. Twelve characters leave
// that a chance below one in 700 million even when drawn from lower-case
// letters alone (26^12 = 9.5e16). Throws std::invalid_argument for a shorter
// one, and as checkPassword().
constexpr int kMinimumRolePasswordLength = 12;
void checkRolePassword(const QString &password);

// Creates the role (plantsession::roleName()) and defines the routines. Run once on a fresh database.
void installServerObjects(db::sqlite::SqliteAdmin &admin, const QString &rolePassword);
// The routines alone, defined again (as on an upgrade); their PostgreSQL twin is sql/plant_routines.sql.
void definePlantRoutines(db::sqlite::SqliteAdmin &admin);

// A login with the role granted.
void addPlantUser(db::sqlite::SqliteAdmin &admin, const QString &user, const QString &password);
// Lets a login work with a company (what ZARKO.PERMISSAO_EMPRESA answers).
void grantCompany(db::sqlite::SqliteAdmin &admin, const QString &user, qint64 company);

}  // namespace plantdb
