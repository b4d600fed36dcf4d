#include "ExportProcess.h"
#include "fixtures/R211HandFixture.h"
#include "data/ModuleSession.h"
#include "host/export/ExportOptions.h"
#include "host/export/R211Workbook.h"
#include "host/export/ReportExport.h"
#include "platform/db/ServerErrors.h"
#include "platform/report/OutputTarget.h"
#include "platform/report/ReportError.h"
#include "reports/R211Run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <iostream>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

using fixtures::r211::R211HandFixture;

namespace {

using exporttest::Outcome;

class R211Export : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plant = new R211HandFixture(); }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }

    Outcome run(const QStringList &args, bool withPasswords = true,
                const std::function<void()> &inChild = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (withPasswords) {
            env.insert("R211_PASSWORD", plant->password());
            env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
        }
        return exporttest::runExporter(args, env, inChild);
    }

    QStringList base(qint64 line, const QString &date) const
    {
        return {"--server", plant->path(), "--user", plant->user(), "--company", "10",
                "--line", QString::number(line), "--date", date};
    }

    static R211HandFixture *plant;
    QTemporaryDir dir;
};

R211HandFixture *R211Export::plant = nullptr;

// Reads a FIFO on a thread. A write end of its own, held until finish(),
// keeps the reader from seeing the end before the program opens the FIFO, and
// lets it end even when the program never does.
class FifoReader {
public:
    explicit FifoReader(const QString &path)
    {
        const QByteArray p = path.toLocal8Bit();
        if (mkfifo(p.constData(), 0600) != 0)
            return;
        m_read = open(p.constData(), O_RDONLY | O_NONBLOCK);
        m_ownWrite = open(p.constData(), O_WRONLY);
        fcntl(m_read, F_SETFL, fcntl(m_read, F_GETFL) & ~O_NONBLOCK);
        m_thread = std::thread([this] {
            char buf[65536];
            for (ssize_t n; (n = read(m_read, buf, sizeof buf)) > 0;)
                m_received.append(buf, qsizetype(n));
        });
    }
    ~FifoReader() { finish(); }
    bool ok() const { return m_read >= 0 && m_ownWrite >= 0; }
    QByteArray finish()
    {
        if (m_ownWrite >= 0)
            close(m_ownWrite);
        m_ownWrite = -1;
        if (m_thread.joinable())
            m_thread.join();
        if (m_read >= 0)
            close(m_read);
        m_read = -1;
        return m_received;
    }

private:
    int m_read = -1;
    int m_ownWrite = -1;
    std::thread m_thread;
    QByteArray m_received;
};

mode_t fileType(const QString &path)
{
    struct stat st {};
    if (lstat(path.toLocal8Bit().constData(), &st) != 0)
        return 0;
    return st.st_mode & S_IFMT;
}

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(R211Export, WritesPdfPngAndCsvOfTheRun)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString pdf = dir.filePath("r211.pdf"), csv = dir.filePath("r211.csv");
    QDir().mkpath(dir.filePath("png"));
    const Outcome r = run(base(c.line, c.date.toString("yyyy-MM-dd")) +
                      QStringList{"--pdf", pdf, "--png-dir", dir.filePath("png"), "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QDir(dir.filePath("png")).entryList({"*.png"}).isEmpty());

    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(c.rows.size()) + 1);
    EXPECT_EQ(lines[0].toStdString(),
              "NUMERO_CAMARA;ID_CAMARA;SIF;USUARIO;P_LINHA_PRODUCAO;P_DATA_ABATE;TOTAL_HABILITADO_ABATE;"
              "TOTAL_PH_FORA_FAIXA;TOTAL_TEMPO_MATURACAO;TOTAL_MERCADO_INTERNO;CABECALHO1;CABECALHO2;"
              "CABECALHO3;CABECALHO4;CABECALHO5;CABECALHO6;TOTAL1;TOTAL2;TOTAL3;TOTAL4;TOTAL5;TOTAL6;"
              "ID_LINHA_PRODUCAO;DESCRICAO");
    // Every row: 24 fields, the date as dd/mm/yyyy, the destination counts filled.
    int countsOfDestinations = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(';');
        ASSERT_EQ(fields.size(), 24) << lines[i].toStdString();
        EXPECT_EQ(fields[5], c.date.toString("dd/MM/yyyy"));
        for (int k = 16; k < 22; ++k)
            countsOfDestinations += fields[k].toInt();
    }
    // Each row carries its chamber's counts (both openings of a chamber opened twice).
    int expected = 0;
    for (const auto &row : c.rows)
        for (const auto &d : c.destinations)
            expected += c.total(row.idCamara, d.id).value_or(0);
    EXPECT_EQ(countsOfDestinations, expected);
}

