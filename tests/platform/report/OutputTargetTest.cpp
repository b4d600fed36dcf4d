#include "platform/report/OutputTarget.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using namespace report;

namespace {

const QByteArray kOutput = QByteArray("linha;1\r\n").repeated(20000);  // beyond any write buffer

// The three ways an output kind hands its bytes over; `fail` makes the
// writer give up half-way.
struct Shape {
    const char *name;
    std::function<void(const QString &path, bool fail)> write;
};

const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> all = {
        {"bytes", [](const QString &path, bool fail) {
             if (fail)
                 throw std::runtime_error("no bytes");
             writeOutput(path, kOutput);
         }},
        {"device", [](const QString &path, bool fail) {
             writeOutput(path, [&](QIODevice &d) {
                 d.write(kOutput.left(kOutput.size() / 2));
                 if (fail)
                     throw std::runtime_error("half written");
                 d.write(kOutput.mid(kOutput.size() / 2));
             });
         }},
        {"file of its own", [](const QString &path, bool fail) {
             writeOutputFromFile(path, [&](const QString &scratch) {
                 QFile f(scratch);
                 if (!f.open(QIODevice::WriteOnly))
                     throw std::runtime_error("no scratch file");
                 f.write(kOutput);
                 if (fail)
                     throw std::runtime_error("half written");
             });
         }},
    };
    return all;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

mode_t typeOf(const QString &path)
{
    struct stat st {};
    return stat(path.toLocal8Bit().constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

}  // namespace

// Guards against a failed output leaving a half-written or emptied file.
TEST(OutputTarget, RegularFileIsReplacedWholeOrNotAtAll)
{
    for (const Shape &shape : shapes()) {
        QTemporaryDir dir;
        const QString path = dir.filePath("saida.csv");
        writeOutput(path, QByteArray("anterior"));
        EXPECT_ANY_THROW(shape.write(path, true)) << shape.name;
        EXPECT_EQ(contentOf(path), QByteArray("anterior")) << shape.name;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saida.csv"}) << shape.name;
        shape.write(path, false);
        EXPECT_EQ(contentOf(path), kOutput) << shape.name;
    }
}

// Guards against an output small enough to stay in the write buffer being
// renamed over the old file cut short: the disk refuses the buffered bytes
// only when they go out at the end (here a file-size limit in a child
// process stands for the full disk).
TEST(OutputTarget, BufferedBytesTheDiskRefusesKeepTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("saida.xlsx");
    writeOutput(path, QByteArray("anterior"));
    const QByteArray small(6000, 'x');  // within the write buffer, beyond the limit
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            writeOutput(path, small);
        } catch (const OutputError &) {
            _exit(0);
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the refused bytes were not reported";
    EXPECT_EQ(contentOf(path), QByteArray("anterior"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"saida.xlsx"});
}

// Guards against a pipe or device replaced by a regular file, and a write
// to a full device passing unnoticed.
TEST(OutputTarget, PipesAndDevicesAreWrittenDirectly)
{
    for (const Shape &shape : shapes()) {
        QTemporaryDir dir;
        const QByteArray fifo = dir.filePath("pipe").toLocal8Bit();
        ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
        // Our own write end keeps the reader going until the output is done.
        const int readEnd = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
        const int ownWriteEnd = open(fifo.constData(), O_WRONLY);
        ASSERT_GE(readEnd, 0);
        ASSERT_GE(ownWriteEnd, 0);
        fcntl(readEnd, F_SETFL, fcntl(readEnd, F_GETFL) & ~O_NONBLOCK);
        QByteArray received;
        std::thread reader([&] {
            char buf[65536];
            for (ssize_t n; (n = read(readEnd, buf, sizeof buf)) > 0;)
                received.append(buf, qsizetype(n));
        });
        EXPECT_NO_THROW(shape.write(QString::fromLocal8Bit(fifo), false)) << shape.name;
        close(ownWriteEnd);
        reader.join();
        close(readEnd);
        EXPECT_EQ(received, kOutput) << shape.name;
        EXPECT_EQ(typeOf(QString::fromLocal8Bit(fifo)), mode_t(S_IFIFO)) << shape.name;

        const QString full = dir.filePath("cheio");
        if (mknod(full.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 7)) != 0) {
            std::cout << "skipped (device nodes need root): full device\n";
            continue;
        }
        try {
            shape.write(full, false);
            ADD_FAILURE() << shape.name << ": a full device took the output";
        } catch (const OutputError &e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(full)) << e.what();
        }
        EXPECT_EQ(typeOf(full), mode_t(S_IFCHR)) << shape.name;
    }
}

