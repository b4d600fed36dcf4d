/*
 * Sets up and maintains a plant database on a PostgreSQL server through an administrator's
 * connection. The static calls create or drop a database over a short-lived connection of their
 * own; installCatalog() then lays down the role gate on which createRole(), createGatedView() and
 * grantRole() build. The gate's roles are rows of sys_catalog, while users are PostgreSQL login
 * roles. Rows are loaded by gathering them with encodeCopyRow() in a buffer and passing that to
 * copy(). Statements commit one by one unless the caller brackets them with begin() and commit().
 */
#include "platform/db/postgres/PgAdmin.h"

#include "platform/db/postgres/PgRoleProof.h"
#include "platform/db/postgres/PgServerFunctions.h"

#include <QDateTime>
#include <QRegularExpression>
#include <optional>

namespace db::postgres {

namespace {

// The role gate, on the server. A session may read the gated views only after
// set_role() checked its proof of the role's password for the one-time
// challenge role_challenge() gave it (PgRoleProof) and recorded the session's
// backend (pid and start time, so a later backend that reuses the pid is not
// taken for it). The routines run with the administrator's rights; logins can
// neither read nor write the catalog's tables, and setting any session
// variable has no effect on the check.
const char *kCatalogSql = R"SQL(
CREATE SCHEMA sys_catalog;
CREATE SCHEMA sys_data;
CREATE EXTENSION IF NOT EXISTS pgcrypto SCHEMA sys_catalog;
CREATE EXTENSION IF NOT EXISTS orafce;
REVOKE ALL ON SCHEMA sys_data FROM PUBLIC;
REVOKE ALL ON SCHEMA sys_catalog FROM PUBLIC;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
-- A role's verifier: argon2id$ops$mem$salt$stored key (PgRoleProof), made on
-- the administrator's client; the password itself never reaches the server.
CREATE TABLE sys_catalog.roles (name text PRIMARY KEY, verifier text NOT NULL);
CREATE TABLE sys_catalog.role_grants (role text NOT NULL REFERENCES sys_catalog.roles,
  grantee text NOT NULL, PRIMARY KEY (role, grantee));
CREATE TABLE sys_catalog.gated_views (schema_name text NOT NULL, view_name text NOT NULL,
  role text NOT NULL, PRIMARY KEY (schema_name, view_name));
CREATE TABLE sys_catalog.enabled_roles (pid integer NOT NULL, backend_start timestamptz NOT NULL,
  role text NOT NULL, PRIMARY KEY (pid, backend_start, role));
-- The one open challenge of a backend that asked to enable a role.
CREATE TABLE sys_catalog.role_challenges (pid integer NOT NULL, backend_start timestamptz NOT NULL,
  role text NOT NULL, nonce text NOT NULL, PRIMARY KEY (pid, backend_start));

-- This backend's row only: the pg_stat_activity view reads every backend's
-- and joins them to the catalogs, a hundred times the cost, on every gated
-- view of every statement.
CREATE FUNCTION sys_catalog.backend_start() RETURNS timestamptz
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT s.backend_start FROM pg_stat_get_activity(pg_backend_pid()) s
$$;
REVOKE ALL ON FUNCTION sys_catalog.backend_start() FROM PUBLIC;

-- The role's verifier for this login, ORA-01924 when not granted to it.
CREATE FUNCTION sys_catalog.granted_verifier(p_role text) RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text;
BEGIN
  SELECT r.verifier INTO stored FROM sys_catalog.roles r
   WHERE r.name = p_role
     AND EXISTS (SELECT 1 FROM sys_catalog.role_grants g WHERE g.role = r.name AND g.grantee = session_user);
  IF stored IS NULL THEN
    RAISE EXCEPTION USING ERRCODE = 'OR000',
      MESSAGE = format('ORA-01924: role ''%s'' not granted or does not exist', p_role);
  END IF;
  RETURN stored;
END
$$;
REVOKE ALL ON FUNCTION sys_catalog.granted_verifier(text) FROM PUBLIC;

-- Sessions that ended leave nothing behind.
CREATE FUNCTION sys_catalog.forget_ended_sessions() RETURNS void
LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  DELETE FROM sys_catalog.enabled_roles e WHERE NOT EXISTS
    (SELECT 1 FROM pg_stat_activity a WHERE a.pid = e.pid AND a.backend_start = e.backend_start);
  DELETE FROM sys_catalog.role_challenges c WHERE NOT EXISTS
    (SELECT 1 FROM pg_stat_activity a WHERE a.pid = c.pid AND a.backend_start = c.backend_start);
$$;
REVOKE ALL ON FUNCTION sys_catalog.forget_ended_sessions() FROM PUBLIC;

-- First step of SET ROLE <role> IDENTIFIED BY <password>: a fresh nonce for
-- this backend (replacing any earlier one) and the role's key parameters,
-- "ops$mem$salt$nonce".
CREATE FUNCTION sys_catalog.role_challenge(p_role text) RETURNS text
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text := sys_catalog.granted_verifier(p_role);
  nonce text := encode(sys_catalog.gen_random_bytes(24), 'hex');
BEGIN
  PERFORM sys_catalog.forget_ended_sessions();
  INSERT INTO sys_catalog.role_challenges VALUES (pg_backend_pid(), sys_catalog.backend_start(), p_role, nonce)
    ON CONFLICT (pid, backend_start) DO UPDATE SET role = EXCLUDED.role, nonce = EXCLUDED.nonce;
  RETURN concat_ws('$', split_part(stored, '$', 2), split_part(stored, '$', 3), split_part(stored, '$', 4), nonce);
END
$$;

-- Second step: the proof for this backend's challenge (used up either way)
-- enables the role; a NULL role is SET ROLE NONE.
CREATE FUNCTION sys_catalog.set_role(p_role text, p_proof text) RETURNS void
LANGUAGE plpgsql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  stored text;
  stored_key bytea;
  challenge text;
  client_key bytea;
  signature bytea;
BEGIN
  PERFORM sys_catalog.forget_ended_sessions();
  DELETE FROM sys_catalog.enabled_roles WHERE pid = pg_backend_pid();
  IF p_role IS NULL THEN
    RETURN;
  END IF;
  stored := sys_catalog.granted_verifier(p_role);
  DELETE FROM sys_catalog.role_challenges c
   WHERE c.pid = pg_backend_pid() AND c.backend_start = sys_catalog.backend_start() AND c.role = p_role
  RETURNING c.nonce INTO challenge;
  IF challenge IS NULL OR p_proof IS NULL OR p_proof !~ '^[0-9a-f]{64}$' THEN
    RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-01979: missing or invalid password for role';
  END IF;
  stored_key := decode(split_part(stored, '$', 5), 'hex');
  signature := sys_catalog.hmac(convert_to(challenge, 'UTF8'), stored_key, 'sha256');
  client_key := decode(p_proof, 'hex');
  FOR i IN 0 .. 31 LOOP
    client_key := set_byte(client_key, i, get_byte(client_key, i) # get_byte(signature, i));
  END LOOP;
  IF sys_catalog.digest(client_key, 'sha256') IS DISTINCT FROM stored_key THEN
    RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-01979: missing or invalid password for role';
  END IF;
  INSERT INTO sys_catalog.enabled_roles VALUES (pg_backend_pid(), sys_catalog.backend_start(), p_role);
END
$$;

-- The gate of every view: true in a session that enabled the role, else ORA-00942.
-- Stable, and called as (SELECT ...), so it runs once per statement before any row is read.
CREATE FUNCTION sys_catalog.require_role(p_role text) RETURNS boolean
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF EXISTS (SELECT 1 FROM sys_catalog.enabled_roles e
              WHERE e.pid = pg_backend_pid() AND e.role = p_role
                AND e.backend_start = sys_catalog.backend_start()) THEN
    RETURN true;
  END IF;
  RAISE EXCEPTION USING ERRCODE = 'OR000', MESSAGE = 'ORA-00942: table or view does not exist';
END
$$;
-- A value as the plant server writes it in a concatenation: numbers without
-- trailing zeros and without a zero before the decimal point (2.0 -> 2,
-- 0.5 -> .5), dates as 'YYYY-MM-DD HH:MM:SS', text as it is.
CREATE FUNCTION sys_catalog.ora_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT v $$;
CREATE FUNCTION sys_catalog.ora_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT regexp_replace(trim_scale(v)::text, '^(-?)0[.]', '\1.') $$;
CREATE FUNCTION sys_catalog.ora_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT sys_catalog.ora_text(v::numeric) $$;
CREATE FUNCTION sys_catalog.ora_text(v timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT to_char(v, 'YYYY-MM-DD HH24:MI:SS') $$;
GRANT USAGE ON SCHEMA sys_catalog TO PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA sys_catalog FROM PUBLIC;
)SQL";

}  // namespace

static std::vector<std::pair<QString, QString>> parseTarget(const QString &target)
{
    char *err = nullptr;
    PQconninfoOption *opts = PQconninfoParse(target.trimmed().toUtf8().constData(), &err);
    if (!opts) {
        // On a parse failure libpq hands over an allocated message, which has to be freed here;
        // the caller gets the general "cannot resolve" error instead.
        PQfreemem(err);
        throw cannotResolve();
    }
    std::vector<std::pair<QString, QString>> out;
    // The array has no count: an entry with a null keyword ends it. It lists every option libpq
    // knows, with a null value for those the string did not set.
    for (PQconninfoOption *o = opts; o->keyword; ++o)
        if (o->val && *o->val)
            out.emplace_back(QString::fromUtf8(o->keyword), QString::fromUtf8(o->val));
    // The pairs hold their own QString copies by now, so the array can go.
    PQconninfoFree(opts);
    return out;
}

QString withDatabase(const QString &target, const QString &dbname)
{
    QStringList parts;
    auto quote = [](QString v) {
        // Backslashes are doubled before the quotes are escaped; in the other order the backslash
        // put before a quote would itself be doubled, and the quote would end the value early.
        v.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + v + QLatin1Char('\'');
    };
    for (const auto &[key, value] : parseTarget(target))
        if (key != QLatin1String("dbname"))
            parts << key + QLatin1Char('=') + quote(value);
    parts << QStringLiteral("dbname=") + quote(dbname);
    return parts.join(QLatin1Char(' '));
}

// Empty when the target names no database; libpq's default for that case is not filled in.
QString databaseOf(const QString &target)
{
    for (const auto &[key, value] : parseTarget(target))
        if (key == QLatin1String("dbname"))
            return value;
    return {};
}

PgAdmin::PgAdmin(const QString &target) : m_conn(connectTo(target))
{
    // Keeps the server from sending notices, such as the one DROP DATABASE IF EXISTS gives for a
    // database that is not there.
    run(m_conn.get(), QStringLiteral("SET client_min_messages = warning"));
}

// The target must name a database that already exists, since a connection needs one to open.
// PostgreSQL refuses CREATE DATABASE inside a transaction block, so the two statements run
// separately. The result is the target for opening the new database, which has no catalog until
// installCatalog() runs there.
QString PgAdmin::createDatabase(const QString &clusterTarget, const QString &dbname)
{
    PgAdmin admin(clusterTarget);
    // template0 accepts an encoding that differs from the cluster's default; template1 may not.
    admin.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'").arg(quoteIdent(dbname)));
    // PUBLIC may connect to a new database by default. After this a login needs the CONNECT that
    // grantRole() gives.
    admin.exec(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(quoteIdent(dbname)));
    return withDatabase(clusterTarget, dbname);
}

void PgAdmin::dropDatabase(const QString &clusterTarget, const QString &dbname)
{
    PgAdmin admin(clusterTarget);
    // FORCE ends the sessions still open in the database, which would otherwise make the drop
    // fail. The target has to name a different database, as PostgreSQL does not drop the one the
    // session is in.
    admin.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoteIdent(dbname)));
}

