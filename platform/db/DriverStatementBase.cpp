/*
 * Applies the parameter and session rules around the few steps a driver supplies. A single
 * execution goes bind, execute, fetch, with reset ending it and clearing the values; execute and
 * fetch do their checks and then hand over to run and nextRow. A batch is checked as a whole first
 * and then goes through runBatch, whose default calls run and nextRow directly. Both paths clear
 * m_values, so a batch discards whatever was bound before it.
 */
#include "platform/db/DriverStatementBase.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"

#include <algorithm>

namespace db {

void DriverStatementBase::addParameterName(const QString &name)
{
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
        m_names.push_back(name);
}

void DriverStatementBase::requireParameter(const QString &name) const
{
    if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
        throw ora::error(ora::BindVariableDoesNotExist);
}

void DriverStatementBase::bind(const QString &name, ParamType type, const QVariant &value)
{
    // Checked before anything is stored, so an unknown name leaves the bound values as they were.
    requireParameter(name);
    const BoundValue bound{type, db::boundValue(type, value)};
    m_values[name] = bound;
    valueBound(name, bound);
}

const DriverStatementBase::BoundValue &DriverStatementBase::bindingOf(const QString &name) const
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        throw ora::error(ora::NotAllVariablesBound);
    return it->second;
}

void DriverStatementBase::requireOpenSession() const
{
    if (sessionClosed())
        throw ora::error(ora::NotConnected);
}

bool DriverStatementBase::execute()
{
    requireOpenSession();
    // bindingOf is called for its exception alone; the value it returns is not used.
    for (const QString &name : m_names)
        bindingOf(name);
    return run();
}

bool DriverStatementBase::fetch()
{
    requireOpenSession();
    return nextRow();
}

void DriverStatementBase::reset()
{
    endRun();
    m_values.clear();
}

void DriverStatementBase::valueBound(const QString &, const BoundValue &) {}

std::vector<BatchResult> DriverStatementBase::executeBatch(const std::vector<BindingSet> &sets)
{
    requireOpenSession();
    std::vector<BoundSet> checked;
    checked.reserve(sets.size());
    for (const BindingSet &set : sets) {
        BoundSet bound;
        for (const Binding &b : set) {
            requireParameter(b.name);
            // A name given twice in one set keeps its last value.
            bound[b.name] = {b.type, db::boundValue(b.type, b.value)};
        }
        for (const QString &name : m_names)
            if (!bound.count(name))
                throw ora::error(ora::NotAllVariablesBound);
        checked.push_back(std::move(bound));
    }
    // The checks are done by now, so a bad set throws before any set has run and before an earlier
    // run is ended.
    reset();
    try {
        std::vector<BatchResult> results = runBatch(checked);
        reset();
        return results;
    } catch (...) {
        reset();
        throw;
    }
}

std::vector<BatchResult> DriverStatementBase::runBatch(const std::vector<BoundSet> &sets)
{
    std::vector<BatchResult> results;
    results.reserve(sets.size());
    for (const BoundSet &set : sets) {
        // Ends the previous set's run and clears its values before the next set is bound.
        reset();
        for (const auto &[name, bound] : set) {
            m_values[name] = bound;
            valueBound(name, bound);
        }
        BatchResult result;
        result.hasRows = run();
        if (result.hasRows) {
            result.columns = columns();
            while (nextRow()) {
                std::vector<QVariant> row;
                row.reserve(result.columns.size());
                for (size_t i = 0; i < result.columns.size(); ++i)
                    row.push_back(value(int(i)));
                result.rows.push_back(std::move(row));
            }
        }
        results.push_back(std::move(result));
    }
    return results;
}

}  // namespace db
