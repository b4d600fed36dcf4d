#pragma once
// The result columns of a statement's select list as the plant server names
// them, read from the tree before any pass changes it.
#include "platform/db/sql/StatementTree.h"
#include "platform/db/sql/Translation.h"

#include <vector>

namespace db::sql {

// The select list of the statement's main query; empty when the statement
// is no query or its list is not one this layer understands.
std::vector<ResultColumn> resultColumns(const Seq &tree, const ServerNames &names);

}  // namespace db::sql
