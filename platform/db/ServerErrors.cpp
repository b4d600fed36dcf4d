#include "platform/db/ServerErrors.h"

#include <map>

namespace db::ora {

namespace {
const std::map<int, QString> &texts()
{
    static const std::map<int, QString> table = [] {
        std::map<int, QString> t;
        const auto add = [&t](int code, const char *text) { t.emplace(code, QString::fromUtf8(text)); };
        add(UniqueConstraintViolated, "unique constraint violated");
        add(ResourceBusy, "resource busy and acquire with NOWAIT specified or timeout expired");
        add(InternalError, "internal error code, arguments: [%1]");
        add(InvalidSqlStatement, "invalid SQL statement");
        add(InvalidIdentifier, "\"%1\": invalid identifier");
        add(InvalidNumberOfArguments, "invalid number of arguments");
        add(InvalidCharacter, "invalid character");
        add(TableOrViewDoesNotExist, "table or view does not exist");
        add(InconsistentDatatypes, "inconsistent datatypes");
        add(DatePlusDate, "date + date not allowed");
        add(BindVariableDoesNotExist, "bind variable does not exist");
        add(NotAllVariablesBound, "not all variables bound");
        add(UserRequestedCancel, "user requested cancel of current operation");
        add(InvalidLogon, "invalid username/password; logon denied");
        add(InsufficientPrivileges, "insufficient privileges");
        add(StartingUpOrShuttingDown, "ORACLE initialization or shutdown in progress");
        add(LogonDenied, "user lacks CREATE SESSION privilege; logon denied");
        add(ValueTooLarge, "value larger than specified precision allowed for this column");
        add(DivisorIsZero, "divisor is equal to zero");
        add(CorruptDatabase, "ORACLE data block corrupted");
        add(DateFormatNotRecognized, "date format not recognized");
        add(DateOutOfRange, "(full) year must be between -4713 and +9999, and not be 0");
        add(LiteralDoesNotMatchFormat, "literal does not match format string");
        add(InvalidNumber, "invalid number");
        add(RoleNotGranted, "role '%1' not granted or does not exist");
        add(MissingOrInvalidRolePassword, "missing or invalid password for role");
        add(RoleDoesNotExist, "role '%1' does not exist");
        add(MaximumSessionsExceeded, "maximum number of sessions exceeded");
        add(ParentKeyNotFound, "integrity constraint violated - parent key not found");
        add(EndOfFileOnChannel, "end-of-file on communication channel");
        add(NotConnected, "not connected to ORACLE");
        add(CallTimedOut, "call timed out: the server did not answer within %1 s (call_timeout)");
        add(CannotResolveConnectIdentifier, "TNS:could not resolve the connect identifier specified");
        add(ConnectTimeout, "TNS:Connect timeout occurred");
        add(ReadOnlyDatabase, "database or pluggable database open for read-only access");
        add(SqlCommandNotProperlyEnded, "SQL command not properly ended");
        add(MissingExpression, "missing expression");
        add(MissingKeyword, "missing keyword");
        add(MissingRightParenthesis, "missing right parenthesis");
        add(MissingNullKeyword, "missing NULL keyword");
        add(InvalidRelationalOperator, "invalid relational operator");
        add(NotEnoughArguments, "not enough arguments for function");
        add(FeatureNotSupported, "feature not implemented");
        add(NotAValidMonth, "not a valid month");
        add(DayOfMonthOutOfRange, "day of month must be between 1 and last day of month");
        add(HourOutOfRange, "hour must be between 0 and 23");
        add(MinutesOutOfRange, "minutes must be between 0 and 59");
        add(SecondsOutOfRange, "seconds must be between 0 and 59");
        add(NumericOverflow, "numeric overflow");
        add(ArgumentOutOfRange, "argument '%1' is out of range");
        add(PlsqlCompilationError, "PL/SQL: compilation error");
        add(PlsqlCallError, "PL/SQL: compilation error");
        add(CannotCreateDatabaseFile, "error in creating database file");
        add(UserDoesNotExist, "user '%1' does not exist");
        add(RoleDoesNotExist, "role '%1' does not exist");
        add(UserOrRoleDoesNotExist, "user or role '%1'/'%2' does not exist");
        add(MissingOrInvalidRoleName, "missing or invalid role name");
        return t;
    }();
    return table;
}
}  // namespace

QString text(int code)
{
    const auto it = texts().find(code);
    return it == texts().end() ? QString() : it->second;
}

DbError error(int code) { return DbError(code, text(code)); }

DbError error(int code, const QString &subject)
{
    const QString t = text(code);
    if (t.contains(QLatin1String("%1")))
        return DbError(code, t.arg(subject));
    return DbError(code, t + QStringLiteral(" (") + subject + QLatin1Char(')'));
}

DbError error(int code, const QString &subject, const QString &second)
{
    return DbError(code, text(code).arg(subject, second));
}

DbError detailed(int code, const QString &detail)
{
    return DbError(code, text(code) + QStringLiteral(": ") + detail);
}

DbError withMoreText(const DbError &error, const QString &more) { return DbError(error.code(), error.text() + more); }

DbError inconsistentDatatypes(const QString &expected, const QString &got)
{
    return detailed(InconsistentDatatypes, QStringLiteral("expected %1 got %2").arg(expected, got));
}

DbError plsqlError(int code, int plsCode, const QString &routine)
{
    static const std::map<int, const char *> messages = {
        {pls::IdentifierMustBeDeclared, "identifier '%1' must be declared"},
        {pls::NotAProcedure, "'%1' is not a procedure or is undefined"},
        {pls::WrongArguments, "wrong number or types of arguments in call to '%1'"},
    };
    const auto it = messages.find(plsCode);
    const QString message = it == messages.end() ? QString() : QString::fromUtf8(it->second).arg(routine);
    return DbError(code, QStringLiteral("PLS-%1: %2").arg(plsCode, 5, 10, QLatin1Char('0')).arg(message));
}

DbError sessionChanged(int code)
{
    return detailed(code,
                    QStringLiteral("the connection's statements reached another server session (a connection pooler in"
                                   " transaction mode?); the plant server's sessions keep their role, so a pooler must"
                                   " give each connection a server session of its own (session pooling)"));
}

DbError invalidRolePassword(const QString &role)
{
    return DbError(MissingOrInvalidRolePassword, text(MissingOrInvalidRolePassword) + QStringLiteral(" '%1'").arg(role));
}

}  // namespace db::ora
