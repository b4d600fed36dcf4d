// Faults around a report run, each on a real plant database: the file
// removed, overwritten with garbage or locked by a writer after the
// connection was set up; the connection lost while the pages are generated;
// PDF targets that cannot be written; an unwritable log folder and log
// prefixes that try to leave it. The run ends, the error is shown, the
// command guard frees, the window stays, and no half-written output is left.
#include "FileSnapshot.h"
#include "data/NotificationLog.h"
#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"
#include "fixtures/R211HandFixture.h"
#include "platform/db/DbError.h"
#include "platform/report/Devices.h"
#include "platform/report/ReportError.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using fixtures::r211::R211HandFixture;
using Window = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

// One hand-worked plant for the suite (logins are deliberately slow to
// build); every test runs on its own copy of the file.
R211HandFixture *plant = nullptr;

class Faults : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plant = new R211HandFixture;
    }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        copy = dir.filePath(QStringLiteral("plant.db"));
        ASSERT_TRUE(QFile::copy(plant->path(), copy));
        qputenv(plantsession::kRolePasswordVariable, plant->rolePassword().toUtf8());
        library = std::make_unique<TGlobal_Library>();
        Global_Library = library.get();
        db::Connection &c = library->DBXConnection;
        c.setDatabase(copy);
        c.setUserName(plant->user());
        c.setPassword(plant->password());
        c.setParam(QString::fromLatin1(plantsession::kDefaultCompanyParam), QString::number(fixtures::r211::kCompanyWithLogo));
        c.open();
    }
    void TearDown() override
    {
        library.reset();
        Global_Library = nullptr;
        qunsetenv(plantsession::kRolePasswordVariable);
    }

    // A shown window with the run chosen, printing to a PDF file through the printer.
    template <typename W = Window>
    std::unique_ptr<W> shownWindow()
    {
        auto w = std::make_unique<W>();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const auto &c = R211HandFixture::sixDestinations();
        w->DBLookupComboBoxLinha->setKeyValue(double(c.line));
        w->cxDateEditDataAbate->setDate(c.date);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf());
        w->ppRelatorio.setPrinter(&printer);
        w->ppRelatorio.setShowPrintDialog(false);
        return w;
    }
    QString pdf() const { return dir.filePath(QStringLiteral("r211.pdf")); }

    // Presses Imprime; returns the error boxes it showed.
    std::vector<ui::MessageCapture::Message> imprime(Window &w)
    {
        ui::MessageCapture boxes;
        QTest::mouseClick(w.B_Imprime, Qt::LeftButton);
        EXPECT_FALSE(w.commandRunning()) << "the guard is freed";
        EXPECT_TRUE(w.isVisible()) << "the window stays";
        return boxes.messages();
    }
    void expectOneOracleError(const std::vector<ui::MessageCapture::Message> &boxes, const char *what)
    {
        ASSERT_EQ(boxes.size(), 1u) << what;
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("ORA-"))) << what << ": " << boxes[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(pdf())) << what << ": no half-written output";
    }
    void expectPrinted(const std::vector<ui::MessageCapture::Message> &boxes, const char *what)
    {
        EXPECT_TRUE(boxes.empty()) << what << ": " << (boxes.empty() ? "" : boxes[0].text.toStdString());
        QFile f(pdf());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << what;
        EXPECT_TRUE(f.read(5) == "%PDF-") << what;
        f.close();
        QFile::remove(pdf());
    }

    QTemporaryDir dir;
    QString copy;
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<TGlobal_Library> library;
};

void overwriteWithGarbage(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray junk(int(f.size()), '\0');
    QRandomGenerator rng(211);
    for (char &ch : junk)
        ch = char(rng.bounded(256));
    f.write(junk);
}

}  // namespace

TEST_F(Faults, GarbageFileAfterSetUpIsShownAsAnError)
{
    auto w = shownWindow();
    overwriteWithGarbage(copy);
    expectOneOracleError(imprime(*w), "garbage");
    // Still garbage: the next command fails the same way instead of hanging.
    expectOneOracleError(imprime(*w), "garbage, again");
}

