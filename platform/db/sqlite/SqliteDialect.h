#pragma once
// How the plant server's SQL is written for SQLite: the target dialect of the
// shared translation (platform/db/sql), the session functions it calls
// (SessionFunctions.cpp) and the routines of the file's catalog.
#include "platform/db/sql/Translation.h"
#include "platform/db/sqlite/SqliteDriver.h"

#include <QString>

namespace db::sqlite {

struct Routine {
    QString name;     // full dotted name, upper case
    RoutineKind kind;
    QString target;
    bool isFunction() const { return kind == RoutineKind::GetSessionVariable || kind == RoutineKind::SqlFunction; }
};

// Name of the SQLite function that stands for a function routine.
QString routineFunctionName(const QString &routine);

class SqliteDialect : public sql::TargetDialect {
public:
    QString table(const QString &schema, const QString &table) const override;
    QString routineCall(const QString &routine, const QStringList &args) const override;
    QString sysdate() const override;
    QString user() const override;
    QString dual() const override;
    QString dateTime(const QDateTime &value) const override;
    QString nvl(const QString &value, const QString &otherwise) const override;
    QString decode(const QString &x, const std::vector<std::pair<QString, QString>> &cases,
                   const std::optional<QString> &otherwise) const override;
    QString concat(const QString &left, const QString &right) const override;
    QString arithmetic(const QString &left, const QString &op, const QString &right) const override;
    QString function(const QString &name, const QStringList &args) const override;
    QString nullOrdering(bool descending) const override;
};

// True for every function name a translation may call on SQLite (any case):
// the allow-list's engine names and the session's own functions.
bool isTranslationFunction(const QString &sqliteName);

// The shared translation with the SQLite dialect.
sql::Translation translate(const QString &oracleSql, const sql::ServerNames &names);

}  // namespace db::sqlite
