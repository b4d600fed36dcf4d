#pragma once
// The verifier the catalog keeps for a password-protected role (see
// platform/db/postgres/PgRoleProof.h for the challenge it answers).
#include <QString>

namespace db::postgres {

// "argon2id$<ops>$<mem>$<salt hex>$<stored key hex>", with a fresh salt.
QString roleVerifier(const QString &password);

}  // namespace db::postgres