// Schema and table become one identifier inside sys_data: plant and orders give
// sys_data."PLANT.ORDERS". Tables of the same name in two schemas thus stay apart. The result is
// already quoted, ready for SQL text and for copy().
QString PgAdmin::storedTableName(const QString &schema, const QString &table)
{
    return QStringLiteral("sys_data.") + quoteIdent(schema.toUpper() + QLatin1Char('.') + table.toUpper());
}

// Here the two names are quoted separately, "PLANT"."ORDERS", so the view sits in a real schema of
// its own, unlike the stored table behind it.
QString PgAdmin::viewName(const QString &schema, const QString &table)
{
    return quoteIdent(schema.toUpper()) + QLatin1Char('.') + quoteIdent(table.toUpper());
}

void PgAdmin::exec(const QString &sql, const std::vector<QVariant> &values) { run(m_conn.get(), sql, values); }

// Each value that is not NULL comes back as a QString, whatever the column's type, so callers
// convert numbers and dates themselves.
Rows PgAdmin::select(const QString &sql, const std::vector<QVariant> &values)
{
    ResultPtr r = run(m_conn.get(), sql, values, StatementKind::Read);
    Rows rows;
    const int n = PQntuples(r.get()), cols = PQnfields(r.get());
    for (int i = 0; i < n; ++i) {
        std::vector<QVariant> row;
        // PQgetvalue() returns an empty string for NULL as well, so only PQgetisnull() can tell
        // the two apart.
        for (int c = 0; c < cols; ++c)
            row.push_back(PQgetisnull(r.get(), i, c) ? QVariant()
                                                      : QVariant(QString::fromUtf8(PQgetvalue(r.get(), i, c))));
        rows.push_back(std::move(row));
    }
    return rows;
}

