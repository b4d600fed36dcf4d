#pragma once
// The plant server's error texts by code: one table for every driver, so a
// failure reads the same whichever server answered. No other place writes an
// error's text (tests/platform/db/errors_only_from_table.sh checks it).
#include "DbError.h"

namespace db::ora {

// The text of a code ("table or view does not exist"). A text that names what
// it is about holds %1 for it ("\"%1\": invalid identifier"), and %2 for a
// second subject. Empty for a code the table does not hold.
QString text(int code);

// The error of a code with its text.
DbError error(int code);
// With a subject: it takes the text's %1, or, in a text without one, follows
// the text in parentheses ("invalid SQL statement (near "X": syntax error)").
DbError error(int code, const QString &subject);
// With two subjects, the text's %1 and %2 ("user or role 'A'/'B' does not exist").
DbError error(int code, const QString &subject, const QString &second);
// The code's text followed by what the site knows more ("feature not
// implemented: fractional seconds").
DbError detailed(int code, const QString &detail);
// The same error with more said after its text (the detail starts with its
// own separator).
DbError withMoreText(const DbError &error, const QString &more);

// ORA-01979 for a role: "missing or invalid password for role 'ZARKO_USER'".
DbError invalidRolePassword(const QString &role);

// "expected NUMBER got DATE": ORA-00932 with the two types.
DbError inconsistentDatatypes(const QString &expected, const QString &got);

// The errors of a server routine call the server cannot make, each with its
// PL/SQL compiler message ("PLS-00201: identifier 'X.Y' must be declared").
namespace pls {
constexpr int IdentifierMustBeDeclared = 201;
constexpr int NotAProcedure = 221;
constexpr int WrongArguments = 306;
}  // namespace pls
// `code` is the statement's error (ORA-06550 for a block, ORA-06553 for SQL);
// `plsCode` one of pls:: above; `routine` the routine's name.
DbError plsqlError(int code, int plsCode, const QString &routine);

// The statements of one connection reached another server session (a pooler
// in transaction mode): the code's text followed by why.
DbError sessionChanged(int code);

}  // namespace db::ora
