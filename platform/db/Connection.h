#pragma once
// A database connection: driver id, database, login, extra parameters and the
// type-mapping rules that every statement run on it inherits. It opens lazily
// when a statement needs it (a lost link is never reopened that way); the
// after-connect callback prepares each new session before open() returns.
// One statement runs at a time.
#include "Driver.h"
#include "TypeMapping.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace db {

class Connection {
public:
    explicit Connection(QString driverId = QStringLiteral("Ora"));
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    const QString &driverId() const { return m_driverId; }
    void setDriverId(const QString &id);

    // Writing any of these closes an open connection (the next open runs the
    // after-connect set-up again).
    const QString &database() const { return m_settings.database; }
    void setDatabase(const QString &v);
    const QString &userName() const { return m_settings.userName; }
    void setUserName(const QString &v);
    const QString &password() const { return m_settings.password; }
    void setPassword(const QString &v);

    // Extra parameters (name=value); names compare case-insensitively.
    std::optional<QString> param(const QString &name) const;
    void setParam(const QString &name, const QString &value);  // always a write
    void removeParam(const QString &name);                      // a write only when present
    const std::vector<std::pair<QString, QString>> &params() const { return m_settings.params; }

    TypeMapping &typeMapping() { return m_typeMapping; }
    const TypeMapping &typeMapping() const { return m_typeMapping; }

    using AfterConnect = std::function<void(Connection &)>;
    void setAfterConnect(AfterConnect callback) { m_afterConnect = std::move(callback); }

    // Opens when closed (or when its session lost the server link): connects
    // through the driver, then runs the after-connect callback. A failed
    // connect leaves the connection closed; a failing callback leaves it open
    // and its error reaches the caller.
    void open();
    void close();
    bool isOpen() const { return m_session != nullptr && m_session->isAlive(); }

    // Opens when closed and returns the live session. A session that lost its
    // server link is not reopened here: ORA-03114 until open() or close().
    DriverSession &session();
    // Changes each time a new session is opened; statements prepared on an
    // older session are prepared again.
    quint64 sessionGeneration() const { return m_generation; }

private:
    QString m_driverId;
    ConnectSettings m_settings;
    TypeMapping m_typeMapping;
    AfterConnect m_afterConnect;
    std::unique_ptr<Driver> m_driver;
    std::unique_ptr<DriverSession> m_session;
    quint64 m_generation = 0;
};

}  // namespace db
