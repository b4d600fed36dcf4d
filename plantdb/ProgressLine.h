#pragma once
// Progress of long work (demo days, script rows) on one updating line of
// standard error: what is done of the total, the rate and the time left.
// Only on a terminal: anywhere else (a log, a pipe) nothing extra is written.
#include <QElapsedTimer>
#include <QString>
#include <cstdio>
#include <functional>

namespace plantdb {

// done of total so far, for work that reports its progress.
using ProgressFn = std::function<void(qint64 done, qint64 total)>;

// "demo: 120/365 days (33%), 12.0 days/s, 21 s left"; before any rate can be
// known, without rate and time left.
QString progressText(const QString &what, const QString &unit, qint64 done, qint64 total, qint64 elapsedMs);

class ProgressLine {
public:
    // Draws on `to` only when it is a terminal.
    ProgressLine(const QString &what, const QString &unit, FILE *to = stderr);
    // Ends the line when anything was drawn.
    ~ProgressLine();
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;

    bool shown() const { return m_terminal; }
    // Redraws at most a few times a second, and always at the end.
    void update(qint64 done, qint64 total);
    // A ProgressFn that updates this line.
    ProgressFn callback();

private:
    QString m_what, m_unit;
    FILE *m_to;
    bool m_terminal;
    bool m_drawn = false;
    int m_width = 0;
    QElapsedTimer m_started, m_lastDraw;
};

}  // namespace plantdb
