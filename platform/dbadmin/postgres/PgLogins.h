#pragma once
// The plant's logins on a PostgreSQL server: server roles with SCRAM
// passwords, connection limits, and the right to connect to the plant's
// database. A password never travels to the server, only its salted verifier.
#include <QString>
#include <optional>

namespace db::postgres {

class PgAdmin;

class PgLogins {
public:
    explicit PgLogins(PgAdmin &admin) : m_admin(admin) {}

    // Sessions a new login may hold at once, unless told otherwise: one login
    // cannot take every connection of the server.
    static constexpr int kDefaultConnectionLimit = 30;

    // A login (server role, SCRAM password, connection limit); an existing one
    // gets the new password and, when one is given, the new limit, nothing else.
    void addUser(const QString &user, const QString &password, std::optional<int> connectionLimit = std::nullopt);
    void setConnectionLimit(const QString &user, int limit);
    void setPassword(const QString &user, const QString &password);
    // Lets `user` connect to this database (and, through the database's
    // same-named role, past the cluster's pg_hba.conf); no other right.
    void allowLogin(const QString &user);

private:
    QString scramVerifier(const QString &user, const QString &password);
    PgAdmin &m_admin;
};

}  // namespace db::postgres