// Bad requests get a clear error and a non-zero status, and never replace a good file.
TEST_F(R211Export, RefusesBadRequestsWithoutTouchingOutputs)
{
    const QString csv = dir.filePath("keep.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("good");
    }
    struct Case {
        const char *name;
        QStringList args;
        int status;
        const char *message;
    };
    const auto &c = R211HandFixture::sixDestinations();
    const QString date = c.date.toString("yyyy-MM-dd");
    const std::vector<Case> cases = {
        {"bad date", base(c.line, "2026-02-30") + QStringList{"--csv", csv}, 2, "not a date"},
        {"unknown line", base(4242, date) + QStringList{"--csv", csv}, 2, "unknown production line"},
        {"unreachable database",
         QStringList{"--server", dir.filePath("none.db"), "--user", plant->user(), "--line", "100", "--date", date,
                     "--csv", csv},
         3, "ORA-12154"},
        {"password on the command line", base(c.line, date) + QStringList{"--password", "x", "--csv", csv}, 2,
         "not taken from the command line"},
        {"missing output folder", base(c.line, date) + QStringList{"--pdf", dir.filePath("no/such/r.pdf")}, 4,
         "folder does not exist"},
        {"csv into a missing folder", base(c.line, date) + QStringList{"--csv", dir.filePath("../nada/x/r.csv")}, 4,
         "folder does not exist"},
        {"csv onto a folder", base(c.line, date) + QStringList{"--csv", dir.path()}, 4, "é uma pasta"},
    };
    for (const Case &k : cases) {
        const Outcome r = run(k.args);
        EXPECT_EQ(r.exitCode, k.status) << k.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(k.message)) << k.name << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(plant->password())) << k.name;
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("good")) << k.name;
    }

    // Guards against a missing password read as a wrong one ("ORA-01017", status 3).
    const QString emptyFile = dir.filePath("senha-vazia");
    ASSERT_TRUE(QFile(emptyFile).open(QIODevice::WriteOnly));
    for (const QStringList &given : {QStringList(), QStringList{"--password-file", emptyFile}}) {
        const Outcome r = run(base(c.line, date) + given + QStringList{"--csv", csv}, false);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("no password")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("ORA-")) << r.err.toStdString();
    }
}

