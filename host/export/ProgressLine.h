#pragma once
// One line of progress on a terminal, for a run long enough to need one:
// shown only when the descriptor is a terminal and the run has lasted a
// second, rewritten in place, and wiped when the work ends (also on an
// error, before its message), so nothing of it stays in the terminal or
// reaches a file, a pipe or a journal.
#include <QString>
#include <functional>

namespace r211export {

class ProgressLine {
public:
    // How long a run lasts before it shows progress.
    static constexpr qint64 kQuietMs = 1000;

    // `elapsedMs`: the run's time so far (a clock started now by default).
    explicit ProgressLine(int fd, std::function<qint64()> elapsedMs = {});
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    void show(const QString &text);
    // Wipes the line shown, if any.
    void clear();

private:
    void put(const QByteArray &bytes);

    int m_fd;
    bool m_terminal;
    std::function<qint64()> m_elapsedMs;
    bool m_shown = false;
};

}  // namespace r211export
