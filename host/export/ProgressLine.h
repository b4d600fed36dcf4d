#pragma once
// One line of progress on a terminal, for a run long enough to need one:
// shown only when the descriptor is a terminal and the run has lasted a
// second, rewritten in place, and wiped when the work ends (also on an
// error, before its message), so nothing of it stays in the terminal or
// reaches a file, a pipe or a journal.
//
// The line names the step under way. A step that starts before the first
// second and is still running at it is shown then, by a watcher thread
// that looks twice a second (a long statement gives no other chance).
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace r211export {

class ProgressLine {
public:
    // How long a run lasts before it shows progress.
    static constexpr qint64 kQuietMs = 1000;

    enum class Watcher { Started, None };

    // `elapsedMs`: the run's time so far (a clock started now by default).
    // Without the watcher (tests), tick() is what it would call.
    explicit ProgressLine(int fd, std::function<qint64()> elapsedMs = {}, Watcher watcher = Watcher::Started);
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    // The step now under way: shown at once past the first second, else
    // when the second is reached.
    void show(const QString &text);
    // Shows the step under way if the second has come and it is not shown yet.
    void tick();
    // Wipes the line shown, if any; a step shown later appears again.
    void clear();

private:
    void showLocked();
    void put(const QByteArray &bytes);

    int m_fd;
    bool m_terminal;
    std::function<qint64()> m_elapsedMs;
    std::mutex m_lock;
    QString m_text;         // the step under way
    bool m_pending = false;  // m_text not written yet
    bool m_shown = false;    // a line is on the terminal
    bool m_stop = false;
    std::condition_variable m_wake;
    std::thread m_watcher;
};

}  // namespace r211export
