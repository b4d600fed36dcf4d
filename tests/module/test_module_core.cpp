// The module core in process: load and unload, DBSyncXE and SetEmpresa on a
// real plant database, and the report opening (non-modal, modal, clock warning).
#include "fixtures/ModalHelpers.h"
#include "TinyPlant.h"
#include "data/FormatSettings.h"
#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"
#include "integration/UMapeamentoDadosParaJSON.h"
#include "module/ModuleOwnership.h"
#include "module/ModuleLifecycle.h"
#include "module/ReportOpening.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"
#include "search/C_PesquisaGlobal7.h"
#include "search/C_PesquisaGlobal7Report.h"

#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>

using testplant::TinyPlant;
using Window = TF_RMapeamentoRebaixamentoPHMaturacaoCamara;

namespace {

double currentCompany()
{
    db::Query q(&Global_Library->DBXConnection);
    q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA \"E\" FROM DUAL"));
    q.open();
    return q.fieldByName("E").asFloat();
}

// TearDown runs before the members are destroyed, so the module is unloaded while the plant
// database still exists. Each test starts with a loaded module that has no session yet; sync()
// opens one.
class ModuleCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be set before the first sync(). The variable is read again at each new session,
        // which the NLS test uses to make the role step fail.
        qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
        plant.addCompany(1);
        module::load();
    }
    void TearDown() override
    {
        // Runs even when the test has already called libExit() itself, so a second call must do no
        // harm. A test that also calls unload() has to load() again before it ends.
        module::libExit();
        module::unload();
        qunsetenv(plantsession::kRolePasswordVariable);
    }
    void sync(const QString &company) { module::dbSyncXE(plant.parameterBlock(company).constData()); }

    TinyPlant plant;
    QObject guard;
    testmodal::ModalWatchdog watchdog;  // a box or window left open fails the test, never hangs it
};

}  // namespace

TEST_F(ModuleCore, LoadCreatesTheSingletonsWithoutConnecting)
{
    EXPECT_TRUE(integration::fieldMapsBuilt());
    ASSERT_NE(Global_Library, nullptr);
    EXPECT_FALSE(Global_Library->DBXConnection.isOpen());
    EXPECT_EQ(data::shortDatePattern(), "dd/mm/yyyy");
    EXPECT_FALSE(module::ModuleOwnership::ownsApplication());  // the test's QApplication
    ASSERT_FALSE(module::F_PesquisaGlobal7.isNull());
    ASSERT_FALSE(module::F_PesquisaGlobal7Report.isNull());
    EXPECT_FALSE(module::F_PesquisaGlobal7->isVisible());
    EXPECT_FALSE(module::F_PesquisaGlobal7Report->isVisible());
    // Both search windows point at the same connection object as the library, so a reconnect by
    // DBSyncXE reaches them without handing them a new one.
    EXPECT_EQ(module::F_PesquisaGlobal7->connection(), &Global_Library->DBXConnection);
    EXPECT_EQ(module::F_PesquisaGlobal7Report->connection(), &Global_Library->DBXConnection);
}

TEST_F(ModuleCore, DBSyncXEPreparesTheSessionAndAChangedBlockReconnects)
{
    sync("1");
    ASSERT_TRUE(Global_Library->DBXConnection.isOpen());
    EXPECT_EQ(currentCompany(), 1.0);
    // Moves the session away from the company in the block. The values then run 1, 42, 1, and only
    // the second sync can have brought the 1 back.
    module::setEmpresa(42);
    EXPECT_EQ(currentCompany(), 42.0);
    sync("1");  // a non-empty DEFAULT COMPANY always reconnects
    EXPECT_EQ(currentCompany(), 1.0);
}

TEST_F(ModuleCore, UnchangedBlockWithoutCompanyKeepsTheSession)
{
    sync("");
    EXPECT_EQ(currentCompany(), 0.0);
    module::setEmpresa(5);
    // The block is the same as before and names no company. A reconnect would bring the value back
    // to 0.0, so the 5.0 read below shows that the session was kept.
    sync("");
    EXPECT_EQ(currentCompany(), 5.0);
}

// Guards against a session set-up that leaves out the NLS step or runs it
// before the role: the settings show after DBSyncXE, and not at all when the
// role's password is wrong.
TEST_F(ModuleCore, NlsSettingsFollowTheRoleOnEveryNewSession)
{
    // Makes the session's NLS_DATE_FORMAT readable through a plain SELECT, as the lambda below
    // needs.
    plant.admin().defineRoutine(QStringLiteral("ZARKO.NLS_DATE_FORMAT"), db::sqlite::RoutineKind::GetSessionVariable,
                                QStringLiteral("NLS_DATE_FORMAT"));
    // Returns the raw value and not a string, so that a setting never made (null) can be told from
    // one that holds text.
    const auto dateFormat = [] {
        db::Query q(&Global_Library->DBXConnection);
        q.setSql(QStringLiteral("SELECT ZARKO.NLS_DATE_FORMAT \"F\" FROM DUAL"));
        q.open();
        return q.fieldByName("F").value();
    };
    sync("1");
    EXPECT_EQ(dateFormat().toString(), QStringLiteral("DD/MM/YYYY"));

    qputenv(plantsession::kRolePasswordVariable, "OutraSenha9");
    EXPECT_THROW(sync("1"), db::DbError);  // a new session, refused at the role
    // The connection stays open after the role is refused, so the new session can still be
    // queried. The old session held DD/MM/YYYY; a null now proves both that this is another
    // session and that the NLS step did not run in it.
    ASSERT_TRUE(Global_Library->DBXConnection.isOpen());
    EXPECT_TRUE(dateFormat().isNull()) << dateFormat().toString().toStdString();
}

