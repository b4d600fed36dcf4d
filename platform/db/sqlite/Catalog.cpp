#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>

namespace db::sqlite::catalog {

namespace {
// Cost of one password check; stored per row so it can be raised later.
constexpr int kIterations = 60000;
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;

const char *const kCreateSql =
    "BEGIN;"
    "CREATE TABLE \"SYS.USERS\"(NAME TEXT PRIMARY KEY, SALT BLOB NOT NULL, HASH BLOB NOT NULL,"
    " ITERATIONS INTEGER NOT NULL);"
    "CREATE TABLE \"SYS.ROLES\"(NAME TEXT PRIMARY KEY, SALT BLOB NOT NULL, HASH BLOB NOT NULL,"
    " ITERATIONS INTEGER NOT NULL);"
    "CREATE TABLE \"SYS.ROLE_GRANTS\"(ROLE TEXT NOT NULL, GRANTEE TEXT NOT NULL, PRIMARY KEY(ROLE, GRANTEE));"
    "CREATE TABLE \"SYS.ROUTINES\"(NAME TEXT PRIMARY KEY, KIND INTEGER NOT NULL, TARGET TEXT NOT NULL);"
    "CREATE TABLE \"SYS.SETTINGS\"(KEY TEXT PRIMARY KEY, VALUE TEXT);"
    "INSERT INTO \"SYS.SETTINGS\"(KEY, VALUE) VALUES('CATALOG_VERSION', '1');"
    "COMMIT;";
}  // namespace

bool isCatalogTable(const QString &storedName)
{
    return storedName.startsWith(kSchema + QLatin1Char('.'), Qt::CaseInsensitive);
}

void create(sqlite3 *db)
{
    char *err = nullptr;
    const int rc = sqlite3_exec(db, kCreateSql, nullptr, nullptr, &err);
    sqlite3_free(err);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
}

bool present(sqlite3 *db)
{
    StmtHandle st;
    int rc = sqlite3_prepare_v2(db,
                                "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "
                                "('SYS.USERS', 'SYS.ROLES', 'SYS.ROLE_GRANTS', 'SYS.ROUTINES', 'SYS.SETTINGS')",
                                -1, st.out(), nullptr);
    if (rc != SQLITE_OK)
        throwSqliteError(db, rc);
    rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW)
        throwSqliteError(db, rc);
    return sqlite3_column_int(st.get(), 0) == 5;
}

QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QByteArray out;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; out.size() < length; ++block) {
        char be[4];
        qToBigEndian(block, be);
        mac.reset();
        mac.addData(salt);
        mac.addData(be, 4);
        QByteArray u = mac.result();
        QByteArray t = u;
        for (int i = 1; i < iterations; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int k = 0; k < t.size(); ++k)
                t[k] = char(t[k] ^ u[k]);
        }
        out.append(t);
    }
    return out.left(length);
}

PasswordHash hashPassword(const QString &password)
{
    PasswordHash h;
    h.salt.resize(kSaltBytes);
    QRandomGenerator::system()->generate(h.salt.begin(), h.salt.end());
    h.iterations = kIterations;
    h.hash = pbkdf2Sha256(password.toUtf8(), h.salt, h.iterations, kHashBytes);
    return h;
}

bool verifyPassword(const QString &password, const PasswordHash &stored)
{
    if (stored.iterations <= 0 || stored.hash.isEmpty())
        return false;
    const QByteArray h = pbkdf2Sha256(password.toUtf8(), stored.salt, stored.iterations, int(stored.hash.size()));
    // Compare without an early exit.
    unsigned char diff = 0;
    for (int i = 0; i < h.size(); ++i)
        diff |= static_cast<unsigned char>(h[i] ^ stored.hash[i]);
    return diff == 0;
}

}  // namespace db::sqlite::catalog
