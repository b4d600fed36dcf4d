/*
 * Builds a band and finds its elements by name, ignoring case; among duplicates the first in
 * drawing order wins.
 */
#include "platform/report/Band.h"

namespace report {

Band::Band(Type type, const QString &name, double heightMm)
    : m_type(type), m_name(name), m_height(heightMm)
{
}

Element *Band::findElement(const QString &name) const
{
    for (const auto &e : m_elements)
        if (e->name().compare(name, Qt::CaseInsensitive) == 0)
            return e.get();
    return nullptr;
}

}  // namespace report
