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
    // Marked first: once the start-up began, the shut-down runs, even when a
    // routine failed.
    m_started = true;
    // By index, to the end of the list as it grows: a routine may register
    // another, which then starts in its turn; registering may move the list,
    // so each routine runs from a copy of its own.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (const Routine startup = m_entries[i].startup)
            startup();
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
        if (it->shutdown)
            it->shutdown();
}

StartupRegistry &StartupRegistry::instance()
{
    static StartupRegistry registry;
    return registry;
}

}  // namespace ui
