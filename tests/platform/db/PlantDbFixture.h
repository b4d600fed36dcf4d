#pragma once
// A small plant database in a temporary folder: the tables and columns the
// module reads (a few rows each), one login, the password-protected role and
// the session routines. Enough to run the module's statements; the counting
// fixtures of the report live with the plant database code.
#include "platform/db/Connection.h"
#include "platform/db/sqlite/SqliteAdmin.h"

#include <QTemporaryDir>
#include <memory>

namespace dbtest {

inline const QString kUser = QStringLiteral("ZARKO_APP");
inline const QString kPassword = QStringLiteral("s3nh@-Login");
inline const QString kRole = QStringLiteral("ZARKO_USER");
inline const QString kRolePassword = QStringLiteral("R0le-Secr3t");

class PlantDb {
public:
    PlantDb();
    const QString &path() const { return m_path; }
    db::sqlite::SqliteAdmin &admin() { return *m_admin; }
    QString dir() const { return m_dir.path(); }

    // A connection to this file with the plant's login; not yet open.
    std::unique_ptr<db::Connection> connection() const;
    // As connection(), with SET ROLE run after connect.
    std::unique_ptr<db::Connection> connectionWithRole() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    std::unique_ptr<db::sqlite::SqliteAdmin> m_admin;
};

}  // namespace dbtest
