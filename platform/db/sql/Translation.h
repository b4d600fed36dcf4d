#pragma once
// Translation of the plant server's (Oracle) SQL for another engine, on the
// token stream and the statement tree, never on raw text. A statement is one
// of: SQL for the target, written by a TargetDialect; an anonymous block
// "BEGIN <routine>[(args)]; END;"; or "SET ROLE". Blocks and SET ROLE are
// recognised and handed back as such, never as SQL. Whatever is not
// understood is refused with the server's error.
#include "platform/db/sql/AllowLists.h"
#include "platform/db/sql/TargetDialect.h"

#include <QString>
#include <QVariant>
#include <map>
#include <set>
#include <vector>

namespace db::sql {

enum class RoutineShape { Function, Procedure };

// The names the server knows, all upper case: they decide what a dotted name is.
struct ServerNames {
    std::set<QString> schemas;                  // the catalog's own excluded
    std::set<QString> tables;                   // "SCHEMA.TABLE"
    std::map<QString, RoutineShape> routines;   // full dotted name
};

struct BlockArg {
    bool isParam = false;
    QString param;     // upper case, without ':'
    QVariant literal;  // when not a parameter; '' is NULL
};

// A result column of the statement's select list as the plant server names
// it: its alias, the column's name, or the expression as written.
struct ResultColumn {
    QString name;
    bool star = false;  // "*" or "t.*": as many columns as the engine gives
};

struct Translation {
    enum class Kind { Sql, Block, SetRole };
    Kind kind = Kind::Sql;
    QString sql;                        // Kind::Sql
    std::vector<QString> parameters;    // Kind::Sql: the name of each parameter the dialect numbered, by position
    std::vector<ResultColumn> columns;  // Kind::Sql, when the statement is a query
    QString routine;                    // Kind::Block
    std::vector<BlockArg> args;         // Kind::Block
    QString role;                       // Kind::SetRole; empty for SET ROLE NONE
    QString rolePassword;               // Kind::SetRole
    bool hasRolePassword = false;

    // The plant server's name of result column `index` out of `count`, or an
    // empty string where the engine's own name stands (inside a "*").
    QString columnName(int index, int count) const;
};

// Throws DbError for what it does not translate. The SQL text never goes into
// the error (it may be a SET ROLE with its password).
Translation translate(const QString &oracleSql, const ServerNames &names, const TargetDialect &dialect);

}  // namespace db::sql
