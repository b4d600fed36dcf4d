#pragma once
// Writes a transformed statement tree for a target: tokens as they came
// (unquoted names and parameters through the dialect), recognised nodes
// through the dialect, pieces kept apart where they would fuse into one token.
#include "platform/db/sql/StatementTree.h"
#include "platform/db/sql/TargetDialect.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db::sql {

class Writer {
public:
    explicit Writer(const TargetDialect &d) : m_d(d) {}

    // Throws DbError where the written pieces would make a call the server
    // never saw, or the dialect refuses a function.
    QString write(const Seq &seq);
    // The parameters written so far, by position: parameters()[0] is the one
    // the dialect numbered 1.
    const std::vector<QString> &parameters() const { return m_parameters; }

private:
    QString write(const Node &n);
    QString token(const Token &t);
    QString function(const Node &n);
    QString decode(const Node &n);
    QString arithmetic(const Node &n);
    QString arg(const Seq &a);
    QStringList args(const Node &n);
    QString parameter(const Token &t, ParameterUse use);

    const TargetDialect &m_d;
    int m_subqueries = 0;
    std::vector<QString> m_parameters;
};

}  // namespace db::sql