TEST(R211ExportOptions, ParsesDatesInEveryForm)
{
    const QDate today(2026, 3, 1);
    const struct {
        const char *text;
        QDate date;
    } cases[] = {
        {"2026-03-10", QDate(2026, 3, 10)}, {"10/03/2026", QDate(2026, 3, 10)}, {"today", today},
        {"Hoje", today},  {"yesterday", QDate(2026, 2, 28)}, {" ontem ", QDate(2026, 2, 28)},
        {"10-03-2026", QDate()}, {"2026-02-30", QDate()}, {"tomorrow", QDate()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(r211export::parseDate(c.text, today), c.date) << c.text;
}

// The command line as users expect it: both value forms, help, version, and
// every refusal on standard error with the usage and status 2.
TEST_F(R211Export, CommandLineFormsAndRefusals)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString csv = dir.filePath("r.csv");
    struct Case {
        const char *name;
        QStringList args;
        int status;
        const char *out;  // expected on standard output
        const char *err;  // expected on standard error
    };
    const QStringList login = {"--server=" + plant->path(), "--user", plant->user(), "--company=10"};
    const std::vector<Case> cases = {
        {"--name=value forms", login + QStringList{"--line=100", "--date=" + c.date.toString("yyyy-MM-dd"),
                                                   "--csv=" + csv},
         0, "R211: 1 lines", ""},
        {"help", {"--help"}, 0, "--all-lines", ""},
        {"help lists the exit statuses", {"-h"}, 0, "5 internal error", ""},
        {"version", {"--version"}, 0, "r211-export 1.", ""},
        {"unknown option", {"--colour"}, 2, "", "Unknown option 'colour'"},
        {"usage follows an error", {"--colour"}, 2, "", "usage: r211-export"},
        {"value missing", login + QStringList{"--date"}, 2, "", "Missing value after '--date'"},
        {"stray argument", login + QStringList{"--date", "today", "--csv", csv, "extra"}, 2, "", "unexpected argument"},
        {"nothing to write", login + QStringList{"--date", "today"}, 2, "", "nothing to write"},
        {"password as --name=value", login + QStringList{"--password=x", "--date", "today", "--csv", csv}, 2, "",
         "not taken from the command line"},
        {"line and all lines", login + QStringList{"--line", "100", "--all-lines", "--date", "today", "--csv",
                                                   dir.filePath("{line}.csv")},
         2, "", "exclude each other"},
        {"all lines without {line}", login + QStringList{"--all-lines", "--date", "today", "--csv", csv}, 2, "",
         "every output name needs {line}"},
        {"all lines without a company", {"--server", plant->path(), "--user", plant->user(), "--all-lines", "--date",
                                         "today", "--csv", dir.filePath("{line}.csv")},
         2, "", "--all-lines needs --company"},
        // Guards against a company that is no whole number becoming company 0,
        // whose report then holds the first line of the list (another company's).
        {"company not a whole number", {"--server", plant->path(), "--user", plant->user(), "--company", "abc",
                                        "--date", "today", "--csv", csv},
         2, "", "not a company: abc"},
        {"company with a fraction", {"--server", plant->path(), "--user", plant->user(), "--company=10.5",
                                     "--date", "today", "--csv", csv},
         2, "", "not a company: 10.5"},
        // Guards against taking another company's line when --company has none of its own.
        {"company without a line, no --line", {"--server", plant->path(), "--user", plant->user(), "--company", "3",
                                               "--date", "today", "--csv", csv},
         2, "", "company 3 has no production line this user may report"},
        {"company's lines not granted, no --line", {"--server", plant->path(), "--user", plant->user(), "--company",
                                                    "30", "--date", "today", "--csv", csv},
         2, "", "company 30 has no production line this user may report"},
    };
    for (const Case &k : cases) {
        const Outcome r = run(k.args);
        EXPECT_EQ(r.exitCode, k.status) << k.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.contains(QString::fromUtf8(k.out))) << k.name << ": " << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(k.err))) << k.name << ": " << r.err.toStdString();
        if (k.status != 0) {
            EXPECT_TRUE(r.out.isEmpty()) << k.name << ": " << r.out.toStdString();
        }
    }
}

