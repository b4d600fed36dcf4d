/*
 * Works out which days a run has to write by reading dates back from file names, and aligns the
 * modes of files already in the folder. The result of lastWrittenDay is what daysToWrite takes as
 * its starting point. No record is kept elsewhere: the files present are the only state.
 */
#include "DailyFolder.h"

#include "ExportOptions.h"
#include "platform/report/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace r211export {

std::optional<QDate> lastWrittenDay(const QStringList &patterns, const QString &outputDir, double line,
                                    const QDate &upTo)
{
    if (patterns.isEmpty())
        return std::nullopt;
    // The first pattern's names give the candidate days; "{date}" is in the
    // file's name, never in its folder.
    const QString first = outputPath(patterns.first(), outputDir, line, upTo);
    QString name = QFileInfo(patterns.first()).fileName();
    name.replace(QStringLiteral("{line}"), QString::number(line, 'f', 0));
    QStringList pieces;
    for (const QString &piece : name.split(QStringLiteral("{date}")))
        pieces << QRegularExpression::escape(piece);
    const QRegularExpression named(
        QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("(\\d{4}-\\d{2}-\\d{2})"))));

    std::optional<QDate> last;
    for (const QString &entry : QDir(QFileInfo(first).absolutePath()).entryList(QDir::Files)) {
        const auto m = named.match(entry);
        if (!m.hasMatch())
            continue;
        const QDate day = QDate::fromString(m.captured(1), Qt::ISODate);
        // The digits may still form no real date, such as 2024-02-31. Days not newer than the best
        // so far are dropped before the file checks below.
        if (!day.isValid() || day > upTo || (last && day <= *last))
            continue;
        // A day missing one of its files does not count, so an interrupted run's day can be
        // written again.
        const bool whole = std::all_of(patterns.begin(), patterns.end(), [&](const QString &pattern) {
            return QFileInfo(outputPath(pattern, outputDir, line, day)).isFile();
        });
        if (whole)
            last = day;
    }
    return last;
}

QList<QDate> daysToWrite(const std::optional<QDate> &lastWritten, const QDate &upTo, int bound)
{
    if (!lastWritten || *lastWritten >= upTo)
        return {upTo};
    QList<QDate> days;
    // With bound 7, upTo 10 March and the last day written 1 March, the start is the later of 2
    // and 4 March, giving seven days, 4 to 10 March.
    for (QDate day = std::max(lastWritten->addDays(1), upTo.addDays(1 - bound)); day <= upTo; day = day.addDays(1))
        days << day;
    return days;
}

void resetFileModes(const QString &folder)
{
    const mode_t mode = mode_t(report::newFileMode());
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        // Looked at and changed through one descriptor, never a link
        // followed: a name swapped between a look and a change cannot send
        // the change to another file.
        const int fd = ::open(QFile::encodeName(dir.filePath(entry)).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;  // a link, or a file its owner cannot read: not one this program wrote
        struct stat st {};
        const bool ours = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid();
        // True also for entries to be skipped and for modes that already match; only a failed
        // fchmod makes it false.
        const bool changed = !ours || (st.st_mode & 07777) == mode || ::fchmod(fd, mode) == 0;
        // Saved at once, since close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (!changed)
            throw report::OutputError(QStringLiteral("Não foi possível mudar o modo do arquivo \"%1\": %2")
                                          .arg(QDir::toNativeSeparators(dir.filePath(entry)),
                                               QString::fromLocal8Bit(std::strerror(error)))
                                          .toStdString());
    }
}

}  // namespace r211export
