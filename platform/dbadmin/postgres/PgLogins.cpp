#include "platform/dbadmin/postgres/PgLogins.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/dbadmin/postgres/PgAdmin.h"

namespace db::postgres {

void PgLogins::allowLogin(const QString &user)
{
    // A plant's clusters let a login in only to a database whose same-named
    // role it is a member of (pg_hba.conf "samerole"): that role holds no right.
    const QString database = QString::fromUtf8(PQdb(m_admin.handle()));
    if (m_admin.select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {database}).empty())
        m_admin.exec(QStringLiteral("CREATE ROLE %1 NOLOGIN").arg(quoteIdentifier(database)));
    m_admin.exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(quoteIdentifier(database), quoteIdentifier(user)));
    m_admin.exec(QStringLiteral("GRANT %1 TO %2").arg(quoteIdentifier(database), quoteIdentifier(user)));
}

QString PgLogins::scramVerifier(const QString &user, const QString &password)
{
    char *v = PQencryptPasswordConn(m_admin.handle(), password.toUtf8().constData(), user.toUtf8().constData(),
                                    "scram-sha-256");
    if (!v)
        throw ora::error(ora::InternalError, QStringLiteral("cannot hash the password"));
    const QString out = QString::fromUtf8(v);
    PQfreemem(v);
    return out;
}

void PgLogins::addUser(const QString &user, const QString &password, std::optional<int> connectionLimit)
{
    // Only the salted verifier travels to the server, never the password.
    const QString verifier = quoteLiteral(scramVerifier(user, password));
    const bool exists = !m_admin.select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {user}).empty();
    // An existing login keeps everything but its password (and, when asked,
    // its connection limit): what a DBA set on it stays.
    if (exists)
        m_admin.execUnlogged(QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(quoteIdentifier(user), verifier));
    else
        m_admin.execUnlogged(QStringLiteral("CREATE ROLE %1 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT"
                                            " CONNECTION LIMIT %2 PASSWORD %3")
                                 .arg(quoteIdentifier(user))
                                 .arg(connectionLimit.value_or(kDefaultConnectionLimit))
                                 .arg(verifier));
    if (exists && connectionLimit)
        setConnectionLimit(user, *connectionLimit);
}

void PgLogins::setConnectionLimit(const QString &user, int limit)
{
    m_admin.exec(QStringLiteral("ALTER ROLE %1 CONNECTION LIMIT %2").arg(quoteIdentifier(user)).arg(limit));
}

void PgLogins::setPassword(const QString &user, const QString &password)
{
    if (m_admin.select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1 AND rolcanlogin"), {user}).empty())
        throw invalidLogon();
    m_admin.execUnlogged(QStringLiteral("ALTER ROLE %1 PASSWORD %2")
                             .arg(quoteIdentifier(user), quoteLiteral(scramVerifier(user, password))));
}

}  // namespace db::postgres
