// The module as the host drives it: hostile parameter blocks, and a second
// DBSyncXE while a non-modal report window is open.
#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"
#include "fixtures/R211HandFixture.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview7.h"
#include "module/ModuleLifecycle.h"
#include "module/ParameterBlock.h"
#include "module/ReportOpening.h"
#include "platform/db/DbError.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/MessageBoxes.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QFile>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using fixtures::r211::R211HandFixture;
using Window = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

QByteArray blockFor(const QString &path, const QString &user, const QString &password, const QString &company)
{
    return QStringLiteral("SERVER NAME=%1\r\nUSER NAME=%2\r\nPASSWORD=%3\r\nDEFAULT COMPANY=%4\r\n")
        .arg(path, user, password, company)
        .toLocal8Bit();
}

}  // namespace

// Blocks no host should send, read the documented way: huge, binary, without
// line ends, thousands of lines, repeated keys.
TEST(HostileParameterBlock, ReadsWithoutFailingAndTheFirstKeyWins)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *key;
        QString expected;
    };
    QByteArray thousands;
    for (int i = 0; i < 5000; ++i)
        thousands += "CHAVE" + QByteArray::number(i) + "=v\r\n";
    thousands += "PASSWORD=fim";
    QByteArray repeated;
    for (int i = 0; i < 1000; ++i)
        repeated += "password=p" + QByteArray::number(i) + "\n";
    QByteArray binary;
    for (int i = 1; i < 256; ++i)
        binary += char(i);
    const std::vector<Case> cases = {
        {"huge value", "SERVER NAME=" + QByteArray(8 << 20, 'x'), "SERVER NAME", QString(8 << 20, u'x')},
        {"no line ends", QByteArray(1 << 20, 'a') + "=b", "PASSWORD", QString()},
        {"no line ends, one key", "PASSWORD=a=b=c", "password", QStringLiteral("a=b=c")},
        {"thousands of lines", thousands, "PASSWORD", QStringLiteral("fim")},
        {"repeated keys", repeated, "PASSWORD", QStringLiteral("p0")},
        {"binary", binary, "PASSWORD", QString()},
        {"only line ends", QByteArray(100000, '\n'), "SERVER NAME", QString()},
        {"key with a blank before =", "SERVER NAME =x\nUSER NAME=u", "SERVER NAME", QString()},
    };
    for (const Case &c : cases) {
        const auto block = module::ParameterBlock::fromHostBytes(c.bytes.constData());
        EXPECT_EQ(block.value(QString::fromLatin1(c.key)), c.expected) << c.name;
    }
}

namespace {

class ModuleFaults : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plant = new R211HandFixture; }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }
    void SetUp() override
    {
        qputenv(plantsession::kRolePasswordVariable, plant->rolePassword().toUtf8());
        module::load();
    }
    void TearDown() override
    {
        module::libExit();
        module::unload();
        qunsetenv(plantsession::kRolePasswordVariable);
    }
    inline static R211HandFixture *plant = nullptr;
};

}  // namespace

