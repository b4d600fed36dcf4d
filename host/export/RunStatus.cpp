/*
 * Keeps a small key=value file that tells how a run stands: constructing the object writes the
 * running state, and finish() replaces the whole file with the outcome. Both go through write(),
 * which puts the run's name and start time after the result line.
 */
#include "RunStatus.h"

#include "platform/report/OutputTarget.h"

namespace r211export {
namespace {

QString timeText(const QDateTime &t)
{
    // With a fixed offset ISODate prints that offset; a plain local time would print none.
    return t.toOffsetFromUtc(t.offsetFromUtc()).toString(Qt::ISODate);
}

}  // namespace

RunStatus::RunStatus(const QString &path, const QString &run)
    : m_path(path), m_run(run), m_started(QDateTime::currentDateTime())
{
    write(QStringLiteral("result=running\n"));
}

void RunStatus::finish(int status, const QString &message)
{
    QString text = QStringLiteral("result=%1\n").arg(status == 0 ? QStringLiteral("written") : QStringLiteral("failed"));
    text += QStringLiteral("finished=%1\nstatus=%2\n").arg(timeText(QDateTime::currentDateTime())).arg(status);
    // Line breaks become spaces, so the message stays one key=value line.
    if (status != 0)
        text += QStringLiteral("message=%1\n").arg(QString(message).replace(u'\n', u' ').replace(u'\r', u' '));
    write(text);
}

void RunStatus::write(const QString &text)
{
    const QString head = QStringLiteral("run=%1\nstarted=%2\n").arg(m_run, timeText(m_started));
    const int split = text.indexOf(u'\n') + 1;  // the result first
    report::writeOutput(m_path, (text.left(split) + head + text.mid(split)).toUtf8());
}

}  // namespace r211export
