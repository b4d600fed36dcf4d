#pragma once
// Failures of the data-access layer: an Oracle-style numeric code and its text.
// The message reads "ORA-00942: table or view does not exist"; nothing secret
// (passwords, the role statement) ever goes into it.
//
// Only the error table (ServerErrors.h) builds a DbError: each code below is
// declared once, with its text, and every driver raises the same error for
// the same failure because none of them can write one of its own.
#include <QString>
#include <stdexcept>

namespace db {

namespace ora {

// A server error's number and its text. A text that names what it is about
// holds %1 for it ("\"%1\": invalid identifier"), and %2 for a second subject.
struct Code {
    int number;
    const char *text;
    constexpr operator int() const noexcept { return number; }
};

// Every code the plant server raises: name, number, text.
#define R211_SERVER_ERROR_CODES(X)                                                                           \
    X(UniqueConstraintViolated, 1, "unique constraint violated")                                            \
    X(MaximumSessionsExceeded, 18, "maximum number of sessions exceeded") /* a login's or the server's limit */ \
    X(ResourceBusy, 54, "resource busy and acquire with NOWAIT specified or timeout expired")               \
    X(InternalError, 600, "internal error code, arguments: [%1]")                                           \
    X(InvalidSqlStatement, 900, "invalid SQL statement")                                                    \
    X(InvalidIdentifier, 904, "\"%1\": invalid identifier")                                                 \
    X(MissingKeyword, 905, "missing keyword")                                                               \
    X(MissingRightParenthesis, 907, "missing right parenthesis")                                            \
    X(MissingNullKeyword, 908, "missing NULL keyword")                                                      \
    X(InvalidNumberOfArguments, 909, "invalid number of arguments")                                         \
    X(InvalidCharacter, 911, "invalid character")                                                           \
    X(InvalidRelationalOperator, 920, "invalid relational operator")                                        \
    X(InconsistentDatatypes, 932, "inconsistent datatypes")                                                 \
    X(SqlCommandNotProperlyEnded, 933, "SQL command not properly ended")                                    \
    X(MissingExpression, 936, "missing expression")                                                         \
    X(NotEnoughArguments, 938, "not enough arguments for function")                                         \
    X(TableOrViewDoesNotExist, 942, "table or view does not exist") /* also: no privilege */                \
    X(DatePlusDate, 975, "date + date not allowed")                                                         \
    X(BindVariableDoesNotExist, 1006, "bind variable does not exist")                                       \
    X(NotAllVariablesBound, 1008, "not all variables bound")                                                \
    X(UserRequestedCancel, 1013, "user requested cancel of current operation") /* timeout or cancel */      \
    X(InvalidLogon, 1017, "invalid username/password; logon denied")                                        \
    X(InsufficientPrivileges, 1031, "insufficient privileges") /* a write on a read-only session */         \
    X(StartingUpOrShuttingDown, 1033, "ORACLE initialization or shutdown in progress")                      \
    X(LogonDenied, 1045, "user lacks CREATE SESSION privilege; logon denied")                               \
    X(CannotCreateDatabaseFile, 1119, "error in creating database file")                                    \
    X(NumericOverflow, 1426, "numeric overflow")                                                            \
    X(ArgumentOutOfRange, 1428, "argument '%1' is out of range")                                            \
    X(ValueTooLarge, 1438, "value larger than specified precision allowed for this column")                 \
    X(DivisorIsZero, 1476, "divisor is equal to zero")                                                      \
    X(CorruptDatabase, 1578, "ORACLE data block corrupted") /* not a database, or damaged */                \
    X(InvalidNumber, 1722, "invalid number")                                                                \
    X(DateFormatNotRecognized, 1821, "date format not recognized")                                          \
    X(DateOutOfRange, 1841, "(full) year must be between -4713 and +9999, and not be 0")                    \
    X(NotAValidMonth, 1843, "not a valid month")                                                            \
    X(DayOfMonthOutOfRange, 1847, "day of month must be between 1 and last day of month")                   \
    X(HourOutOfRange, 1850, "hour must be between 0 and 23")                                                \
    X(MinutesOutOfRange, 1851, "minutes must be between 0 and 59")                                          \
    X(SecondsOutOfRange, 1852, "seconds must be between 0 and 59")                                          \
    X(LiteralDoesNotMatchFormat, 1861, "literal does not match format string")                              \
    X(UserOrRoleDoesNotExist, 1917, "user or role '%1'/'%2' does not exist")                                \
    X(UserDoesNotExist, 1918, "user '%1' does not exist")                                                   \
    X(RoleDoesNotExist, 1919, "role '%1' does not exist")                                                   \
    X(RoleNotGranted, 1924, "role '%1' not granted or does not exist")                                      \
    X(MissingOrInvalidRoleName, 1937, "missing or invalid role name")                                       \
    X(MissingOrInvalidRolePassword, 1979, "missing or invalid password for role '%1'")                      \
    X(ParentKeyNotFound, 2291, "integrity constraint violated - parent key not found")                      \
    X(FeatureNotSupported, 3001, "feature not implemented") /* a construct the driver does not translate */ \
    X(EndOfFileOnChannel, 3113, "end-of-file on communication channel")                                     \
    X(NotConnected, 3114, "not connected to ORACLE")                                                        \
    X(CallTimedOut, 3156, "call timed out: the server did not answer within %1 s (call_timeout)")          \
    X(PlsqlCompilationError, 6550, "PL/SQL: compilation error") /* a block calling what it cannot */        \
    X(PlsqlCallError, 6553, "PL/SQL: compilation error")        /* SQL calling a procedure as a function */ \
    X(CannotResolveConnectIdentifier, 12154, "TNS:could not resolve the connect identifier specified")      \
    X(ConnectTimeout, 12170, "TNS:Connect timeout occurred") /* the login outlasted the connect timeout */   \
    X(ReadOnlyDatabase, 16000, "database or pluggable database open for read-only access") /* a standby */

#define R211_DECLARE_SERVER_ERROR_CODE(name, number, text) inline constexpr Code name{number, text};
R211_SERVER_ERROR_CODES(R211_DECLARE_SERVER_ERROR_CODE)
#undef R211_DECLARE_SERVER_ERROR_CODE

}  // namespace ora

class ErrorTable;

class DbError : public std::runtime_error {
public:
    int code() const noexcept { return m_code; }
    // The text without the "ORA-nnnnn: " prefix.
    const QString &text() const noexcept { return m_text; }
    // "ORA-nnnnn: text"
    QString message() const;

private:
    // The table alone writes an error (ServerErrors.cpp).
    friend class ErrorTable;
    DbError(const ora::Code &code, const QString &text);

    int m_code;
    QString m_text;
};

}  // namespace db
