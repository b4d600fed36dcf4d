#pragma once
// The plant server's errors: the one table that builds a DbError (its codes
// and texts are declared in DbError.h), so a failure reads the same whichever
// server answered.
#include "DbError.h"

#include <span>

namespace db::ora {

// Every code of the table, in the order of its numbers.
std::span<const Code> codes();
// The code of a number; nullptr for a number the table does not hold.
const Code *find(int number);

// The text of a code ("table or view does not exist").
QString text(const Code &code);

// The error of a code with its text.
DbError error(const Code &code);
// With a subject: it takes the text's %1, or, in a text without one, follows
// the text in parentheses ("invalid SQL statement (near "X": syntax error)").
DbError error(const Code &code, const QString &subject);
// With two subjects, the text's %1 and %2 ("user or role 'A'/'B' does not exist").
DbError error(const Code &code, const QString &subject, const QString &second);
// The code's text followed by what the site knows more ("feature not
// implemented: fractional seconds").
DbError detailed(const Code &code, const QString &detail);
// The same error with more said after its text (the detail starts with its
// own separator).
DbError withMoreText(const DbError &error, const QString &more);

// "expected NUMBER got DATE": ORA-00932 with the two types.
DbError inconsistentDatatypes(const QString &expected, const QString &got);

// The errors of a server routine call the server cannot make, each with its
// PL/SQL compiler message ("PLS-00201: identifier 'X.Y' must be declared").
enum class Pls { IdentifierMustBeDeclared = 201, NotAProcedure = 221, WrongArguments = 306 };
// `code` is the statement's error (ORA-06550 for a block, ORA-06553 for SQL);
// `routine` the routine's name.
DbError plsqlError(const Code &code, Pls pls, const QString &routine);

// The statements of one connection reached another server session (a pooler
// in transaction mode): the error followed by why.
DbError sessionChanged(const DbError &error);

}  // namespace db::ora
