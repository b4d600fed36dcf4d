#pragma once
// The folder a scheduled run writes its daily files into: which days it
// still owes (the days after the last one written, up to the run's date),
// and the modes of the files already there.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace r211export {

// The newest day up to `upTo` whose files, one per pattern ("{line}" and
// "{date}" filled in, relative names taken from `outputDir`), all exist for
// `line`; none when the folder holds no such day.
std::optional<QDate> lastWrittenDay(const QStringList &patterns, const QString &outputDir, double line,
                                    const QDate &upTo);

// The days a run up to `upTo` writes, oldest first: every day after
// `lastWritten`, at most the last `bound` of them; `upTo` alone when nothing
// was written before, or when `upTo` itself was (a run asked again).
QList<QDate> daysToWrite(const std::optional<QDate> &lastWritten, const QDate &upTo, int bound);

// Gives every regular file directly in `folder` that the caller owns the mode
// a new file gets now (report::newFileMode), so the files written by earlier
// runs follow a changed umask as the ones written again do. Links, other
// users' files and subfolders are left alone. Throws OutputError.
void resetFileModes(const QString &folder);

}  // namespace r211export