TEST_F(Faults, RemovedFileIsNeverRecreatedByTheModule)
{
    auto w = shownWindow();
    ASSERT_TRUE(QFile::remove(copy));
    // The open session may still read the removed file; either way the run
    // ends cleanly.
    const auto boxes = imprime(*w);
    if (boxes.empty())
        expectPrinted(boxes, "removed, open session");
    else
        expectOneOracleError(boxes, "removed, open session");
    // A new session (as after DBSyncXE) on the missing file fails, and no
    // empty database appears in its place.
    library->DBXConnection.close();
    expectOneOracleError(imprime(*w), "removed, new session");
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_THROW(library->DBXConnection.open(), db::DbError);
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(Faults, WriterHoldingTheFileLockedDelaysOrFailsTheRunButNeverHangsIt)
{
    auto w = shownWindow();
    sqlite3 *writer = nullptr;
    ASSERT_EQ(sqlite3_open_v2(copy.toUtf8().constData(), &writer, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto boxes = imprime(*w);
    if (boxes.empty()) {
        expectPrinted(boxes, "locked");  // readers of a WAL file are not blocked
    } else {
        expectOneOracleError(boxes, "locked");
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("ORA-00054"))) << boxes[0].text.toStdString();
    }
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
    expectPrinted(imprime(*w), "lock released");
}

namespace {

// Loses the connection before the second detail line: the database is
// pointed elsewhere, which closes the session, and the next statement has no
// file to open.
class LosingWindow : public Window {
public:
    int details = 0;
    QString missing;
    void ppDetailBand1BeforePrint(QObject *Sender) override
    {
        if (++details == 2)
            Global_Library->DBXConnection.setDatabase(missing);
        Window::ppDetailBand1BeforePrint(Sender);
    }
};

}  // namespace

TEST_F(Faults, ConnectionLostDuringPageGenerationStopsTheOutput)
{
    ASSERT_GE(R211HandFixture::sixDestinations().rows.size(), 2u);
    auto w = shownWindow<LosingWindow>();
    w->missing = dir.filePath(QStringLiteral("gone.db"));
    expectOneOracleError(imprime(*w), "connection lost while printing");
    EXPECT_EQ(w->details, 2) << "the run stopped at the failing line";
    EXPECT_FALSE(QFile::exists(w->missing));

    // The same through the engine's PDF file output: nothing at the target.
    library->DBXConnection.setDatabase(copy);
    w->details = 0;
    EXPECT_ANY_THROW(w->ppRelatorio.printToFile(pdf(), report::DeviceType::Pdf));
    EXPECT_FALSE(QFile::exists(pdf()));
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.pdf*")}, QDir::Files).isEmpty());
}

TEST_F(Faults, UnwritablePdfTargetsFailAndKeepWhatWasThere)
{
    auto w = shownWindow();
    ASSERT_GE(w->PrepareReport(), 1);
    const auto doc = w->ppRelatorio.generate();

    // A folder that cannot exist (its parent is a file) and a device that is
    // always full (a node of our own when we may make one, so a fault never
    // touches /dev).
    QFile blocker(dir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString full = dir.filePath(QStringLiteral("cheio"));
    if (mknod(full.toLocal8Bit().constData(), S_IFCHR | 0600, makedev(1, 7)) != 0)
        full = QStringLiteral("/dev/full");
    for (const QString &target : {dir.filePath(QStringLiteral("arquivo/r211.pdf")), full})
        EXPECT_THROW(report::writePdf(*doc, target), report::ReportError) << target.toStdString();
    EXPECT_TRUE(QFileInfo(full).exists() && !QFileInfo(full).isFile()) << "the device is still a device";

    // A full disk on a regular file: a size limit makes the write fail; the
    // earlier output stays as it was and no temporary file is left.
    const QString good = dir.filePath(QStringLiteral("anterior.pdf"));
    report::writePdf(*doc, good);
    const auto before = reliability::FileSnapshot::of(good);
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 2048;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool threw = false;
    try {
        report::writePdf(*doc, good);
    } catch (const report::ReportError &) {
        threw = true;
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(threw) << "a write that fails is reported";
    EXPECT_EQ(reliability::FileSnapshot::of(good), before);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("anterior*")}, QDir::Files),
              QStringList{QStringLiteral("anterior.pdf")});

    // Through the window: the printer's file cannot be opened.
    printer.setOutputFileName(dir.filePath(QStringLiteral("arquivo/r211.pdf")));
    const auto boxes = imprime(*w);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, ui::MessageKind::Error);
}

TEST(NotificationLogFaults, UnwritableFolderAndEscapingPrefixes)
{
    QTemporaryDir dir;
    // The program's folder is a file: the log folder cannot be made; the call
    // writes nothing and raises nothing.
    const QString notAFolder = dir.filePath(QStringLiteral("programa"));
    QFile f(notAFolder);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_NO_THROW(data::appendNotification(notAFolder, QStringLiteral("mensagem"), QString()));
    EXPECT_EQ(QFileInfo(notAFolder).size(), 0);

    // The day's file cannot be opened (a folder stands in its place): raised.
    const QString programDir = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(data::notificationFilePath(programDir, QStringLiteral("Bloqueado_"))));
    EXPECT_THROW(data::appendNotification(programDir, QStringLiteral("x"), QStringLiteral("Bloqueado_")),
                 data::EInOutError);

    // Prefixes that try to leave LogPDV are refused before anything is written.
    for (const char *prefix : {"../fora_", "../../fora_", "/tmp/fora_", "sub/dir_", "..", "sub\\dir_", "C:fora_",
                               "\\\\servidor\\share_", "./../fora_"}) {
        EXPECT_THROW(data::appendNotification(programDir, QStringLiteral("x"), QString::fromUtf8(prefix)),
                     data::EInvalidLogName)
            << prefix;
    }
    const QStringList everything = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    EXPECT_EQ(everything, (QStringList{QStringLiteral("bin"), QStringLiteral("programa")}));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/fora_")));
}