// PostgreSQL does not nest these: a second BEGIN only warns, and the first COMMIT ends the whole
// transaction. Code that calls installCatalog(), which opens its own, should therefore not be
// inside begin().
void PgAdmin::begin() { exec(QStringLiteral("BEGIN")); }
void PgAdmin::commit() { exec(QStringLiteral("COMMIT")); }
void PgAdmin::rollback() { exec(QStringLiteral("ROLLBACK")); }

bool PgAdmin::catalogPresent()
{
    // Looks for the schema alone; that is enough because installCatalog() creates it in the same
    // transaction as everything else.
    return !select(QStringLiteral("SELECT 1 FROM pg_namespace WHERE nspname = 'sys_catalog'")).empty();
}

// Installs the catalog and the server functions as a whole or not at all, as PostgreSQL can roll
// back schema changes. The script creates its schemas without IF NOT EXISTS, so a second run
// fails; catalogPresent() tells beforehand.
void PgAdmin::installCatalog()
{
    begin();
    try {
        exec(QString::fromUtf8(kCatalogSql));
        exec(QString::fromUtf8(serverFunctionsSql()));
        commit();
    } catch (...) {
        // Ends the failed transaction first, since until then the server rejects further
        // statements on this connection; then the first error goes on to the caller.
        rollback();
        throw;
    }
}