// Each kind of failure has its own exit status; a fault of the program is
// never reported as a bad request or an output failure.
TEST(R211ExportStatus, EachKindOfFailureHasItsStatus)
{
    using namespace r211export;
    const struct {
        const char *name;
        std::exception_ptr failure;
        ExitStatus status;
        const char *message;
    } cases[] = {
        {"request", std::make_exception_ptr(RequestError("unknown production line 7")), BadRequest, "unknown production line 7"},
        {"database", std::make_exception_ptr(db::ora::error(db::ora::InvalidLogon)),
         DatabaseFailure, "ORA-01017"},
        {"output", std::make_exception_ptr(OutputError("folder does not exist: /x")), OutputFailure, "folder does not exist"},
        {"engine error outside writing", std::make_exception_ptr(report::ReportError("page")), InternalError,
         "internal error: page"},
        {"plain runtime error", std::make_exception_ptr(std::runtime_error("boom")), InternalError, "internal error: boom"},
        {"not an exception class", std::make_exception_ptr(42), InternalError, "internal error"},
    };
    for (const auto &c : cases) {
        QString message;
        EXPECT_EQ(exitStatusOf(c.failure, message), c.status) << c.name;
        EXPECT_TRUE(message.contains(QLatin1String(c.message))) << c.name << ": " << message.toStdString();
    }
}

// Guards against an output replacing a FIFO or a device node with a regular
// file (a finished temporary file renamed over it), and against a failed
// write on such a target ending with status 0.
TEST_F(R211Export, PipesDevicesAndLinksAreWrittenInPlace)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd"));
    const QString reference = dir.filePath("reference.csv");
    ASSERT_EQ(run(request + QStringList{"--csv", reference}).exitCode, 0);
    const QByteArray csvBytes = contentOf(reference);
    ASSERT_FALSE(csvBytes.isEmpty());

    struct Kind {
        const char *name;
        // The arguments that put this output's (first) file at `target`.
        std::function<QStringList(const QString &target)> args;
        std::function<bool(const QByteArray &)> looksRight;
    };
    const std::vector<Kind> kinds = {
        {"csv", [](const QString &t) { return QStringList{"--csv", t}; },
         [&](const QByteArray &b) { return b == csvBytes; }},
        {"pdf", [](const QString &t) { return QStringList{"--pdf", t}; },
         [](const QByteArray &b) { return b.startsWith("%PDF-") && b.trimmed().endsWith("%%EOF"); }},
        {"png", [](const QString &t) { return QStringList{"--png-dir", QFileInfo(t).path()}; },
         [](const QByteArray &b) { return !QImage::fromData(b, "PNG").isNull(); }},
        {"xlsx", [](const QString &t) { return QStringList{"--xlsx", t}; },
         [](const QByteArray &b) { return b.startsWith("PK\x03\x04") && b.contains("xl/worksheets/sheet1.xml"); }},
    };
    enum class Node { Fifo, LinkToFifo, NullDevice, FullDevice };
    struct Target {
        const char *name;
        Node node;
        int status;
    };
    const std::vector<Target> targets = {
        {"FIFO", Node::Fifo, 0},
        {"link to a FIFO", Node::LinkToFifo, 0},
        {"null device", Node::NullDevice, 0},
        {"full device", Node::FullDevice, 4},
    };
    int folder = 0;
    for (const Kind &kind : kinds) {
        for (const Target &t : targets) {
            const std::string what = std::string(kind.name) + " to a " + t.name;
            QDir here(dir.filePath(QString::number(++folder)));
            ASSERT_TRUE(here.mkpath("."));
            // The name the PNG output gives its first page.
            const QString target = here.filePath("R211-1.png");
            std::unique_ptr<FifoReader> reader;
            QString node = target;
            if (t.node == Node::Fifo || t.node == Node::LinkToFifo) {
                if (t.node == Node::LinkToFifo) {
                    node = here.filePath("pipe");
                    ASSERT_TRUE(QFile::link(node, target));
                }
                reader = std::make_unique<FifoReader>(node);
                ASSERT_TRUE(reader->ok()) << what;
            } else {
                const dev_t device = makedev(1, t.node == Node::FullDevice ? 7 : 3);
                if (mknod(target.toLocal8Bit().constData(), S_IFCHR | 0600, device) != 0) {
                    std::cout << "skipped (device nodes need root): " << what << "\n";
                    continue;
                }
            }
            const mode_t typeBefore = fileType(node);

            const Outcome r = run(request + kind.args(target));
            EXPECT_EQ(r.exitCode, t.status) << what << ": " << r.err.toStdString();
            if (reader) {
                EXPECT_TRUE(kind.looksRight(reader->finish())) << what << ": the reader got the output";
            }
            if (t.status == 4) {
                EXPECT_TRUE(r.err.contains("Não foi possível gravar")) << what << ": " << r.err.toStdString();
                EXPECT_TRUE(r.err.contains(target)) << what << ": the message names the target";
            }
            EXPECT_EQ(fileType(node), typeBefore) << what << ": the node is still what it was";
            if (t.node == Node::LinkToFifo) {
                EXPECT_EQ(fileType(target), mode_t(S_IFLNK)) << what;
            }
        }
    }

    // A link to a regular file: the file it points to is replaced, the link stays.
    const QString file = dir.filePath("real.csv"), link = dir.filePath("link.csv");
    ASSERT_TRUE(QFile(file).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(file, link));
    ASSERT_EQ(run(request + QStringList{"--csv", link}).exitCode, 0);
    EXPECT_EQ(fileType(link), mode_t(S_IFLNK));
    EXPECT_EQ(contentOf(file), csvBytes);
}

