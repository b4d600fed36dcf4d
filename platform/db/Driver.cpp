/*
 * Gives the batch call of the statement interface a body that runs the sets one after another
 * through the interface's own calls.
 */
#include "platform/db/Driver.h"

namespace db {

// Pure virtual in the class, so a concrete statement must still override it and can reach this
// body only by a qualified call.
std::vector<BatchResult> DriverStatement::executeBatch(const std::vector<BindingSet> &sets)
{
    std::vector<BatchResult> results;
    results.reserve(sets.size());
    for (const BindingSet &set : sets) {
        reset();
        try {
            for (const Binding &b : set)
                bind(b.name, b.type, b.value);
            BatchResult result;
            result.hasRows = execute();
            if (result.hasRows) {
                result.columns = columns();
                while (fetch()) {
                    std::vector<QVariant> row;
                    row.reserve(result.columns.size());
                    for (size_t i = 0; i < result.columns.size(); ++i)
                        row.push_back(value(int(i)));
                    result.rows.push_back(std::move(row));
                }
            }
            results.push_back(std::move(result));
        } catch (...) {
            // Ends the failed run before the error goes on; results gathered so far are lost.
            reset();
            throw;
        }
    }
    reset();
    return results;
}

}  // namespace db