// Publishes a stored table as a view that answers only in sessions that enabled the role. The
// table must already exist in sys_data with these columns. Readers need no right on sys_data,
// because a view reads its table with its owner's rights. The steps are separate statements, so a
// caller who wants all or none of them opens a transaction around the call.
void PgAdmin::createGatedView(const QString &schema, const QString &table, const QStringList &columns,
                              const QString &role)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdent(c.toUpper());
    const QString view = viewName(schema, table);
    exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(quoteIdent(schema.toUpper())));
    // The names go in with a single arg() call, so a percent sign and digit within one of them is
    // not taken for a placeholder.
    exec(QStringLiteral("CREATE VIEW %1 AS SELECT %2 FROM %3 WHERE (SELECT sys_catalog.require_role(%4))")
             .arg(view, cols.join(QStringLiteral(", ")), storedTableName(schema, table), quoteLiteral(role)));
    // Schema and table are stored in upper case, the form viewName() gives them, but the role is
    // stored as passed and must match the spelling given to createRole(). grantRole() reads this
    // row to find the views of a role.
    exec(QStringLiteral("INSERT INTO sys_catalog.gated_views VALUES ($1, $2, $3)"),
         {schema.toUpper(), table.toUpper(), role});
    // Covers the logins granted the role before this view existed; grantRole() covers views that
    // existed before the grant. Together they make the order of the two calls irrelevant.
    for (const auto &row : select(QStringLiteral("SELECT grantee FROM sys_catalog.role_grants WHERE role = $1"), {role})) {
        const QString user = quoteIdent(row[0].toString());
        exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdent(schema.toUpper()), user));
        exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(view, user));
    }
}