TEST_F(ModuleFaults, HostileBlocksFailTheConnectionCleanly)
{
    QByteArray binary;
    for (int i = 1; i < 256; ++i)
        binary += char(i);
    for (const QByteArray &bytes : {QByteArray(4 << 20, 'S'), binary, QByteArray("SERVER NAME=") + binary,
                                    QByteArray("SERVER NAME=/dev/zero\nUSER NAME=x\nPASSWORD=y"),
                                    QByteArray("SERVER NAME=/\nUSER NAME=x\nPASSWORD=y"),
                                    QByteArray("SERVER NAME=file:x?mode=rwc\nUSER NAME=x\nPASSWORD=y")}) {
        EXPECT_THROW(module::dbSyncXE(bytes.constData()), std::exception) << bytes.left(40).toStdString();
        EXPECT_FALSE(Global_Library->DBXConnection.isOpen());
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("file:x")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x")));
    // Repeated keys: the first wins, so the later wrong password is never used.
    const QByteArray first = blockFor(plant->path(), plant->user(), plant->password(), QStringLiteral("10"))
                             + "PASSWORD=errada\r\nSERVER NAME=/nao/existe\r\n";
    EXPECT_NO_THROW(module::dbSyncXE(first.constData()));
    EXPECT_TRUE(Global_Library->DBXConnection.isOpen());
}

// A second DBSyncXE while a non-modal window is on screen: the window's next
// run uses the new session; a failed one leaves the window usable, showing
// the error on its next command.
TEST_F(ModuleFaults, SecondConnectionSetUpWhileANonModalWindowIsOpen)
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("outra.db"));
    ASSERT_TRUE(QFile::copy(plant->path(), other));
    const auto &run = R211HandFixture::sixDestinations();
    module::dbSyncXE(blockFor(plant->path(), plant->user(), plant->password(), QStringLiteral("10")).constData());
    module::openReport(false);
    QPointer<Window> w = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->DBLookupComboBoxLinha->setKeyValue(double(run.line));
    w->cxDateEditDataAbate->setDate(run.date);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    w->ppRelatorio.setPrinter(&printer);
    w->ppRelatorio.setShowPrintDialog(false);

    const auto imprime = [&](const QString &pdf) {
        printer.setOutputFileName(pdf);
        ui::MessageCapture boxes;
        QTest::mouseClick(w->B_Imprime, Qt::LeftButton);
        EXPECT_FALSE(w->commandRunning());
        EXPECT_TRUE(w->isVisible());
        return boxes.messages();
    };
    EXPECT_TRUE(imprime(dir.filePath(QStringLiteral("1.pdf"))).empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("1.pdf"))));

    // Another file, same plant: the window's prepared statements follow.
    module::dbSyncXE(blockFor(other, plant->user(), plant->password(), QStringLiteral("10")).constData());
    EXPECT_TRUE(imprime(dir.filePath(QStringLiteral("2.pdf"))).empty());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("2.pdf"))));

    // A refused login: DBSyncXE raises, the window stays, its next command
    // shows the connection error and writes nothing.
    EXPECT_THROW(module::dbSyncXE(blockFor(other, plant->user(), QStringLiteral("errada"), QStringLiteral("10")).constData()),
                 std::exception);
    const auto boxes = imprime(dir.filePath(QStringLiteral("3.pdf")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("ORA-"))) << boxes[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("3.pdf"))));
    w->ppRelatorio.setPrinter(nullptr);
}

// Guards against a report window reading the connection that LibExit freed
// (a host tearing the module down with windows still open): an idle window
// is destroyed; one inside its own command (its preview up) stays. Printing
// from that preview lays the pages out again, which needs the server (the
// destination counts, the logo): it is refused with the error box and
// writes nothing, never a page of zeros. The window's next command is
// refused the same way.
TEST_F(ModuleFaults, LibExitWithReportWindowsOpen)
{
    const auto &run = R211HandFixture::sixDestinations();
    module::dbSyncXE(blockFor(plant->path(), plant->user(), plant->password(), QStringLiteral("10")).constData());
    module::openReport(false);
    const QPointer<Window> idle = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    module::openReport(false);
    const QPointer<Window> busy = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    ASSERT_TRUE(idle && busy && idle != busy);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(busy));
    busy->DBLookupComboBoxLinha->setKeyValue(double(run.line));
    busy->cxDateEditDataAbate->setDate(run.date);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    busy->ppRelatorio.setPrinter(&printer);
    busy->ppRelatorio.setShowPrintDialog(false);

    ui::MessageCapture boxes;
    std::vector<ui::MessageCapture::Message> printRefusals;
    bool tornDownInPreview = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TCF_Preview7 *preview = CF_Preview7.data();
        if (!preview || !preview->executed())
            return;
        poll.stop();
        module::libExit();
        tornDownInPreview = true;
        EXPECT_TRUE(idle.isNull());
        EXPECT_FALSE(busy.isNull());
        QTest::mouseClick(preview->B_Imprime, Qt::LeftButton);
        printRefusals = boxes.messages();
        preview->close();
    });
    poll.start();
    QTest::mouseClick(busy->B_Visualiza, Qt::LeftButton);
    EXPECT_TRUE(tornDownInPreview);
    ASSERT_FALSE(busy.isNull());
    EXPECT_FALSE(busy->commandRunning());
    ASSERT_EQ(printRefusals.size(), 1u) << "printing from the preview says why it printed nothing";
    EXPECT_EQ(printRefusals[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(printRefusals[0].text.startsWith(QStringLiteral("ORA-03114"))) << printRefusals[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << "no page of zeros was printed";

    QTest::mouseClick(busy->B_Visualiza, Qt::LeftButton);
    ASSERT_EQ(boxes.messages().size(), 2u);
    EXPECT_EQ(boxes.messages()[1].kind, ui::MessageKind::Error);
    EXPECT_TRUE(boxes.messages()[1].text.startsWith(QStringLiteral("ORA-03114"))) << boxes.messages()[1].text.toStdString();
    EXPECT_TRUE(CF_Preview7.isNull()) << "no preview was opened";

    // Closed, it is released.
    busy->ppRelatorio.setPrinter(nullptr);
    QTest::mouseClick(busy->B_Sair, Qt::LeftButton);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(busy.isNull());
}
