#pragma once
// Bringing a plant database made by an earlier version of plantdb up to this
// one: its catalog (version, gate, settings, server functions) and the plant's
// routines, in one transaction. A database already current is left as it is;
// one newer than this version is refused and left as it is.
#include <QString>

namespace db::postgres { class PgAdmin; }
namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

struct UpgradeOutcome {
    int from = 0;  // the catalog version found
    int to = 0;    // the version it has now
};

UpgradeOutcome upgradePlantFile(db::sqlite::SqliteAdmin &admin);
UpgradeOutcome upgradePgPlant(db::postgres::PgAdmin &admin);

}  // namespace plantdb
