#include "platform/ui/StartupRegistry.h"

namespace ui {

void StartupRegistry::add(Routine startup, Routine shutdown)
{
    m_entries.push_back({std::move(startup), std::move(shutdown)});
}

void StartupRegistry::runStartup()
{
    if (m_started)
        return;
    // Marked first: a routine that fails leaves the ones before it to be shut
    // down, and none from it on.
    m_started = true;
    // By index over the entries there were: a routine may register another,
    // which may move the list, so each routine runs from a copy of its own.
    const size_t count = m_entries.size();
    for (size_t i = 0; i < count; ++i) {
        if (const Routine startup = m_entries[i].startup)
            startup();
        m_entries[i].started = true;
    }
}

void StartupRegistry::runShutdown()
{
    std::vector<Entry> entries;
    entries.swap(m_entries);
    const bool wasStarted = m_started;
    m_started = false;
    if (!wasStarted)
        return;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->started && it->shutdown)
            it->shutdown();
}

StartupRegistry &StartupRegistry::instance()
{
    static StartupRegistry registry;
    return registry;
}

}  // namespace ui