TEST(OutputTarget, FoldersAndMissingScratchOutputsAreRefused)
{
    QTemporaryDir dir;
    EXPECT_THROW(writeOutput(dir.path(), kOutput), OutputError);
    EXPECT_THROW(writeOutput(dir.filePath("nada/saida.csv"), kOutput), OutputError);
    // A library that was to write a file and wrote none.
    EXPECT_THROW(writeOutputFromFile(dir.filePath("saida.xlsx"), [](const QString &) {}), OutputError);
    EXPECT_FALSE(QFile::exists(dir.filePath("saida.xlsx")));
}

// Guards against a replaced file keeping the old file's mode: a folder
// published by a wider umask stayed unreadable for the files written again.
TEST(OutputTarget, ReplacedFileTakesTheModeOfTheCurrentUmask)
{
    struct Case {
        mode_t oldMode;  // 0: no file before
        mode_t umask;
        mode_t expected;
    };
    const Case cases[] = {
        {0, 0027, 0640}, {0640, 0022, 0644}, {0644, 0027, 0640}, {0600, 0002, 0664}, {0666, 0077, 0600},
    };
    for (const Shape &shape : shapes()) {
        for (const Case &c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath("saida.pdf");
            const QByteArray local = path.toLocal8Bit();
            if (c.oldMode != 0) {
                writeOutput(path, QByteArray("anterior"));
                ASSERT_EQ(chmod(local.constData(), c.oldMode), 0);
            }
            const mode_t before = umask(c.umask);
            EXPECT_EQ(newFileMode(), unsigned(c.expected));
            shape.write(path, false);
            umask(before);
            struct stat st {};
            ASSERT_EQ(stat(local.constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.expected)
                << shape.name << ": old " << std::oct << c.oldMode << ", umask " << c.umask;
        }
    }
}

// Guards against a privileged run writing through a link or FIFO that
// another user planted in a shared sticky folder (a link to a file outside
// it, a FIFO that receives the output): refused, as the kernel's
// protected_symlinks / protected_fifos rules refuse them; one's own, or the
// folder owner's, is followed.
TEST(OutputTarget, SharedStickyFoldersRefuseLinksAndFifosOfOthers)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root (a node owned by another user)";
    constexpr uid_t kNobody = 65534;
    const struct {
        const char *name;
        mode_t folderMode;
        uid_t folderOwner;
        bool fifo;
        uid_t nodeOwner;
        bool refused;
    } cases[] = {
        {"another's link, sticky shared folder", 01777, 0, false, kNobody, true},
        {"another's FIFO, sticky shared folder", 01777, 0, true, kNobody, true},
        {"own link, sticky shared folder", 01777, 0, false, 0, false},
        {"folder owner's link, sticky shared folder", 01777, kNobody, false, kNobody, false},
        {"another's link, shared folder without the sticky bit", 0777, 0, false, kNobody, false},
        {"another's link, sticky folder not world-writable", 01755, 0, false, kNobody, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString shared = dir.filePath("compartilhada");
        ASSERT_TRUE(QDir().mkdir(shared));
        ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), c.folderMode), 0);
        ASSERT_EQ(chown(QFile::encodeName(shared).constData(), c.folderOwner, 0), 0);
        const QString outside = dir.filePath("alvo");
        writeOutput(outside, QByteArray("do root"));
        const QString path = shared + "/saida.csv";
        const QByteArray native = QFile::encodeName(path);
        int readEnd = -1;
        if (c.fifo) {
            ASSERT_EQ(mkfifo(native.constData(), 0666), 0);
            readEnd = open(native.constData(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(readEnd, 0);
        } else {
            ASSERT_TRUE(QFile::link(outside, path));
        }
        ASSERT_EQ(lchown(native.constData(), c.nodeOwner, 0), 0);
        const QByteArray output("linha;1\r\n");
        if (c.refused) {
            try {
                writeOutput(path, output);
                ADD_FAILURE() << "written through";
            } catch (const OutputError &e) {
                EXPECT_TRUE(QString::fromUtf8(e.what()).contains(path)) << e.what();
            }
            EXPECT_EQ(contentOf(outside), QByteArray("do root"));
        } else {
            EXPECT_NO_THROW(writeOutput(path, output));
            if (!c.fifo) {
                EXPECT_EQ(contentOf(outside), output) << "the link is followed";
            }
        }
        if (readEnd >= 0)
            close(readEnd);
    }
}
