/*
 * Keeps units in registration order with a flag telling which have started, runs their start-ups
 * forwards and their shut-downs backwards, and hands out the one shared registry.
 */
#include "module/StartupRegistry.h"

namespace module {

void StartupRegistry::add(const QString &unit, Routine startup, Routine shutdown)
{
    m_units.push_back(Unit{unit, std::move(startup), std::move(shutdown), false});
    if (m_started) {
        Unit &added = m_units.back();
        if (added.startup)
            added.startup();
        added.running = true;
    }
}

void StartupRegistry::runStartups()
{
    m_started = true;
    for (size_t i = 0; i < m_units.size(); ++i) {
        if (m_units[i].running)
            continue;
        if (m_units[i].startup)
            m_units[i].startup();
        // Set only after the start-up returns: a unit whose start-up throws gets no shut-down, and
        // a later runStartups() tries it again.
        m_units[i].running = true;
    }
}

void StartupRegistry::runShutdowns()
{
    if (m_started) {
        for (auto it = m_units.rbegin(); it != m_units.rend(); ++it) {
            if (it->running && it->shutdown)
                it->shutdown();
            it->running = false;
        }
    }
    m_started = false;
    m_units.clear();
}

StartupRegistry &startupRegistry()
{
    static StartupRegistry registry;
    return registry;
}

}  // namespace module