// Adds a row to the gate's own table, not a PostgreSQL role. A name already present breaks the
// primary key and is an error; setRolePassword() changes an existing one.
void PgAdmin::createRole(const QString &role, const QString &password)
{
    exec(QStringLiteral("INSERT INTO sys_catalog.roles (name, verifier) VALUES ($1, $2)"), {role, roleVerifier(password)});
}

void PgAdmin::setRolePassword(const QString &role, const QString &password)
{
    // RETURNING yields a row only when the update hit one, so change and existence check are a
    // single statement. Sessions that already enabled the role keep it, because require_role()
    // looks at enabled_roles and not at the verifier.
    const Rows r = select(QStringLiteral("UPDATE sys_catalog.roles SET verifier = $1 WHERE name = $2 RETURNING 1"),
                          {roleVerifier(password), role});
    if (r.empty())
        throw DbError(ora::RoleNotGranted, QStringLiteral("role '%1' does not exist").arg(role));
}

void PgAdmin::grantRole(const QString &role, const QString &user)
{
    // Goes first because its foreign key stops an unknown role before any right is granted. A
    // repeated grant is ignored here, and the GRANT statements below can be repeated too. The user
    // is stored as passed and is later compared with session_user, so its case has to match the
    // login's.
    exec(QStringLiteral("INSERT INTO sys_catalog.role_grants VALUES ($1, $2) ON CONFLICT DO NOTHING"), {role, user});
    const QString grantee = quoteIdent(user);
    exec(QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(quoteIdent(QString::fromUtf8(PQdb(m_conn.get()))), grantee));
    // These rights only let the login name the views; reading rows still takes the role enabled in
    // the session, which the view's condition checks.
    for (const auto &row : select(QStringLiteral("SELECT schema_name, view_name FROM sys_catalog.gated_views WHERE role = $1"), {role})) {
        exec(QStringLiteral("GRANT USAGE ON SCHEMA %1 TO %2").arg(quoteIdent(row[0].toString()), grantee));
        exec(QStringLiteral("GRANT SELECT ON %1 TO %2").arg(viewName(row[0].toString(), row[1].toString()), grantee));
    }
}

// libpq computes the salted hash on this side of the connection. With the algorithm named outright
// it does not have to ask the server which one to use.
QString PgAdmin::scramVerifier(const QString &user, const QString &password)
{
    char *v = PQencryptPasswordConn(m_conn.get(), password.toUtf8().constData(), user.toUtf8().constData(),
                                    "scram-sha-256");
    if (!v)
        throw DbError(ora::InternalError, QStringLiteral("cannot hash the password"));
    const QString out = QString::fromUtf8(v);
    // The string was allocated by libpq, so libpq's own function frees it, once the copy is made.
    PQfreemem(v);
    return out;
}

void PgAdmin::addUser(const QString &user, const QString &password)
{
    // Only the salted verifier travels to the server, never the password.
    const QString verifier = quoteLiteral(scramVerifier(user, password));
    // An existing role is altered instead of created, so calling this again for a user replaces
    // the password and sets the same attributes anew.
    const bool exists = !select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {user}).empty();
    // CREATE ROLE and ALTER ROLE take no $1 parameters, which is why the name and the verifier are
    // quoted into the text.
    exec(QStringLiteral("%1 ROLE %2 LOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE NOINHERIT PASSWORD %3")
             .arg(exists ? QStringLiteral("ALTER") : QStringLiteral("CREATE"), quoteIdent(user), verifier));
}