// "-" is the standard output, and then it carries the output alone.
TEST_F(R211Export, DashWritesToTheStandardOutput)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd"));
    const QString reference = dir.filePath("reference.csv");
    ASSERT_EQ(run(request + QStringList{"--csv", reference}).exitCode, 0);

    Outcome r = run(request + QStringList{"--csv", "-"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.toUtf8(), contentOf(reference));
    EXPECT_TRUE(r.err.contains("rows")) << "the summary goes to standard error";

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("R211_PASSWORD", plant->password());
    env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(R211_EXPORT_PATH), request + QStringList{"--pdf", "-", "--csv", dir.filePath("b.csv")});
    ASSERT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0);
    const QByteArray pdf = p.readAllStandardOutput();
    EXPECT_TRUE(pdf.startsWith("%PDF-") && pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(contentOf(dir.filePath("b.csv")), contentOf(reference));
    EXPECT_FALSE(QFile::exists(dir.filePath("-")));

    // A reader that has gone away: the write fails and says so.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const int writeEnd = ends[1];
    r = run(request + QStringList{"--csv", "-"}, true, [writeEnd] {
        dup2(writeEnd, STDOUT_FILENO);
        signal(SIGPIPE, SIG_DFL);  // as a shell starts it
    });
    close(writeEnd);
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("saída padrão")) << r.err.toStdString();

    r = run(request + QStringList{"--pdf", "-", "--csv", "-"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("only one output")) << r.err.toStdString();
}

// Guards against a write that fails on a regular file (a full disk, here a
// file-size limit on the program) ending with status 0 or a damaged file.
TEST_F(R211Export, FullDiskKeepsTheEarlierFile)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString pdf = dir.filePath("r211.pdf");
    const QByteArray earlier("earlier run");
    {
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(earlier);
    }
    const Outcome r = run(base(c.line, c.date.toString("yyyy-MM-dd")) + QStringList{"--pdf", pdf}, true, [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Não foi possível gravar")) << r.err.toStdString();
    EXPECT_EQ(contentOf(pdf), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"r211.pdf"}) << "no temporary file is left";
}

