#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerErrors.h"

namespace db {

Connection::Connection(QString driverId) : m_driverId(std::move(driverId)) {}

Connection::~Connection() = default;

void Connection::setDriverId(const QString &id)
{
    if (id == m_driverId)
        return;
    close();
    m_driver.reset();
    m_driverId = id;
}

// A changed setting closes the session: the next statement opens one with it.
void Connection::setDatabase(const QString &v)
{
    close();
    m_driver.reset();  // another Database value may need another driver
    m_settings.database = v;
}

void Connection::setUserName(const QString &v)
{
    close();
    m_settings.userName = v;
}

void Connection::setPassword(const QString &v)
{
    close();
    m_settings.password = v;
}

std::optional<QString> Connection::param(const QString &name) const
{
    for (const auto &[key, value] : m_settings.params)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

void Connection::setParam(const QString &name, const QString &value)
{
    close();
    for (auto &[key, v] : m_settings.params) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    m_settings.params.emplace_back(name, value);
}

void Connection::removeParam(const QString &name)
{
    auto &ps = m_settings.params;
    for (auto it = ps.begin(); it != ps.end(); ++it) {
        if (it->first.compare(name, Qt::CaseInsensitive) == 0) {
            close();
            ps.erase(it);
            return;
        }
    }
}

void Connection::open()
{
    if (m_session && m_session->isAlive())
        return;
    // A session whose server link was lost is dropped; this explicit open
    // reconnects.
    m_session.reset();
    if (!m_driver)
        m_driver = createDriver(m_driverId, m_settings.database);
    // A failing connect throws here and leaves the connection closed.
    m_session = m_driver->connect(m_settings);
    ++m_generation;
    // The set-up of the new session; its failure leaves the session open.
    if (m_afterConnect)
        m_afterConnect(*this);
}

void Connection::close()
{
    m_session.reset();
}

DriverSession &Connection::session()
{
    // A lost link is never reopened behind the statements' back: what the
    // session held (its role, its company) went with it, and a report half
    // read on one session must not be finished on another. Only an explicit
    // open() or close() (the host's reconnect) starts over.
    if (m_session && !m_session->isAlive())
        throw ora::error(ora::NotConnected);
    open();
    return *m_session;
}

}  // namespace db
