#pragma once
// The password of a password-protected role never travels to the server,
// where a statement log would keep it. The administrator's side stores a
// verifier made on the client; a session that enables the role asks the
// server for a challenge (a one-time nonce bound to its backend) and answers
// with a proof that only the password gives, salted-challenge-response
// style:
//   salted     = Argon2id(password, salt, ops, mem)         32 bytes
//   client key = HMAC-SHA-256(salted, "Client Key")
//   stored key = SHA-256(client key)                         kept by the server
//   proof      = client key XOR HMAC-SHA-256(stored key, nonce)
// The server recovers the client key from the proof and checks its hash
// against the stored key. Neither the verifier nor a logged proof lets
// anyone enable the role (a proof is good for its nonce only).
#include <QByteArray>
#include <QString>
#include <cstddef>

namespace db::postgres {

// The key cost a new verifier is made with (libsodium's interactive level):
// the least a challenge may name.
struct RoleKeyCost {
    unsigned long long ops;
    size_t mem;
};
RoleKeyCost roleKeyCost();

// What the server keeps of a password: SHA-256(HMAC-SHA-256(Argon2id(password,
// salt, cost), "Client Key")), 32 bytes; empty when the salt is not one or the
// derivation fails. The verifier (administration) is made of it.
QByteArray roleStoredKey(const QString &password, const QByteArray &salt, RoleKeyCost cost);

// The answer to the server's challenge "<ops>$<mem>$<salt hex>$<nonce>", as
// hex; empty when the challenge is not one (the server then refuses). Throws
// ORA-01979 without deriving anything when the challenge names a key cost
// below roleKeyCost(), or far above it.
QString roleProof(const QString &challenge, const QString &password);

}  // namespace db::postgres
