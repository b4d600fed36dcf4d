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
#include <QString>

namespace db::postgres {

// "argon2id$<ops>$<mem>$<salt hex>$<stored key hex>", with a fresh salt.
QString roleVerifier(const QString &password);

// The answer to the server's challenge "<ops>$<mem>$<salt hex>$<nonce>", as
// hex; empty when the challenge is not one (the server then refuses). Throws
// ORA-01979 without deriving anything when the challenge names a key cost
// below the one roleVerifier writes, or far above it.
QString roleProof(const QString &challenge, const QString &password);

}  // namespace db::postgres
