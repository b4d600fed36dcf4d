/*
 * Forwards cursor moves and field reads to the attached data set, and answers with a neutral
 * result when none is open: no names, row 0, an invalid value.
 */
#include "platform/report/Pipeline.h"

#include "platform/dataset/ClientDataSet.h"

namespace report {

bool Pipeline::isActive() const
{
    return m_dataSet && m_dataSet->isActive();
}

QStringList Pipeline::fieldNames() const
{
    QStringList names;
    if (isActive())
        for (int i = 0; i < m_dataSet->fieldCount(); ++i)
            names << m_dataSet->field(i).name();
    return names;
}

void Pipeline::first()
{
    if (isActive())
        m_dataSet->first();
}

void Pipeline::next()
{
    if (isActive())
        m_dataSet->next();
}

bool Pipeline::eof() const
{
    // An empty data set counts as ended, so a loop over the rows never starts.
    return !isActive() || m_dataSet->isEmpty() || m_dataSet->eof();
}

int Pipeline::recNo() const
{
    return isActive() ? m_dataSet->recNo() : 0;
}

QVariant Pipeline::value(const QString &fieldName) const
{
    if (!isActive() || m_dataSet->isEmpty())
        return QVariant();
    return m_dataSet->fieldByName(fieldName).value();
}

}  // namespace report
