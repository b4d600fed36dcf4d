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
        add(CannotResolveConnectIdentifier, "TNS:could not resolve the connect identifier specified");
        add(ReadOnlyDatabase, "database or pluggable database open for read-only access");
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

DbError invalidRolePassword(const QString &role)
{
    return DbError(MissingOrInvalidRolePassword, text(MissingOrInvalidRolePassword) + QStringLiteral(" '%1'").arg(role));
}

}  // namespace db::ora
