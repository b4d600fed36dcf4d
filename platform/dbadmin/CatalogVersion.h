#pragma once
// The version of a plant database's catalog that this administration library
// makes, one number for the file and the server. Each version's catalog is
// reached from the one before by an upgrade (the server's
// postgres/sql/upgrade/N--M.sql; a file's steps in plantdb/PlantUpgrade.cpp).
//   1  what the programs made before the catalog recorded its version on the
//      server (a file recorded CATALOG_VERSION 1 already)
//   2  the server's catalog in scripts by job, re-runnable, with its version;
//      the gated views, roles and grants made by the catalog's routines; the
//      gate's errors raised by code alone (a file's catalog is unchanged)
//   3  one login's role proofs answered one at a time across its sessions;
//      pg_stat_statements closed to PUBLIC (a file's catalog is unchanged)

#include <QString>
#include <stdexcept>

namespace db::admin {

inline constexpr int kCatalogVersion = 3;

// Why a database whose catalog is newer than kCatalogVersion is left alone.
inline std::runtime_error newerCatalog(int found)
{
    return std::runtime_error(QStringLiteral("the database's catalog is version %1, newer than this program's %2:"
                                             " it was made by a later version")
                                  .arg(found)
                                  .arg(kCatalogVersion)
                                  .toStdString());
}

}  // namespace db::admin
