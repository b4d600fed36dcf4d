#pragma once
// The passes that turn a statement tree into recognised pieces. Each
// sequence of the tree is transformed after its inner sequences, by the
// passes in this order; each relies on what the one before it made:
//   1. names (NamePass.cpp): every token is looked at once, by the handler
//      of its kind: '' becomes EmptyString; a dotted name becomes TableName
//      or RoutineCall (or fails as an invalid identifier); SYSDATE, USER,
//      DUAL, MINUS become their nodes; DATE '...' and TIMESTAMP '...' a
//      DateTime; NVL(...), DECODE(...) and any other name(...) one call node
//      holding its arguments; operators the server does not have are refused.
//      Relies on: inner sequences done.
//   2. operations (OperationPass.cpp): "a || b", with + and - on the same
//      level, left to right, * and / tighter, becomes nested Operation nodes.
//      Relies on: calls are single nodes, so an operand is [sign] primary.
//      Then a text literal compared with a number literal becomes text + 0,
//      the server's conversion of the text.
//   3. null ordering (ClausePasses.cpp): an ORDER BY item without NULLS gets
//      a NullOrdering node. Relies on: MINUS is a Minus node, so it ends the
//      list.
//   4. unnamed subqueries (ClausePasses.cpp): a subquery in FROM without an
//      alias gets a SubqueryAlias node. Relies on: MINUS is a Minus node, so
//      it ends the FROM clause.
// No pass reads text: recognised pieces are nodes of their own kind, and only
// the Writer asks the dialect for their text, once, at the end.
#include "platform/db/sql/StatementTree.h"
#include "platform/db/sql/Translation.h"

namespace db::sql {

void recogniseNames(Seq &seq, const ServerNames &names);
void buildOperations(Seq &seq);
void markNullOrdering(Seq &seq);
void markUnnamedSubqueries(Seq &seq);

// All four, on every sequence of the tree, inner sequences first.
void transform(Seq &tree, const ServerNames &names);

}  // namespace db::sql
