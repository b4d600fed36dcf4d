#pragma once
// The module's Oracle SQL as the PostgreSQL server runs it: a query or
// statement with $n parameters, a package routine call for a
// "BEGIN <routine>[(args)]; END;" block, or the role gate's call for
// "SET ROLE <role> IDENTIFIED BY <password>".
#include "platform/db/sql/Translation.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace db::postgres {

struct PgSessionCore;

struct ServerSql {
    enum class Kind { Query, Block, SetRole };
    Kind kind = Kind::Query;
    QString text;                       // $1.. are `parameters`, then `literals`
    std::vector<QString> parameters;    // the bind name of $1, $2 ... (upper case)
    std::vector<QVariant> literals;     // values sent as parameters after them (never in the text)
    sql::Translation names;             // its columnName() names the result columns as the plant server does
    bool reads = true;                  // a read: refused privileges are ORA-00942, else ORA-01031
};

// The shared translation with the server's dialect.
sql::Translation translate(const QString &oracleSql, const sql::ServerNames &names);

// Throws DbError for what it does not translate; the SQL never goes into the error.
ServerSql toServerSql(const QString &oracleSql, const PgSessionCore &session);

}  // namespace db::postgres