// Guards against a workbook cut short by a full disk replacing a good one
// with status 0: the file goes out through a temporary file beside it that
// replaces it only when whole. On a real small filesystem (a 64 KB tmpfs,
// mounted when the test runs as root) nearly full.
TEST_F(R211Export, WorkbookOnAFullDiskKeepsTheEarlierFile)
{
    QTemporaryDir mountPoint;
    ASSERT_TRUE(mountPoint.isValid());
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700") != 0)
        GTEST_SKIP() << "cannot mount a small tmpfs (" << std::strerror(errno)
                     << "; needs root): the full disk is tried by FullDiskKeepsTheEarlierFile only";
    struct Unmount {
        QByteArray where;
        ~Unmount() { umount2(where.constData(), MNT_DETACH); }
    } unmount{where};

    const auto &c = R211HandFixture::sixDestinations();
    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd")) + QStringList{"--output-dir", mountPoint.path()};
    const Outcome first = run(request + QStringList{"--xlsx", "keep.xlsx"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QString keep = QDir(mountPoint.path()).filePath("keep.xlsx");
    const QByteArray earlier = contentOf(keep);
    ASSERT_TRUE(earlier.startsWith("PK"));

    // Fill the disk up to 4 KB, less than a workbook.
    {
        QFile filler(QDir(mountPoint.path()).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        ASSERT_TRUE(filler.resize(std::max<qint64>(0, filler.size() - 4096)));
    }
    for (const char *name : {"keep.xlsx", "new.xlsx"}) {
        SCOPED_TRACE(name);
        const Outcome r = run(request + QStringList{"--xlsx", name});
        EXPECT_EQ(r.exitCode, 4) << r.out.toStdString() << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(name)) << "not listed as written";
    }
    EXPECT_EQ(contentOf(keep), earlier) << "the earlier workbook is kept";
    EXPECT_EQ(QDir(mountPoint.path()).entryList(QDir::Files), (QStringList{"filler", "keep.xlsx"}))
        << "no new file, no temporary file is left";
}

// Guards against the workbook's writer reporting success when the library
// could not write the file (its close result unchecked): here the folder it
// writes into does not exist.
TEST_F(R211Export, WorkbookWriterReportsTheLibrarysFailure)
{
    qputenv(plantsession::kRolePasswordVariable, plant->rolePassword().toUtf8());
    data::ModuleSession session({plant->path(), plant->user(), plant->password(), QStringLiteral("10"), QString()});
    qunsetenv(plantsession::kRolePasswordVariable);
    r211::ReportRun reportRun(&session.connection());
    const auto &c = R211HandFixture::sixDestinations();
    reportRun.prepare(double(c.line), c.date);
    reportRun.generate();
    const QString written = dir.filePath("whole.xlsx");
    ASSERT_NO_THROW(r211export::writeWorkbook(reportRun, written));
    EXPECT_TRUE(contentOf(written).startsWith("PK"));
    EXPECT_THROW(r211export::writeWorkbook(reportRun, dir.filePath("no-such-folder/r211.xlsx")), report::OutputError);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-such-folder")));
}

// Guards against Qt's notice about a missing XDG_RUNTIME_DIR (every start on a
// machine without a desktop session) reaching the program's output, without
// hiding Qt's real warnings about the runtime folder.
TEST_F(R211Export, PrintsOnlyItsOwnMessages)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd")) + QStringList{"--csv", dir.filePath("r.csv")};
    const QString wrongPermissions = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(wrongPermissions));
    ASSERT_TRUE(QFile::setPermissions(wrongPermissions, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                            | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                            | QFileDevice::ExeGroup));
    struct Case {
        const char *name;
        QString runtimeDir;  // empty: unset
        QString stderrHolds;  // empty: nothing at all
    };
    const std::vector<Case> cases = {
        {"no runtime folder", QString(), QString()},
        {"runtime folder open to others", wrongPermissions, "wrong permissions on runtime directory"},
    };
    for (const Case &k : cases) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("R211_PASSWORD", plant->password());
        env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
        env.remove("XDG_RUNTIME_DIR");
        if (!k.runtimeDir.isEmpty())
            env.insert("XDG_RUNTIME_DIR", k.runtimeDir);
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(R211_EXPORT_PATH), request);
        ASSERT_TRUE(p.waitForFinished(120000));
        EXPECT_EQ(p.exitCode(), 0) << k.name;
        const QString err = QString::fromUtf8(p.readAllStandardError());
        if (k.stderrHolds.isEmpty()) {
            EXPECT_EQ(err, QString()) << k.name;
        } else {
            EXPECT_TRUE(err.contains(k.stderrHolds)) << k.name << ": " << err.toStdString();
        }
        EXPECT_TRUE(QString::fromUtf8(p.readAllStandardOutput()).startsWith("R211: ")) << k.name;
    }
}