void PgAdmin::setPassword(const QString &user, const QString &password)
{
    // ALTER ROLE would also accept a role that cannot log in. Such a role and an unknown name are
    // both reported as an invalid logon.
    if (select(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1 AND rolcanlogin"), {user}).empty())
        throw invalidLogon();
    exec(QStringLiteral("ALTER ROLE %1 PASSWORD %2").arg(quoteIdent(user), quoteLiteral(scramVerifier(user, password))));
}

// ---- COPY ----------------------------------------------------------------

void PgAdmin::encodeCopyRow(const std::vector<QVariant> &values, QByteArray &buffer)
{
    // Appends one line of COPY's text format: values split by tabs, a newline at the end. Earlier
    // contents of the buffer stay, so many rows can be gathered for one copy(). The values must
    // come in the order of the columns given there. The values a, NULL and b give a, tab, \N, tab,
    // b, newline.
    bool first = true;
    for (const QVariant &v : values) {
        if (!first)
            buffer += '\t';
        first = false;
        const QByteArray t = textValue(v);
        // Null and empty differ: a null array is written as \N, which COPY reads as NULL, while an
        // empty one writes nothing between its tabs and is read as an empty string.
        if (t.isNull()) {
            buffer += "\\N";
            continue;
        }
        for (char c : t) {
            switch (c) {
            // An unescaped backslash would start an escape sequence, so that a value consisting of
            // \N would arrive as NULL.
            case '\\': buffer += "\\\\"; break;
            // A raw tab would begin the next column, and a raw line break would end the row.
            case '\t': buffer += "\\t"; break;
            case '\n': buffer += "\\n"; break;
            case '\r': buffer += "\\r"; break;
            default: buffer += c;
            }
        }
    }
    buffer += '\n';
}

// Loads the gathered rows with one COPY statement, so either all of them are stored or none. The
// table name goes into the SQL as it is and must be quoted already, as storedTableName() returns
// it; the column names are upper-cased and quoted here.
void PgAdmin::copy(const QString &quotedTable, const QStringList &columns, const QByteArray &rows)
{
    QStringList cols;
    for (const QString &c : columns)
        cols << quoteIdent(c.toUpper());
    const QByteArray sql =
        QStringLiteral("COPY %1 (%2) FROM STDIN").arg(quotedTable, cols.join(QStringLiteral(", "))).toUtf8();
    PGconn *c = m_conn.get();
    ResultPtr r(PQexec(c, sql.constData()));
    // The server answers COPY_IN when it is ready for data. A missing table or column shows up
    // here, before any row is sent.
    if (PQresultStatus(r.get()) != PGRES_COPY_IN)
        throw serverError(c, r.get(), StatementKind::Write);
    const bool sent = PQputCopyData(c, rows.constData(), int(rows.size())) == 1;
    // A null message ends the data normally; any other text tells the server to fail the COPY, so
    // that rows sent so far are not kept.
    PQputCopyEnd(c, sent ? nullptr : "send failed");
    std::optional<DbError> failure;
    // libpq takes no new command until PQgetResult() has returned null. The loop therefore notes
    // the first failure and goes on, rather than throwing midway and leaving results unread and
    // unfreed.
    while (PGresult *res = PQgetResult(c)) {
        if (PQresultStatus(res) != PGRES_COMMAND_OK && !failure)
            failure = serverError(c, res, StatementKind::Write);
        PQclear(res);
    }
    // The server's own error says more than the failed send, so it takes precedence; the channel
    // error remains for a send that failed without any result reporting why.
    if (failure)
        throw *failure;
    if (!sent)
        throw endOfFileOnChannel();
}

}  // namespace db::postgres
