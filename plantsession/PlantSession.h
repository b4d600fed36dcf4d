#pragma once
// The plant session, written once for every program that opens one (the
// module, r211-export, plantdb's sql command, the tests and the benchmarks):
// the login as a connection takes it, and the set-up of each new session
// on it: the password-protected role enabled, the NLS procedure, the
// current company.
#include <QString>
#include <optional>

namespace db { class Connection; }

namespace plantsession {

// The role password is a deployment setting read from this environment
// variable at each connect, unless the program has it as a value; it never
// appears in code, messages or logs.
inline constexpr const char *kRolePasswordVariable = "R211_ROLE_PASSWORD";
// The connection parameter that names the company a new session selects.
inline constexpr const char *kDefaultCompanyParam = "DEFAULT COMPANY";

// The role every plant login enables before the plant tables open.
QString roleName();

// Letters, digits, '_', '$' and '#' only, and at least one of them: what may
// travel inside a statement's text.
bool isPlainWord(const QString &text);

// "SET ROLE ZARKO_USER IDENTIFIED BY <password>". The password is part of the
// statement's text, so only a plain word is accepted; anything else is
// refused with ORA-01979 and never echoed.
QString roleStatement(const QString &rolePassword);

// The configured role password; an unset setting fails with ORA-01979.
QString configuredRolePassword();

// "DEFAULT COMPANY" read with the default locale's decimal separator; empty or
// not a number gives 0.
double parseCompanyCode(const QString &text);
// The "DEFAULT COMPANY" text that parseCompanyCode reads back as `code`.
QString companyText(double code);

struct ConnectParameters {
    QString server;
    QString user;
    QString password;
    QString company;  // "DEFAULT COMPANY" as given; empty: none
    // The role password for a program that has it as a value (read from a
    // file, a prompt): used instead of the deployment setting, and never put
    // into the process environment, where child processes would inherit it.
    QString rolePassword;
};

// Server, user and password are trimmed (textrules::trimBlanksAndControls) and
// written only when they differ from what the connection holds (any write
// closes an open connection, so an unchanged login keeps the session). The
// company is written as it stands whenever it is non-empty, which always
// reconnects; an empty one removes the parameter.
void applyConnectParameters(db::Connection &connection, const ConnectParameters &parameters);

// The set-up of a new session, in order: the role enabled with `rolePassword`
// (empty: the deployment setting), the NLS procedure, then the company when
// one is given. A failing step stops the rest and its error reaches the caller.
void setUpSession(db::Connection &session, const QString &rolePassword, std::optional<double> company);

// Makes `company` the session's current company (ZARKO.PKG_ZARKO.SET_EMPRESA).
void selectCompany(db::Connection &session, double company);

// A connection of a program or a test pointed at a plant: the parameters
// applied, and every new session set up with their role password and, when
// the connection holds a DEFAULT COMPANY, that company. (The module's own
// connection selects company 0 when the host names none: data/U_Global_Library.)
void configure(db::Connection &connection, const ConnectParameters &parameters);

}  // namespace plantsession