#ifdef R211_ENV_GUARD
// Guards against the exporter putting the role password read from its file
// into its own environment (where any child process would inherit it): the
// preloaded guard stops the program at the first such write.
TEST_F(R211Export, PasswordFilesNeverReachTheEnvironment)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString passwordFile = dir.filePath("senha");
    const QString roleFile = dir.filePath("senha-papel");
    for (const auto &[path, secret] : {std::pair{passwordFile, plant->password()}, std::pair{roleFile, plant->rolePassword()}}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(secret.toUtf8() + "\n");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("R211_PASSWORD");
    env.remove("R211_ROLE_PASSWORD");
    env.insert("LD_PRELOAD", QStringLiteral(R211_ENV_GUARD));
    const QString csv = dir.filePath("r.csv");
    const Outcome r = exporttest::runExporter(
        base(c.line, c.date.toString("yyyy-MM-dd"))
            + QStringList{"--password-file", passwordFile, "--role-password-file", roleFile, "--csv", csv},
        env);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("env_guard")) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(csv));

    // The guard itself works: a program that does put a password there is stopped.
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(R211_ENV_GUARD_PROBE), QStringList());
    ASSERT_TRUE(probe.waitForFinished(30000));
    EXPECT_EQ(probe.exitCode(), 99) << probe.readAllStandardError().toStdString();
}
#endif

