/*
 * Builds DbErrors from a compile-time table of codes, so that a number and its text stay paired.
 * The functions in ora take a code's text, fill in subjects or append detail, and hand the result
 * to ErrorTable::make(), which calls the DbError constructor. The table's ascending order is what
 * lets find() search by halves, and the table is constant, so lookups need no lock.
 */
#include "platform/db/ServerErrors.h"

#include <algorithm>
#include <array>

namespace db {

namespace ora {
namespace {

#define R211_LIST_SERVER_ERROR_CODE(name, number, text) name,
// The list macro passes name, number and text for each code; only the name is used here, so the
// array copies the declared constants and its size follows the list.
constexpr std::array kCodes = std::to_array<Code>({R211_SERVER_ERROR_CODES(R211_LIST_SERVER_ERROR_CODE)});
#undef R211_LIST_SERVER_ERROR_CODE

// Each number once, in ascending order: the list reads as the server's
// manual does, and find() can search it.
constexpr bool ascendingAndUnique()
{
    for (size_t i = 1; i < kCodes.size(); ++i)
        if (kCodes[i - 1].number >= kCodes[i].number)
            return false;
    return true;
}
static_assert(ascendingAndUnique(), "every code once, in the order of its number");

}  // namespace
}  // namespace ora

// Builds every error: the one class DbError lets construct one.
class ErrorTable {
public:
    static DbError make(const ora::Code &code, const QString &text) { return DbError(code, text); }
};

static QString oraPrefix(int code)
{
    // Pads the number with zeros to five digits: 942 gives "ORA-00942".
    return QStringLiteral("ORA-%1").arg(code, 5, 10, QLatin1Char('0'));
}

DbError::DbError(const ora::Code &code, const QString &text)
    : std::runtime_error((oraPrefix(code.number) + QStringLiteral(": ") + text).toStdString()),
      m_code(code.number),
      m_text(text)
{
}

QString DbError::message() const
{
    return oraPrefix(m_code) + QStringLiteral(": ") + m_text;
}

namespace ora {

std::span<const Code> codes() { return kCodes; }

const Code *find(int number)
{
    // Yields the first code whose number is not below the one sought, which may be a larger one or
    // the end; hence both tests before the pointer is returned.
    const auto it = std::lower_bound(kCodes.begin(), kCodes.end(), number,
                                     [](const Code &c, int n) { return c.number < n; });
    return it != kCodes.end() && it->number == number ? &*it : nullptr;
}

QString text(const Code &code) { return QString::fromUtf8(code.text); }

DbError error(const Code &code) { return ErrorTable::make(code, text(code)); }

DbError error(const Code &code, const QString &subject)
{
    const QString t = text(code);
    if (t.contains(QLatin1String("%1")))
        return ErrorTable::make(code, t.arg(subject));
    return ErrorTable::make(code, t + QStringLiteral(" (") + subject + QLatin1Char(')'));
}

DbError error(const Code &code, const QString &subject, const QString &second)
{
    // Both subjects go in with one arg() call, so a "%2" inside the first subject stays as it is
    // and is not replaced by the second.
    return ErrorTable::make(code, text(code).arg(subject, second));
}

DbError detailed(const Code &code, const QString &detail)
{
    return ErrorTable::make(code, text(code) + QStringLiteral(": ") + detail);
}

DbError withMoreText(const DbError &error, const QString &more)
{
    // The number must be one the table holds, because the result of find() is dereferenced
    // directly.
    return ErrorTable::make(*find(error.code()), error.text() + more);
}

DbError inconsistentDatatypes(const QString &expected, const QString &got)
{
    return detailed(InconsistentDatatypes, QStringLiteral("expected %1 got %2").arg(expected, got));
}

DbError plsqlError(const Code &code, Pls pls, const QString &routine)
{
    const char *message = "";
    switch (pls) {
    case Pls::IdentifierMustBeDeclared: message = "identifier '%1' must be declared"; break;
    case Pls::NotAProcedure: message = "'%1' is not a procedure or is undefined"; break;
    case Pls::WrongArguments: message = "wrong number or types of arguments in call to '%1'"; break;
    }
    // IdentifierMustBeDeclared with routine X.Y gives "PLS-00201: identifier 'X.Y' must be
    // declared", placed after the ORA prefix of the statement's code.
    return ErrorTable::make(code, QStringLiteral("PLS-%1: %2")
                                      .arg(int(pls), 5, 10, QLatin1Char('0'))
                                      .arg(QString::fromUtf8(message).arg(routine)));
}

DbError sessionChanged(const DbError &error)
{
    return withMoreText(error,
                    QStringLiteral(": the connection's statements reached another server session (a connection pooler in"
                                   " transaction mode?); the plant server's sessions keep their role, so a pooler must"
                                   " give each connection a server session of its own (session pooling)"));
}

}  // namespace ora
}  // namespace db
