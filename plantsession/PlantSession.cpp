/*
 * Prepares a connection for a plant and sets up each session opened on it. configure writes the
 * login and registers a callback; at each connect that callback runs setUpSession, which enables
 * the role, calls the NLS procedure and selects the company. The company is kept as text in a
 * connection parameter and becomes a number only when a session starts.
 */
#include "plantsession/PlantSession.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/Query.h"
#include "platform/text/TextRules.h"

#include <QLocale>

namespace plantsession {

namespace {
const char *const kSetEmpresaSql = "BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;";
const char *const kNlsSql = "BEGIN ZARKO.SET_NLS_PARAMETERS; END;";

// The error names the role and an optional detail, never the password that was refused.
db::DbError invalidRolePassword(const QString &detail = {})
{
    return db::ora::withMoreText(db::ora::error(db::ora::MissingOrInvalidRolePassword, roleName()), detail);
}

// The statements of one session's set-up share one query object (one
// statement at a time on the connection).
void runSelectCompany(db::Query &statement, double company)
{
    statement.setSql(QString::fromLatin1(kSetEmpresaSql));
    statement.param(QStringLiteral("empresa")).setAsFloat(company);
    statement.execute();
}

QLocale companyLocale()
{
    QLocale locale;
    // Rejecting group separators keeps a misread code out: where ',' is the decimal sign, "1,5"
    // reads as 1.5 but "1.234" fails instead of becoming 1234. Omitting them on output lets
    // parseCompanyCode read what companyText writes.
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}
}  // namespace

QString roleName() { return QStringLiteral("ZARKO_USER"); }

bool isPlainWord(const QString &text)
{
    // Needs its own test, since the loop below would accept an empty text.
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        // Explicit ASCII ranges are used because QChar's own letter test would also accept
        // characters such as 'é'.
        const ushort u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '$'
              || u == '#'))
            return false;
    }
    return true;
}

QString roleStatement(const QString &rolePassword)
{
    // The password becomes part of the statement's text, so only a plain word
    // may go in: anything else could change what the statement does.
    if (!isPlainWord(rolePassword))
        throw invalidRolePassword();
    return QStringLiteral("SET ROLE %1 IDENTIFIED BY ").arg(roleName()) + rolePassword;
}

QString configuredRolePassword()
{
    const QString password = qEnvironmentVariable(kRolePasswordVariable);
    if (password.isEmpty())
        throw invalidRolePassword(QStringLiteral(" (%1 is not set)").arg(QLatin1String(kRolePasswordVariable)));
    return password;
}

double parseCompanyCode(const QString &text)
{
    bool ok = false;
    const double value = companyLocale().toDouble(text.trimmed(), &ok);
    // A failed read gives 0, so the caller cannot tell "abc" from a real code 0.
    return ok ? value : 0.0;
}

QString companyText(double code)
{
    // The shortest form writes just the digits needed to read the same double back, and 'f' avoids
    // an exponent: 12 gives "12".
    return companyLocale().toString(code, 'f', QLocale::FloatingPointShortest);
}

void applyConnectParameters(db::Connection &connection, const ConnectParameters &parameters)
{
    const QString server = textrules::trimBlanksAndControls(parameters.server);
    const QString user = textrules::trimBlanksAndControls(parameters.user);
    const QString password = textrules::trimBlanksAndControls(parameters.password);
    // The trimmed text is compared, so blanks around an unchanged value do not count as a change.
    if (connection.database() != server)
        connection.setDatabase(server);
    if (connection.userName() != user)
        connection.setUserName(user);
    if (connection.password() != password)
        connection.setPassword(password);

    // The company is not trimmed here; a text of blanks alone is therefore stored, and
    // parseCompanyCode later reads it as 0.
    if (parameters.company.isEmpty())
        connection.removeParam(QLatin1String(kDefaultCompanyParam));
    else
        connection.setParam(QLatin1String(kDefaultCompanyParam), parameters.company);
}

void setUpSession(db::Connection &session, const QString &rolePassword, std::optional<double> company)
{
    db::Query statement(&session);  // released on every path with the scope
    // The password is found and checked before anything is executed, so a missing or refused one
    // stops the set-up with no statement sent.
    statement.setSql(roleStatement(rolePassword.isEmpty() ? configuredRolePassword() : rolePassword));
    statement.execute();
    statement.setSql(QString::fromLatin1(kNlsSql));
    statement.execute();
    // Tests whether a company is present, not its value: company 0 is selected, while nullopt
    // skips the step.
    if (company)
        runSelectCompany(statement, *company);
}

void selectCompany(db::Connection &session, double company)
{
    db::Query statement(&session);
    runSelectCompany(statement, company);
}

void configure(db::Connection &connection, const ConnectParameters &parameters)
{
    applyConnectParameters(connection, parameters);
    // The role password is captured by copy because the callback runs at later connects, when
    // `parameters` may be gone. The company is read from the session each time, so a parameter
    // changed in between takes effect at the next connect.
    connection.setAfterConnect([rolePassword = parameters.rolePassword](db::Connection &session) {
        const std::optional<QString> company = session.param(QLatin1String(kDefaultCompanyParam));
        setUpSession(session, rolePassword, company ? std::optional(parseCompanyCode(*company)) : std::nullopt);
    });
}

}  // namespace plantsession
