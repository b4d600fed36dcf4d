#pragma once
// The plant server's error texts by code: one table for every driver, so a
// failure reads the same whichever server answered.
#include "DbError.h"

namespace db::ora {

// The text of a code ("table or view does not exist"). A text that names what
// it is about holds %1 for it ("\"%1\": invalid identifier"). Empty for a code
// the table does not hold.
QString text(int code);

// The error of a code with its text.
DbError error(int code);
// With a subject: it takes the text's %1, or, in a text without one, follows
// the text in parentheses ("invalid SQL statement (near "X": syntax error)").
DbError error(int code, const QString &subject);

// ORA-01979 for a role: "missing or invalid password for role 'ZARKO_USER'".
DbError invalidRolePassword(const QString &role);

}  // namespace db::ora