TEST_F(ModuleCore, RefusalsReachTheCaller)
{
    EXPECT_THROW(module::setEmpresa(1), db::DbError);  // before any DBSyncXE
    EXPECT_THROW(module::dbSyncXE(nullptr), db::DbError);
    EXPECT_FALSE(Global_Library->DBXConnection.isOpen());
    // The suffix gives a path with no database behind it. Opening it must raise the error and not
    // quietly succeed on a new, empty file.
    const QByteArray unreachable = "SERVER NAME=" + plant.path().toLocal8Bit() + ".nao-existe\r\n"
                                   "USER NAME=OPERADOR\r\nPASSWORD=Senha1234";
    EXPECT_THROW(module::dbSyncXE(unreachable.constData()), db::DbError);
}

TEST_F(ModuleCore, AfterLibExitEveryExportFails)
{
    // The error type changes here: std::logic_error tells that the module is torn down, while
    // DbError in the test above stands for a refusal by the database layer.
    module::libExit();
    EXPECT_EQ(Global_Library, nullptr);
    EXPECT_THROW(module::dbSyncXE(plant.parameterBlock("1").constData()), std::logic_error);
    EXPECT_THROW(module::setEmpresa(1), std::logic_error);
    EXPECT_THROW(module::openReport(false), std::logic_error);
}

TEST_F(ModuleCore, FailedClockReadLeavesTheNewWindowHiddenUntilUnload)
{
    // The window is created before the clock is read, so the exception leaves it behind, hidden,
    // with the module's pointer still set to it.
    EXPECT_THROW(module::openReport(true), db::DbError);  // no DBSyncXE yet
    QPointer<Window> window = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->isVisible());
    module::libExit();
    module::unload();
    EXPECT_TRUE(window.isNull());
    module::load();  // TearDown expects a loaded module
}

TEST_F(ModuleCore, NonModalWindowsStayAliveHiddenWhenClosedAndGoAtUnload)
{
    plant.setClockOffsetSeconds(3 * 86400);  // never compared without the flag
    sync("1");
    module::openReport(false);
    // The module's pointer follows only the latest window, so the first must be remembered here
    // before the second opening replaces it. QPointer turns null by itself when a window is
    // deleted.
    QPointer<Window> first = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    module::openReport(0);
    QPointer<Window> second = module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.data();
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    first->close();
    // Checked straight after close(), with no events processed in between, so a deletion deferred
    // to the event loop could not show yet.
    EXPECT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    // With this attribute set, closing the last report window could make Qt quit the host's
    // application.
    EXPECT_FALSE(first->testAttribute(Qt::WA_QuitOnClose));
    module::libExit();
    module::unload();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(integration::fieldMapsBuilt());
    EXPECT_EQ(integration::TDeDadosParaJSON::liveCount(), 0);
    module::load();
}

TEST_F(ModuleCore, ModalWindowWithinToleranceIsShownThenDestroyed)
{
    // 10740 seconds, one minute inside the three-hour limit. The margin absorbs the time that
    // passes between reading the two clocks.
    plant.setClockOffsetSeconds(3 * 3600 - 60);
    sync("1");
    for (int round = 0; round < 2; ++round) {  // each modal opening has its own window
        QPointer<QWidget> shown;
        bool wasReportWindow = false;
        // Must be armed before openReport(true), which blocks in the modal window's own event loop
        // until the window closes; the polling timer fires inside that loop. The captured locals
        // are still alive then.
        testmodal::whenModalAppears(&guard, [&](QWidget *modal) {
            shown = modal;
            wasReportWindow = qobject_cast<Window *>(modal) != nullptr;
            modal->close();
        });
        module::openReport(true);
        EXPECT_TRUE(wasReportWindow) << round;
        EXPECT_TRUE(shown.isNull()) << "the modal window must be destroyed before returning";
        EXPECT_TRUE(module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.isNull());
    }
}

TEST_F(ModuleCore, ModalWindowBeyondToleranceShowsTheWarningInstead)
{
    // 10860 seconds either way, one minute past the limit, so both a server ahead and a server
    // behind are covered.
    for (qint64 offset : {3 * 3600 + 60, -(3 * 3600 + 60)}) {
        plant.setClockOffsetSeconds(offset);
        sync("1");
        QString text;
        bool windowSeen = false;
        testmodal::whenModalAppears(&guard, [&](QWidget *modal) {
            windowSeen = qobject_cast<Window *>(modal) != nullptr;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                text = box->text();
                EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
                box->button(QMessageBox::Ok)->click();
            } else {
                // Closes an unexpected report window so that openReport can return; the test then
                // fails on windowSeen instead of waiting for the watchdog.
                modal->close();
            }
        });
        module::openReport(true);
        EXPECT_FALSE(windowSeen) << offset;
        EXPECT_EQ(text, QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
        // The refused opening must leave no report window behind in the module's pointer.
        EXPECT_TRUE(module::F_RMapeamentoRebaixamentoPHMaturacaoCamara.isNull());
    }
}
