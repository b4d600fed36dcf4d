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

}  // namespace db
