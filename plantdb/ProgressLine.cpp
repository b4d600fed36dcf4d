/*
 * Formats the progress of long work and redraws it in place on a terminal. progressText() builds
 * the text from the counts and the elapsed time, while ProgressLine times the work from its own
 * construction and limits how often it draws.
 */
#include "plantdb/ProgressLine.h"

#include <algorithm>
#include <unistd.h>

namespace plantdb {
namespace {

// Shows two units at most and cuts off the rest: 3725 s gives "1 h 2 min".
QString duration(qint64 seconds)
{
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg((seconds % 3600) / 60);
}

}  // namespace

QString progressText(const QString &what, const QString &unit, qint64 done, qint64 total, qint64 elapsedMs)
{
    QString text = QStringLiteral("%1: %2/%3 %4").arg(what).arg(done).arg(total).arg(unit);
    if (total > 0)
        text += QStringLiteral(" (%1%)").arg(done * 100 / total);
    if (done > 0 && elapsedMs > 0) {
        const double perSecond = double(done) * 1000.0 / double(elapsedMs);
        // Adding 0.5 rounds to the nearest second: 30 of 100 done in 10 s is 3 per second, and 70
        // / 3 + 0.5 = 23.8 gives 23 s.
        const qint64 leftSeconds = qint64(double(total - done) / perSecond + 0.5);
        text += QStringLiteral(", %1 %2/s, %3 left").arg(perSecond, 0, 'f', 1).arg(unit).arg(duration(leftSeconds));
    }
    return text;
}

ProgressLine::ProgressLine(const QString &what, const QString &unit, FILE *to)
    : m_what(what), m_unit(unit), m_to(to), m_terminal(to && isatty(fileno(to)))
{
    m_started.start();
}

ProgressLine::~ProgressLine()
{
    if (m_drawn)
        std::fputc('\n', m_to);
}

void ProgressLine::update(qint64 done, qint64 total)
{
    if (!m_terminal)
        return;
    // A terminal line costs little, but thousands a second still cost.
    if (m_drawn && done < total && m_lastDraw.isValid() && m_lastDraw.elapsed() < 200)
        return;
    m_lastDraw.start();
    const QString text = progressText(m_what, m_unit, done, total, m_started.elapsed());
    // Blanks over what a longer previous text left on the line.
    const int pad = std::max(0, m_width - int(text.size()));
    // Kept without the blanks: after a text of 50, one of 40 gets 10 blanks and leaves 40 here.
    m_width = int(text.size());
    std::fputs(qPrintable(QLatin1Char('\r') + text + QString(pad, QLatin1Char(' '))), m_to);
    std::fflush(m_to);
    m_drawn = true;
}

ProgressFn ProgressLine::callback()
{
    // The callback holds a bare pointer to this line, so it must not be called after the line is
    // destroyed.
    return [this](qint64 done, qint64 total) { update(done, total); };
}

}  // namespace plantdb
