#pragma once
// The interface a database driver offers to Connection and Query. A driver
// serves a driver id ("Ora" for the plant's server); a session is one open
// login; a statement is one prepared SQL text with named parameters.
#include "DataType.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db {

// What a driver reports for each result column.
struct ColumnInfo {
    QString name;
    DataType sourceType = DataType::Unknown;
    int precision = 0;
    int scale = 0;
    int size = 0;  // characters for text columns, 0 otherwise
};

enum class ParamType { Float, Date, String };

// One parameter's value for one execution of a batch (name as parameterNames() gives it).
struct Binding {
    QString name;
    ParamType type = ParamType::String;
    QVariant value;
};
using BindingSet = std::vector<Binding>;

// What one execution of a batch gave: its columns and all its rows; a
// statement without a result set gives neither.
struct BatchResult {
    bool hasRows = false;
    std::vector<ColumnInfo> columns;
    std::vector<std::vector<QVariant>> rows;
};

struct ConnectSettings {
    QString database;  // "SERVER NAME"
    QString userName;
    QString password;
    // Extra parameters, name=value, in the order they were set.
    std::vector<std::pair<QString, QString>> params;
};

class DriverStatement {
public:
    virtual ~DriverStatement() = default;
    // Parameter names as written in the SQL, upper-cased, without ':' , each once.
    virtual std::vector<QString> parameterNames() const = 0;
    // Binds by name (upper-cased, no ':'). A null QVariant binds NULL.
    virtual void bind(const QString &name, ParamType type, const QVariant &value) = 0;
    // Runs the statement. Returns true when it yields rows.
    virtual bool execute() = 0;
    virtual const std::vector<ColumnInfo> &columns() const = 0;
    // Moves to the next row; false after the last one.
    virtual bool fetch() = 0;
    // Value of column i of the current row, already in the source type's
    // natural Qt form (double, qint64, QString, QDateTime, QByteArray) or null.
    virtual QVariant value(int column) const = 0;
    // Ends the current execution so the statement can run again with new bindings.
    virtual void reset() = 0;
    // Runs the statement once per binding set, in order, and returns every
    // execution's rows. The first execution that fails throws its error (the
    // others' results are dropped). The bound values are forgotten after.
    virtual std::vector<BatchResult> executeBatch(const std::vector<BindingSet> &sets) = 0;
};

class DriverSession {
public:
    virtual ~DriverSession() = default;
    virtual std::unique_ptr<DriverStatement> prepare(const QString &sql) = 0;
    // False once the link to the server was lost; the connection then opens a new session.
    virtual bool isAlive() const { return true; }
};

class Driver {
public:
    virtual ~Driver() = default;
    virtual std::unique_ptr<DriverSession> connect(const ConnectSettings &settings) = 0;
};

// The driver registry (DriverRegistry.cpp). The plant server's connections
// ("Ora") choose their driver by the Database value: a PostgreSQL URL or a
// libpq key=value string is a server, anything else an SQLite file. The
// registry starts empty and knows no driver: each program registers the
// built-in ones once at start (registerBuiltInDrivers, BuiltInDrivers.h, in
// the library platform_db_drivers); code above this layer never names a driver.
enum class ServerKind { SqliteFile, PostgreSql };
ServerKind serverKindOf(const QString &database);

using DriverFactory = std::function<std::unique_ptr<Driver>()>;
// The driver of one kind of server under the plant server's id
// (registerBuiltInDrivers calls this; a new server's driver goes there too).
void registerServerDriver(ServerKind kind, DriverFactory factory);
// A driver of its own id, which takes every Database value (a test's wrapper).
void registerDriver(const QString &driverId, DriverFactory factory);
// Throws DbError when no driver serves the id and Database value; the
// Database value never goes into the message (a connection string may hold
// a password).
std::unique_ptr<Driver> createDriver(const QString &driverId, const QString &database);

}  // namespace db
