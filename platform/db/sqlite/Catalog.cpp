/*
 * Hashes and checks passwords, and tells whether the catalog's tables exist in a database. The
 * form of the stored hash picks the check: an Argon2id string goes to libsodium, which reads salt
 * and cost from the string itself, and anything else is derived again with PBKDF2 from the stored
 * salt and iteration count. Library and database failures are thrown, while a wrong password is
 * just false.
 */
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sqlite/SqliteErrors.h"
#include "platform/db/sqlite/SqliteUtil.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>
#include <QtEndian>
#include <sodium.h>
#include <stdexcept>

namespace db::sqlite::catalog {

namespace {
const QByteArray kArgon2idPrefix = QByteArrayLiteral("$argon2id$");

void initSodium()
{
    // Safe to call more than once; fails only when no random source can be opened.
    if (sodium_init() < 0)
        throw std::runtime_error("the password library could not start");
}

}  // namespace

// Each call draws a new salt, so two hashes of one password differ and can only be compared
// through verifyPassword.
QByteArray argon2idString(const QByteArray &password)
{
    initSodium();
    char encoded[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(encoded, password.constData(), quint64(password.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return QByteArray(encoded);
}

// The dot is part of the prefix, so a schema whose name merely begins with the same letters does
// not match.
bool isCatalogTable(const QString &storedName)
{
    return storedName.startsWith(kSchema + QLatin1Char('.'), Qt::CaseInsensitive);
}

// True only when all five tables exist; a partly created catalog counts as absent.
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
    // COUNT(*) yields a row even when nothing matches, so any other result is an error.
    if (rc != SQLITE_ROW)
        throwSqliteError(db, rc);
    return sqlite3_column_int(st.get(), 0) == 5;
}

// Each block gives 32 bytes, so a length of 40 runs two blocks and keeps the first 40 of 64 bytes.
// The block number, counted from 1, is hashed after the salt and makes the blocks differ.
QByteArray pbkdf2Sha256(const QByteArray &password, const QByteArray &salt, int iterations, int length)
{
    QByteArray out;
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password);
    for (quint32 block = 1; out.size() < length; ++block) {
        char be[4];
        qToBigEndian(block, be);
        // reset() drops the data but keeps the key, so one object serves all rounds.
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

bool verifyPassword(const QString &password, const PasswordHash &stored)
{
    const QByteArray utf8 = password.toUtf8();
    if (stored.hash.startsWith(kArgon2idPrefix)) {
        initSodium();
        // constData() of a QByteArray is terminated, as libsodium expects.
        return crypto_pwhash_str_verify(stored.hash.constData(), utf8.constData(), quint64(utf8.size())) == 0;
    }
    // An empty hash must stop here: the comparison below would run zero times and accept every
    // password.
    if (stored.iterations <= 0 || stored.hash.isEmpty())
        return false;
    const QByteArray h = pbkdf2Sha256(utf8, stored.salt, stored.iterations, int(stored.hash.size()));
    // Compare without an early exit.
    unsigned char diff = 0;
    for (int i = 0; i < h.size(); ++i)
        diff |= static_cast<unsigned char>(h[i] ^ stored.hash[i]);
    return diff == 0;
}

void verifyNothing(const QString &password)
{
    // A hash of random bytes made once per process: no password matches it.
    static const QByteArray unmatched = [] {
        initSodium();
        QByteArray random(32, '\0');
        randombytes_buf(random.data(), size_t(random.size()));
        return argon2idString(random.toHex());
    }();
    // The unmatched hash has the Argon2id prefix, so this costs a full verification and the
    // iteration count of 0 is not read.
    verifyPassword(password, PasswordHash{{}, unmatched, 0});
}

}  // namespace db::sqlite::catalog