// Guards against an older run's extra pages staying beside a shorter run's
// (pages 2-20 of yesterday beside today's page 1): after a run the folder's
// pages of that name are exactly the run's; a run that fails removes none.
TEST_F(R211Export, PngFolderHoldsExactlyTheRunsPages)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString pages = dir.filePath("png");
    ASSERT_TRUE(QDir().mkpath(pages));
    const QString outside = dir.filePath("outside.png");
    ASSERT_TRUE(QFile(outside).open(QIODevice::WriteOnly));
    const auto placeOlderRun = [&] {
        for (int n = 1; n <= 20; ++n) {
            QFile f(QDir(pages).filePath(QStringLiteral("R211-%1.png").arg(n)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("older run");
        }
    };
    placeOlderRun();
    // Not pages of an earlier run: another name, a page number with a leading zero, a link.
    for (const char *other : {"R211-tendencia-3.png", "R211-05.png"})
        ASSERT_TRUE(QFile(QDir(pages).filePath(other)).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::link(outside, QDir(pages).filePath("R211-30.png")));
    const QStringList others{"R211-05.png", "R211-30.png", "R211-tendencia-3.png"};
    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd")) + QStringList{"--png-dir", pages};

    // A run that cannot write its pages leaves the older ones.
    Outcome r = run(request, true, [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{2048, 2048};
        setrlimit(RLIMIT_FSIZE, &small);
    });
    ASSERT_EQ(r.exitCode, 4) << r.err.toStdString();
    EXPECT_EQ(QDir(pages).entryList({"R211-*.png"}, QDir::Files | QDir::System).size(), 20 + others.size());

    r = run(request);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList expected = others;
    for (const QString &line : r.out.split('\n'))
        if (line.endsWith(".png"))
            expected << QFileInfo(line).fileName();
    ASSERT_GE(expected.size(), others.size() + 1);
    ASSERT_LT(expected.size(), others.size() + 20) << "the run has fewer pages than the older one";
    expected.sort();
    QStringList found = QDir(pages).entryList({"*.png"}, QDir::Files | QDir::System);
    found.sort();
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(QImage(QDir(pages).filePath("R211-1.png")).isNull());
    EXPECT_TRUE(QFileInfo::exists(outside)) << "a link's target is not a page";
}

// Guards against a root-run exporter writing through a link or FIFO that
// another user planted in a sticky world-writable folder (the link's target
// outside the folder overwritten, the FIFO handed the whole PDF).
TEST_F(R211Export, LinksAndFifosOfOthersInASharedFolderAreRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root (nodes owned by another user)";
    const auto &c = R211HandFixture::sixDestinations();
    const QString shared = dir.filePath("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const QString rootFile = dir.filePath("root-file");
    {
        QFile f(rootFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("root's own");
    }
    const QString link = shared + "/out.csv", fifo = shared + "/out.pdf";
    ASSERT_TRUE(QFile::link(rootFile, link));
    FifoReader reader(fifo);
    ASSERT_TRUE(reader.ok());
    constexpr uid_t kNobody = 65534;
    for (const QString &planted : {link, fifo})
        ASSERT_EQ(lchown(QFile::encodeName(planted).constData(), kNobody, kNobody), 0);

    const QStringList request = base(c.line, c.date.toString("yyyy-MM-dd"));
    for (const QStringList &output : {QStringList{"--csv", link}, QStringList{"--pdf", fifo}}) {
        SCOPED_TRACE(output.join(' ').toStdString());
        const Outcome r = run(request + output);
        EXPECT_EQ(r.exitCode, 4) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(output[1])) << r.err.toStdString();
    }
    EXPECT_EQ(contentOf(rootFile), QByteArray("root's own"));
    EXPECT_TRUE(reader.finish().isEmpty()) << "the FIFO received nothing";
}

// Guards against a run killed while it writes the workbook leaving the
// library's scratch folder in the system's temporary folder for good: the
// scratch lives beside the target, and the next run reclaims a killed one's.
TEST_F(R211Export, AKilledWorkbookLeavesNothingInTheTemporaryFolder)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString out = dir.filePath("out"), temporary = dir.filePath("tmp");
    ASSERT_TRUE(QDir().mkpath(out) && QDir().mkpath(temporary));
    const QStringList request =
        base(c.line, c.date.toString("yyyy-MM-dd")) + QStringList{"--xlsx", QDir(out).filePath("R211.xlsx")};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("R211_PASSWORD", plant->password());
    env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
    env.insert("TMPDIR", temporary);
    // Qt's own runtime folder would otherwise go to the temporary folder.
    const QString runtime = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    env.insert("XDG_RUNTIME_DIR", runtime);

    // The run is stopped as soon as a folder appears in either place, and
    // killed there; tried again when it was quicker than the stop.
    bool caught = false;
    for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
        const int watch = inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        for (const QString &folder : {out, temporary})
            ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE), 0);
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(R211_EXPORT_PATH), request);
        ASSERT_TRUE(p.waitForStarted());
        alignas(inotify_event) char events[4096];
        bool folderMade = false;
        while (!folderMade) {
            const ssize_t n = read(watch, events, sizeof events);
            ASSERT_GT(n, 0);
            for (ssize_t at = 0; at < n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(events + at);
                folderMade = folderMade || (e->mask & IN_ISDIR);
                at += ssize_t(sizeof(inotify_event) + e->len);
            }
        }
        kill(pid_t(p.processId()), SIGSTOP);
        const auto scratch = [&](const QString &folder) {
            return QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        caught = !(scratch(out) + scratch(temporary)).isEmpty();
        kill(pid_t(p.processId()), SIGKILL);
        p.waitForFinished();
        close(watch);
    }
    ASSERT_TRUE(caught) << "the run was never stopped with its scratch folder";
    EXPECT_TRUE(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << QDir(temporary).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString();

    const Outcome next = exporttest::runExporter(request, env);
    ASSERT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"R211.xlsx"})
        << "the killed run's scratch folder is reclaimed";
}
