/*
 * Derives a role's verifier from its password, a random salt and the current cost, and writes salt
 * and cost beside the key so that it can be derived again.
 */
#include "platform/dbadmin/postgres/RoleVerifier.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/postgres/PgRoleProof.h"

#include <QByteArray>
#include <sodium.h>

namespace db::postgres {

QString roleVerifier(const QString &password)
{
    // Must precede the other libsodium calls; it returns 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw ora::error(ora::InternalError, QStringLiteral("libsodium"));
    QByteArray salt(crypto_pwhash_SALTBYTES, '\0');
    randombytes_buf(salt.data(), size_t(salt.size()));
    const RoleKeyCost cost = roleKeyCost();
    const QByteArray stored = roleStoredKey(password, salt, cost);
    if (stored.isEmpty())
        throw ora::error(ora::InternalError, QStringLiteral("out of memory"));
    return QStringLiteral("argon2id$%1$%2$%3$%4")
        .arg(cost.ops)
        .arg(cost.mem)
        .arg(QString::fromLatin1(salt.toHex()), QString::fromLatin1(stored.toHex()));
}

}  // namespace db::postgres
