#pragma once
// The status file of a scheduled run (--status-file): what the last run did,
// beside the files it writes, so a run that failed, or was stopped before it
// ended, leaves a mark where the pages are read. One "key=value" per line:
//   result=running | written | failed
//   run=report | trend
//   started=<ISO 8601 time with offset>
//   finished=<ISO 8601 time with offset>    (not while running)
//   status=<exit status>                    (not while running)
//   message=<the failure's message>         (failed only)
#include <QDateTime>
#include <QString>

namespace r211export {

class RunStatus {
public:
    // Writes "result=running" at `path` (through the output path: whole or not at all).
    RunStatus(const QString &path, const QString &run);
    // The run's end: its exit status and, for a failure, the message.
    void finish(int status, const QString &message = {});

private:
    void write(const QString &text);

    QString m_path;
    QString m_run;
    QDateTime m_started;
};

}  // namespace r211export
