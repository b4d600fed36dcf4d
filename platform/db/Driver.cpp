#include "platform/db/Driver.h"
#include "platform/db/DbError.h"

#include <QMutex>

namespace db {

namespace {
struct Registry {
    QMutex mutex;
    std::map<QString, DriverFactory> factories;  // key: upper-case driver id
};

Registry &registry()
{
    static Registry r;
    return r;
}
}  // namespace

void registerDriver(const QString &driverId, DriverFactory factory)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.factories[driverId.toUpper()] = std::move(factory);
}

std::unique_ptr<Driver> createDriver(const QString &driverId)
{
    DriverFactory factory;
    {
        Registry &r = registry();
        QMutexLocker lock(&r.mutex);
        auto it = r.factories.find(driverId.toUpper());
        if (it != r.factories.end())
            factory = it->second;
    }
    if (!factory)
        throw DbError(ora::CannotResolveConnectIdentifier,
                      QStringLiteral("no database driver registered under \"%1\"").arg(driverId));
    return factory();
}

}  // namespace db
