/*
 * Turns a role's password into either the key a verifier is made of or the answer to a challenge.
 * Both paths run the same chain, salted(), clientKey() and sha256(), so a proof matches a stored
 * key only when password, salt and both costs are equal. Each starts libsodium first, and nothing
 * is kept between calls.
 */
#include "platform/db/postgres/PgRoleProof.h"

#include "platform/db/ServerErrors.h"

#include <QByteArray>
#include <QStringList>
#include <array>
#include <sodium.h>

namespace db::postgres {

namespace {

using Key = std::array<unsigned char, 32>;

// The costs of the role's key derivation: libsodium's interactive level, as
// the file catalog's password hashes. A challenge must name at least these
// (a server that asks for less would get a key cheap to attack from its
// proofs) and at most the moderate level (nor can it make the client spend
// more).
constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;
constexpr unsigned long long kMaxOps = crypto_pwhash_OPSLIMIT_MODERATE;
constexpr size_t kMaxMem = crypto_pwhash_MEMLIMIT_MODERATE;

void initSodium()
{
    // A repeated call returns 1, not an error, so only a negative result counts as failure.
    if (sodium_init() < 0)
        throw ora::error(ora::InternalError, QStringLiteral("libsodium"));
}

// The salt's length is checked first because crypto_pwhash takes no length for it and reads a
// fixed number of bytes. On false, `out` holds no usable key.
bool salted(const QString &password, const QByteArray &salt, unsigned long long ops, size_t mem, Key &out)
{
    const QByteArray utf8 = password.toUtf8();
    return salt.size() == crypto_pwhash_SALTBYTES
        && crypto_pwhash(out.data(), out.size(), utf8.constData(), quint64(utf8.size()),
                         reinterpret_cast<const unsigned char *>(salt.constData()), ops, mem,
                         crypto_pwhash_ALG_ARGON2ID13) == 0;
}

Key hmac(const Key &key, const QByteArray &message)
{
    Key out;
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, key.data(), key.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(message.constData()),
                                  quint64(message.size()));
    crypto_auth_hmacsha256_final(&state, out.data());
    return out;
}

Key clientKey(const Key &saltedPassword) { return hmac(saltedPassword, QByteArrayLiteral("Client Key")); }

Key sha256(const Key &in)
{
    Key out;
    crypto_hash_sha256(out.data(), in.data(), in.size());
    return out;
}

QByteArray bytes(const Key &k) { return QByteArray(reinterpret_cast<const char *>(k.data()), qsizetype(k.size())); }

}  // namespace

RoleKeyCost roleKeyCost() { return {kOps, kMem}; }

// The cost is used as given: with one outside the limits in roleProof(), a challenge naming it
// would be refused.
QByteArray roleStoredKey(const QString &password, const QByteArray &salt, RoleKeyCost cost)
{
    initSodium();
    Key key;
    if (!salted(password, salt, cost.ops, cost.mem, key))
        return QByteArray();
    const Key stored = sha256(clientKey(key));
    // sodium_memzero is not optimized away, as a plain memset before the end of scope may be.
    sodium_memzero(key.data(), key.size());
    return bytes(stored);
}

QString roleProof(const QString &challenge, const QString &password)
{
    initSodium();
    const QStringList parts = challenge.split(QLatin1Char('$'));
    if (parts.size() != 4)
        return QString();
    bool okOps = false, okMem = false;
    const unsigned long long ops = parts[0].toULongLong(&okOps);
    const size_t mem = size_t(parts[1].toULongLong(&okMem));
    // fromHex skips characters that are not hex digits, so a damaged salt usually comes out short
    // and salted() refuses it.
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    if (!okOps || !okMem || parts[3].isEmpty())
        return QString();
    if (ops < kOps || mem < kMem || ops > kMaxOps || mem > kMaxMem)
        throw ora::error(ora::MissingOrInvalidRolePassword,
                         QStringLiteral("the server asks for a role key cost outside what this client accepts"));
    Key key;
    if (!salted(password, salt, ops, mem, key))
        return QString();
    const Key client = clientKey(key);
    sodium_memzero(key.data(), key.size());
    // The nonce is signed as the text received, not decoded from hex.
    const Key signature = hmac(sha256(client), parts[3].toLatin1());
    Key proof;
    // XOR undoes itself: client byte 0x5a with signature byte 0x0f gives 0x55, and 0x55 with 0x0f
    // gives 0x5a back.
    for (size_t i = 0; i < proof.size(); ++i)
        proof[i] = client[i] ^ signature[i];
    return QString::fromLatin1(bytes(proof).toHex());
}

}  // namespace db::postgres
