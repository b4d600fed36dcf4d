#pragma once
// The planner settings the driver applies to the module's own sessions when
// it opens them (sys_catalog.session_settings, sql/planner_settings.sql):
// never a login's setting, so any other session plans as PostgreSQL ships.
#include <QString>

namespace db::postgres {

class PgAdmin;

class PgSessionSettings {
public:
    explicit PgSessionSettings(PgAdmin &admin) : m_admin(admin) {}

    // Sets one of them (the catalog accepts enable_*, jit and random_page_cost).
    void set(const QString &name, const QString &value);

private:
    PgAdmin &m_admin;
};

}  // namespace db::postgres
