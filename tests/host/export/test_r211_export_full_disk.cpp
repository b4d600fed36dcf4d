// Every output of the report and of the trend on a real full disk: a small
// tmpfs of the test's own (mounted when the test may, as root), filled up
// to a few levels below what the output needs. The run ends with status 4
// and names the cause, the earlier files stay byte for byte, and nothing
// else is left on the disk.
#include "ExportProcess.h"
#include "TrendPlant.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

using exporttest::Outcome;

const QDate kEnd(2026, 3, 20);

// Every file under `root` (hidden ones too) with its bytes, by relative path.
QMap<QString, QByteArray> filesUnder(const QString &root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        files.insert(QDir(root).relativeFilePath(path), it.fileInfo().isDir() || !f.open(QIODevice::ReadOnly)
                                                             ? QByteArray("<folder>")
                                                             : f.readAll());
    }
    return files;
}

qint64 sizeOf(const QMap<QString, QByteArray> &files)
{
    qint64 total = 0;
    for (const QByteArray &bytes : files)
        total += bytes.size();
    return total;
}

// Takes the disk's free space down to `left` bytes with one file.
bool fillLeaving(const QString &root, qint64 left)
{
    struct statvfs fs {};
    if (statvfs(QFile::encodeName(root).constData(), &fs) != 0)
        return false;
    const qint64 available = qint64(fs.f_bavail) * qint64(fs.f_frsize);
    const int fd = open(QFile::encodeName(QDir(root).filePath(QStringLiteral("filler"))).constData(),
                        O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool filled = available <= left || posix_fallocate(fd, 0, available - left) == 0;
    close(fd);
    return filled;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mountPoint.isValid());
        where = QFile::encodeName(mountPoint.path());
        if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=8m,mode=0700") != 0)
            GTEST_SKIP() << "cannot mount a small tmpfs (" << std::strerror(errno)
                         << "; needs root): the full disk is tried with a file-size limit only "
                            "(R211Export.FullDiskKeepsTheEarlierFile)";
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            umount2(where.constData(), MNT_DETACH);
    }

    QTemporaryDir mountPoint;
    QByteArray where;
    bool mounted = false;
};

// Guards against an output cut short on a full disk passing as written (the
// SVG's short write unseen: status 0 and a good file replaced by its first
// 4 KB), and against a failure that says "Unknown error" for its cause.
TEST_F(FullDisk, EveryOutputKeepsTheEarlierFilesAndNamesTheCause)
{
    const exporttest::TrendPlant plant(12, kEnd);
    const QString disk = mountPoint.path();
    const auto at = [&](const char *name) { return QDir(disk).filePath(QString::fromLatin1(name)); };
    const QStringList report{"--server", plant.path(), "--user", plant.user(), "--company", "1",
                             "--line", "1", "--date", kEnd.toString(Qt::ISODate)};
    const QStringList trend = plant.trendArguments(kEnd.addDays(-11), kEnd) + QStringList{"--line", "1"};
    const struct {
        const char *name;
        QStringList args;
    } outputs[] = {
        {"report PDF", report + QStringList{"--pdf", at("R211.pdf")}},
        {"report PNG pages", report + QStringList{"--png-dir", at("paginas")}},
        {"report CSV", report + QStringList{"--csv", at("R211.csv")}},
        {"report XLSX", report + QStringList{"--xlsx", at("R211.xlsx")}},
        {"trend PDF", trend + QStringList{"--pdf", at("t.pdf")}},
        {"trend PNG pages", trend + QStringList{"--png-dir", at("paginas")}},
        {"trend SVG", trend + QStringList{"--svg", at("t.svg")}},
        {"trend CSV", trend + QStringList{"--csv", at("t.csv")}},
        {"trend XLSX", trend + QStringList{"--xlsx", at("t.xlsx")}},
        {"trend HTML", trend + QStringList{"--html", at("t.html")}},
    };
    for (const auto &output : outputs) {
        SCOPED_TRACE(output.name);
        for (const QFileInfo &entry : QDir(disk).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath());
        ASSERT_TRUE(QDir(disk).mkpath(QStringLiteral("paginas")));
        const Outcome first = exporttest::runExporter(output.args, plant.environment());
        ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
        const QMap<QString, QByteArray> earlier = filesUnder(disk);
        const qint64 needed = sizeOf(earlier);
        ASSERT_GT(needed, 0);
        // Nothing left, one page left, half of what the output needs.
        for (const qint64 left : std::set<qint64>{0, needed > 8192 ? 4096 : 0, needed / 2}) {
            SCOPED_TRACE(left);
            ASSERT_TRUE(fillLeaving(disk, left));
            const Outcome r = exporttest::runExporter(output.args, plant.environment());
            EXPECT_EQ(r.exitCode, 4) << r.out.toStdString() << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("No space left on device"))) << r.err.toStdString();
            QMap<QString, QByteArray> after = filesUnder(disk);
            EXPECT_TRUE(after.remove(QStringLiteral("filler")) == 1);
            EXPECT_EQ(after.keys(), earlier.keys()) << "no other file is left";
            EXPECT_TRUE(after == earlier) << "the earlier files are kept byte for byte";
            ASSERT_TRUE(QFile::remove(QDir(disk).filePath(QStringLiteral("filler"))));
        }
    }
}

}  // namespace
