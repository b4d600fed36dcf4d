// The plant server's error table: every code with its whole message, written
// out here apart from the table, so a code given another's text fails.
#include "platform/db/ServerErrors.h"

#include <gtest/gtest.h>
#include <set>

namespace {

namespace ora = db::ora;

// One row ties a code of the table to the text it must produce. Number and short text come from
// the table through the reference, while message is typed in full here, so the two sides can
// disagree. A row that sets second must set subject too, because errorOf then passes both on.
struct ErrorCase {
    // A reference, so the row holds no copy: a changed number or text in the table is seen here at
    // once and then compared with message.
    const ora::Code &code;
    // UTF-8 text put into the gap of the code's own message. For InvalidIdentifier, PESO_X gives:
    // ORA-00904: "PESO_X": invalid identifier.
    const char *subject;  // nullptr: none
    // For a code whose message names two things: ANA and GERENTE give 'ANA'/'GERENTE' in
    // ORA-01917.
    const char *second;   // nullptr: none
    // The complete expected text, prefix included. The number is padded to five digits there, so
    // code 1 reads ORA-00001.
    const char *message;
};

// clang-format off
const ErrorCase kCases[] = {
    {ora::UniqueConstraintViolated, nullptr, nullptr, "ORA-00001: unique constraint violated"},
    {ora::MaximumSessionsExceeded, nullptr, nullptr, "ORA-00018: maximum number of sessions exceeded"},
    {ora::ResourceBusy, nullptr, nullptr, "ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired"},
    {ora::InternalError, "disk I/O error", nullptr, "ORA-00600: internal error code, arguments: [disk I/O error]"},
    {ora::InvalidSqlStatement, "near \"X\": syntax error", nullptr,
     "ORA-00900: invalid SQL statement (near \"X\": syntax error)"},
    {ora::InvalidIdentifier, "PESO_X", nullptr, "ORA-00904: \"PESO_X\": invalid identifier"},
    {ora::MissingKeyword, nullptr, nullptr, "ORA-00905: missing keyword"},
    {ora::MissingRightParenthesis, nullptr, nullptr, "ORA-00907: missing right parenthesis"},
    {ora::MissingNullKeyword, nullptr, nullptr, "ORA-00908: missing NULL keyword"},
    {ora::InvalidNumberOfArguments, nullptr, nullptr, "ORA-00909: invalid number of arguments"},
    {ora::InvalidCharacter, nullptr, nullptr, "ORA-00911: invalid character"},
    {ora::InvalidRelationalOperator, nullptr, nullptr, "ORA-00920: invalid relational operator"},
    {ora::InconsistentDatatypes, nullptr, nullptr, "ORA-00932: inconsistent datatypes"},
    {ora::SqlCommandNotProperlyEnded, nullptr, nullptr, "ORA-00933: SQL command not properly ended"},
    {ora::MissingExpression, nullptr, nullptr, "ORA-00936: missing expression"},
    {ora::NotEnoughArguments, nullptr, nullptr, "ORA-00938: not enough arguments for function"},
    {ora::TableOrViewDoesNotExist, nullptr, nullptr, "ORA-00942: table or view does not exist"},
    {ora::DatePlusDate, nullptr, nullptr, "ORA-00975: date + date not allowed"},
    {ora::BindVariableDoesNotExist, nullptr, nullptr, "ORA-01006: bind variable does not exist"},
    {ora::NotAllVariablesBound, nullptr, nullptr, "ORA-01008: not all variables bound"},
    {ora::UserRequestedCancel, nullptr, nullptr, "ORA-01013: user requested cancel of current operation"},
    {ora::InvalidLogon, nullptr, nullptr, "ORA-01017: invalid username/password; logon denied"},
    {ora::InsufficientPrivileges, nullptr, nullptr, "ORA-01031: insufficient privileges"},
    {ora::StartingUpOrShuttingDown, nullptr, nullptr, "ORA-01033: ORACLE initialization or shutdown in progress"},
    {ora::LogonDenied, nullptr, nullptr, "ORA-01045: user lacks CREATE SESSION privilege; logon denied"},
    {ora::CannotCreateDatabaseFile, nullptr, nullptr, "ORA-01119: error in creating database file"},
    {ora::NumericOverflow, nullptr, nullptr, "ORA-01426: numeric overflow"},
    {ora::ArgumentOutOfRange, "0", nullptr, "ORA-01428: argument '0' is out of range"},
    {ora::ValueTooLarge, nullptr, nullptr, "ORA-01438: value larger than specified precision allowed for this column"},
    {ora::DivisorIsZero, nullptr, nullptr, "ORA-01476: divisor is equal to zero"},
    {ora::CorruptDatabase, "the file is not a plant database or is damaged", nullptr,
     "ORA-01578: ORACLE data block corrupted (the file is not a plant database or is damaged)"},
    {ora::InvalidNumber, nullptr, nullptr, "ORA-01722: invalid number"},
    {ora::DateFormatNotRecognized, nullptr, nullptr, "ORA-01821: date format not recognized"},
    {ora::DateOutOfRange, nullptr, nullptr, "ORA-01841: (full) year must be between -4713 and +9999, and not be 0"},
    {ora::NotAValidMonth, nullptr, nullptr, "ORA-01843: not a valid month"},
    {ora::DayOfMonthOutOfRange, nullptr, nullptr, "ORA-01847: day of month must be between 1 and last day of month"},
    {ora::HourOutOfRange, nullptr, nullptr, "ORA-01850: hour must be between 0 and 23"},
    {ora::MinutesOutOfRange, nullptr, nullptr, "ORA-01851: minutes must be between 0 and 59"},
    {ora::SecondsOutOfRange, nullptr, nullptr, "ORA-01852: seconds must be between 0 and 59"},
    {ora::LiteralDoesNotMatchFormat, nullptr, nullptr, "ORA-01861: literal does not match format string"},
    {ora::UserOrRoleDoesNotExist, "ANA", "GERENTE", "ORA-01917: user or role 'ANA'/'GERENTE' does not exist"},
    {ora::UserDoesNotExist, "ANA", nullptr, "ORA-01918: user 'ANA' does not exist"},
    {ora::RoleDoesNotExist, "GERENTE", nullptr, "ORA-01919: role 'GERENTE' does not exist"},
    {ora::RoleNotGranted, "ZARKO_USER", nullptr, "ORA-01924: role 'ZARKO_USER' not granted or does not exist"},
    {ora::MissingOrInvalidRoleName, nullptr, nullptr, "ORA-01937: missing or invalid role name"},
    {ora::MissingOrInvalidRolePassword, "ZARKO_USER", nullptr,
     "ORA-01979: missing or invalid password for role 'ZARKO_USER'"},
    {ora::ParentKeyNotFound, nullptr, nullptr, "ORA-02291: integrity constraint violated - parent key not found"},
    {ora::FeatureNotSupported, nullptr, nullptr, "ORA-03001: feature not implemented"},
    {ora::EndOfFileOnChannel, nullptr, nullptr, "ORA-03113: end-of-file on communication channel"},
    {ora::NotConnected, nullptr, nullptr, "ORA-03114: not connected to ORACLE"},
    {ora::CallTimedOut, "2.5", nullptr,
     "ORA-03156: call timed out: the server did not answer within 2.5 s (call_timeout)"},
    {ora::PlsqlCompilationError, nullptr, nullptr, "ORA-06550: PL/SQL: compilation error"},
    {ora::PlsqlCallError, nullptr, nullptr, "ORA-06553: PL/SQL: compilation error"},
    {ora::CannotResolveConnectIdentifier, nullptr, nullptr,
     "ORA-12154: TNS:could not resolve the connect identifier specified"},
    {ora::ConnectTimeout, nullptr, nullptr, "ORA-12170: TNS:Connect timeout occurred"},
    {ora::ReadOnlyDatabase, nullptr, nullptr, "ORA-16000: database or pluggable database open for read-only access"},
};
// clang-format on

db::DbError errorOf(const ErrorCase &c)
{
    // Tested from the most texts down. With the order reversed, the ANA and GERENTE row would stop
    // at the one-text call and lose GERENTE.
    if (c.second)
        return ora::error(c.code, QString::fromUtf8(c.subject), QString::fromUtf8(c.second));
    // One text only: "2.5" for CallTimedOut ends up as "within 2.5 s" in the message.
    if (c.subject)
        return ora::error(c.code, QString::fromUtf8(c.subject));
    // The code's fixed message, with nothing to fill in.
    return ora::error(c.code);
}

// Checks the table in both directions. The loop builds an error from each row and compares number
// and text, then the two sets of numbers show whether table and rows cover the same codes. A new
// code therefore needs a row in kCases before this test passes again.
TEST(ErrorTable, EveryCodeReadsItsOwnMessage)
{
    // Numbers seen in the rows. Being a set, it ignores order and repeats, so it tells about
    // coverage and not about a row entered twice.
    std::set<int> checked;
    for (const ErrorCase &c : kCases) {
        const db::DbError e = errorOf(c);
        // EXPECT carries on after a mismatch, so one run reports each wrong row; the streamed
        // message tells which row it was.
        EXPECT_EQ(e.code(), c.code.number) << c.message;
        EXPECT_EQ(e.message().toStdString(), c.message);
        // The same text must come out of the std::exception side, for handlers that know only
        // what(). Wrapping it in std::string compares characters instead of pointers.
        EXPECT_EQ(std::string(e.what()), c.message);
        // The way back, from bare number to code.
        const ora::Code *found = ora::find(c.code.number);
        // ASSERT because the next line dereferences found. A failure here leaves the test at once,
        // so later rows and the set comparison are not run.
        ASSERT_NE(found, nullptr) << c.message;
        // Compares the text and not the address. If two codes shared a number, find could return
        // just one of them, and the other's row would fail here.
        EXPECT_STREQ(found->text, c.code.text) << c.message;
        checked.insert(c.code.number);
    }
    // Collected from the table itself and not from kCases, which is what lets a forgotten row show
    // up.
    std::set<int> table;
    for (const ora::Code &code : ora::codes())
        table.insert(code.number);
    // Equality fails both for a code without a row and for a row whose code is not listed by
    // codes().
    EXPECT_EQ(checked, table) << "every code of the table has its case here";
    // An unknown number gives a null pointer and not a default code, so callers have to check the
    // result.
    EXPECT_EQ(ora::find(99999), nullptr);
}

// Covers the helpers that extend or replace a code's text with something known only where the
// error is raised.
TEST(ErrorTable, WhatASiteAddsFollowsTheCodesText)
{
    // detailed supplies the ": " between the code's text and the detail.
    EXPECT_EQ(ora::detailed(ora::FeatureNotSupported, QStringLiteral("fractional seconds")).message(),
              QStringLiteral("ORA-03001: feature not implemented: fractional seconds"));
    // withMoreText takes an error already built and appends the text exactly as given, so the
    // leading space and the parentheses have to come from the caller.
    EXPECT_EQ(ora::withMoreText(ora::error(ora::MissingOrInvalidRolePassword, QStringLiteral("R")),
                                QStringLiteral(" (R211_ROLE_PASSWORD is not set)"))
                  .message(),
              QStringLiteral("ORA-01979: missing or invalid password for role 'R' (R211_ROLE_PASSWORD is not set)"));
    EXPECT_EQ(ora::inconsistentDatatypes(QStringLiteral("NUMBER"), QStringLiteral("DATE")).message(),
              QStringLiteral("ORA-00932: inconsistent datatypes: expected NUMBER got DATE"));
    // Here the PLS number and text take the place of the code's own words: "PL/SQL: compilation
    // error" is gone and only its ORA-06550 prefix stays.
    EXPECT_EQ(ora::plsqlError(ora::PlsqlCompilationError, ora::Pls::IdentifierMustBeDeclared, QStringLiteral("P.X"))
                  .message(),
              QStringLiteral("ORA-06550: PLS-00201: identifier 'P.X' must be declared"));
}

}  // namespace
