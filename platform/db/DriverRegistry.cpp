/*
 * Keeps the driver factories of the process and picks one by driver id and, for the plant server's
 * id, by the kind of server the Database value points to. The register functions fill two maps and
 * createDriver reads them, all under one mutex. A driver has to be registered before createDriver
 * is asked for it, since a missing entry makes it throw.
 */
#include "platform/db/ServerErrors.h"
#include "platform/db/Driver.h"
#include "platform/db/ConnectParameters.h"

#include <QMutex>
#include <QRegularExpression>

namespace db {

namespace {

const QString kPlantServerId = QStringLiteral("ORA");

struct Registry {
    QMutex mutex;
    std::map<ServerKind, DriverFactory> servers;
    std::map<QString, DriverFactory> others;  // key: upper-case driver id
};

// Built on first use, so it exists whenever the first registration comes.
Registry &registry()
{
    static Registry r;
    return r;
}

}  // namespace

ServerKind serverKindOf(const QString &database)
{
    const QString d = connectTarget(database);
    if (d.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || d.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return ServerKind::PostgreSql;
    // A libpq connection string starts with one of its keywords and '='.
    static const QRegularExpression keyValue(QStringLiteral(
        "^(host|hostaddr|port|dbname|user|password|passfile|service|connect_timeout|sslmode|"
        "application_name|options|target_session_attrs|client_encoding)\\s*="));
    // The '=' is required, so a target of "host = db1" is a server while "hosts.db" is an SQLite
    // file.
    return keyValue.match(d).hasMatch() ? ServerKind::PostgreSql : ServerKind::SqliteFile;
}

void registerServerDriver(ServerKind kind, DriverFactory factory)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    // Registering a kind again replaces its factory.
    r.servers[kind] = std::move(factory);
}

void registerDriver(const QString &driverId, DriverFactory factory)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.others[driverId.toUpper()] = std::move(factory);
}

std::unique_ptr<Driver> createDriver(const QString &driverId, const QString &database)
{
    // Copied out under the lock and called after it is released: QMutex is not recursive by
    // default, so a factory that used the registry itself would deadlock.
    DriverFactory factory;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        if (driverId.toUpper() == kPlantServerId) {
            auto it = r.servers.find(serverKindOf(database));
            if (it != r.servers.end())
                factory = it->second;
        } else {
            auto it = r.others.find(driverId.toUpper());
            if (it != r.others.end())
                factory = it->second;
        }
    }
    if (!factory)
        throw ora::detailed(ora::CannotResolveConnectIdentifier,
                           QStringLiteral("no database driver for this server under \"%1\"").arg(driverId));
    return factory();
}

}  // namespace db
