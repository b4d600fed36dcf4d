#pragma once
// Ends the session's role before the program lets the session go.
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

namespace r211export {

// The role is ended before the session goes: through a pooler a disconnect
// does not end the server session, and the next client would find the role
// enabled. A run that fails still tries, without hiding its own failure.
class RoleEnd {
public:
    explicit RoleEnd(db::Connection &connection) : m_connection(connection) {}
    ~RoleEnd()
    {
        if (!m_ended)
            try {
                end();
            } catch (...) {
            }
    }
    RoleEnd(const RoleEnd &) = delete;
    RoleEnd &operator=(const RoleEnd &) = delete;

    void end()
    {
        m_ended = true;
        db::Query setRoleNone(&m_connection);
        setRoleNone.setSql(QStringLiteral("SET ROLE NONE"));
        setRoleNone.execute();
        m_connection.close();
    }

private:
    db::Connection &m_connection;
    bool m_ended = false;
};

}  // namespace r211export
