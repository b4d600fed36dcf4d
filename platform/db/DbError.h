#pragma once
// Failures of the data-access layer: an Oracle-style numeric code and its text.
// The message reads "ORA-00942: table or view does not exist"; nothing secret
// (passwords, the role statement) ever goes into it.
#include <QString>
#include <optional>
#include <stdexcept>

namespace db {

class DbError : public std::runtime_error {
public:
    DbError(int code, const QString &text);

    int code() const noexcept { return m_code; }
    // The text without the "ORA-nnnnn: " prefix.
    const QString &text() const noexcept { return m_text; }
    // "ORA-nnnnn: text"
    QString message() const;
    // The error a message() text stands for (a server routine raises the
    // plant server's errors so); nullopt for a text not starting "ORA-".
    static std::optional<DbError> fromMessage(const QString &message);

private:
    int m_code;
    QString m_text;
};

// Well-known codes used across the layer.
namespace ora {
constexpr int TableOrViewDoesNotExist = 942;   // also: no privilege
constexpr int InvalidIdentifier = 904;
constexpr int InvalidLogon = 1017;
constexpr int MissingOrInvalidRolePassword = 1979;
constexpr int RoleNotGranted = 1924;
constexpr int MissingOrInvalidRoleName = 1937;
constexpr int NotConnected = 3114;
constexpr int CannotResolveConnectIdentifier = 12154;
constexpr int ConnectTimeout = 12170;         // the login did not end within the connect timeout
constexpr int ValueTooLarge = 1438;
constexpr int ResourceBusy = 54;              // locked by another session
constexpr int NotAllVariablesBound = 1008;
constexpr int SqlCommandNotProperlyEnded = 933;
constexpr int MissingExpression = 936;
constexpr int InvalidSqlStatement = 900;
constexpr int FeatureNotSupported = 3001;     // a construct the driver does not translate
constexpr int InsufficientPrivileges = 1031;  // write refused on a read-only session
constexpr int InvalidNumber = 1722;
constexpr int CorruptDatabase = 1578;         // not a database, or damaged
constexpr int EndOfFileOnChannel = 3113;
constexpr int CallTimedOut = 3156;            // the client's call deadline passed
constexpr int MissingKeyword = 905;
constexpr int MissingRightParenthesis = 907;
constexpr int InvalidNumberOfArguments = 909;
constexpr int InvalidCharacter = 911;
constexpr int NotEnoughArguments = 938;
constexpr int BindVariableDoesNotExist = 1006;
constexpr int LiteralDoesNotMatchFormat = 1861;
constexpr int DivisorIsZero = 1476;
constexpr int InternalError = 600;
constexpr int PlsqlCompilationError = 6550;  // a block calling what it cannot
constexpr int PlsqlCallError = 6553;         // SQL calling a procedure as a function
constexpr int CannotCreateDatabaseFile = 1119;
constexpr int UserDoesNotExist = 1918;
constexpr int RoleDoesNotExist = 1919;
constexpr int UserOrRoleDoesNotExist = 1917;
constexpr int UserRequestedCancel = 1013;   // statement timeout or cancel
constexpr int InvalidRelationalOperator = 920;
constexpr int MissingNullKeyword = 908;
constexpr int InconsistentDatatypes = 932;
constexpr int DatePlusDate = 975;
constexpr int DateFormatNotRecognized = 1821;
constexpr int DateOutOfRange = 1841;
constexpr int NotAValidMonth = 1843;
constexpr int DayOfMonthOutOfRange = 1847;
constexpr int HourOutOfRange = 1850;
constexpr int MinutesOutOfRange = 1851;
constexpr int SecondsOutOfRange = 1852;
constexpr int NumericOverflow = 1426;
constexpr int ArgumentOutOfRange = 1428;
constexpr int LogonDenied = 1045;             // no CREATE SESSION privilege
constexpr int UniqueConstraintViolated = 1;
constexpr int ParentKeyNotFound = 2291;
constexpr int ReadOnlyDatabase = 16000;       // a write on a standby (read-only server)
constexpr int StartingUpOrShuttingDown = 1033;  // a server that does not take sessions yet
constexpr int MaximumSessionsExceeded = 18;   // a login's or the server's connection limit
}  // namespace ora

}  // namespace db
