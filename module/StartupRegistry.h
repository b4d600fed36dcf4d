#pragma once
// Deferred start-up and shut-down of the units linked into the module. Inside
// a library, units do not start themselves: they register a start-up and a
// shut-down routine, and the module runs the start-ups in registration order
// at load, before it creates any window, and the shut-downs in reverse order
// at LibExit.
#include <QString>
#include <functional>
#include <vector>

namespace module {

class StartupRegistry {
public:
    using Routine = std::function<void()>;

    // Either routine may be empty. A unit registered after the start-ups ran
    // is started at once, so the list always matches what has started.
    void add(const QString &unit, Routine startup, Routine shutdown);

    // Runs each start-up once, in registration order; a failing one stops the
    // rest and its error reaches the caller (the units already started stay so).
    void runStartups();
    // When started: the shut-downs of the started units in reverse order, then
    // marks the registry not started and empties the list.
    void runShutdowns();

    bool started() const { return m_started; }
    int count() const { return int(m_units.size()); }

private:
    struct Unit {
        QString name;
        Routine startup;
        Routine shutdown;
        bool running = false;
    };
    std::vector<Unit> m_units;
    bool m_started = false;
};

// The module's one registry.
StartupRegistry &startupRegistry();

}  // namespace module
