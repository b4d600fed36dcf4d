#pragma once
// Translates the module's Oracle SQL into SQLite SQL on the token stream:
// schema-qualified tables, package routines, NVL, DECODE, SYSDATE, USER, DUAL,
// Oracle's "||" (NULL as empty, same precedence as + and -), '' as NULL,
// Oracle's NULL ordering and MINUS. The anonymous block
// "BEGIN <routine>[(args)]; END;" and "SET ROLE" are recognised and handed
// back as such, never as SQL. Whatever is not understood is refused.
#include "platform/db/sqlite/SqliteDriver.h"

#include <QString>
#include <QVariant>
#include <map>
#include <set>
#include <vector>

namespace db::sqlite {

struct Routine {
    QString name;     // full dotted name, upper case
    RoutineKind kind;
    QString target;
    bool isFunction() const { return kind == RoutineKind::GetSessionVariable || kind == RoutineKind::SqlFunction; }
    // Name of the SQLite function that stands for a function routine.
    QString sqlName() const;
};

struct TranslationContext {
    std::set<QString> schemas;             // upper case, the catalog's own excluded
    std::set<QString> tables;              // stored names ("SCHEMA.TABLE"), upper case
    std::map<QString, Routine> routines;   // key: full upper-case name
};

struct BlockArg {
    bool isParam = false;
    QString param;     // upper case, without ':'
    QVariant literal;  // when not a parameter
};

struct Translation {
    enum class Kind { Sql, Block, SetRole };
    Kind kind = Kind::Sql;
    QString sql;                     // Kind::Sql
    QString routine;                 // Kind::Block
    std::vector<BlockArg> args;      // Kind::Block
    QString role;                    // Kind::SetRole; empty for SET ROLE NONE
    QString rolePassword;            // Kind::SetRole
    bool hasRolePassword = false;
};

// Throws DbError for what it does not translate. The SQL text never goes into
// the error (it may be a SET ROLE with its password).
Translation translate(const QString &oracleSql, const TranslationContext &ctx);

}  // namespace db::sqlite
