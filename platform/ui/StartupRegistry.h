#pragma once
// Deferred start-up and shut-down of units inside the module: routines are
// kept in a list until the module asks for them at load (registration order)
// and at tear-down (reverse order).
#include <functional>
#include <vector>

namespace ui {

class StartupRegistry {
public:
    using Routine = std::function<void()>;

    // Either routine may be empty.
    void add(Routine startup, Routine shutdown);
    // Runs the start-up routines in registration order, once, those
    // registered by a start-up routine included; marks the registry started
    // before the first.
    void runStartup();
    // When started: runs every shut-down routine of the list in reverse
    // order of registration, also those registered while (or after) the
    // start-up ran. Always ends not started with an empty list.
    void runShutdown();

    bool started() const { return m_started; }
    int size() const { return int(m_entries.size()); }

    // The module's one registry.
    static StartupRegistry &instance();

private:
    struct Entry {
        Routine startup;
        Routine shutdown;
    };
    std::vector<Entry> m_entries;
    bool m_started = false;
};

}  // namespace ui
