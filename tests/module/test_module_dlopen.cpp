// libr211.so as the plant's host uses it: dlopen, the four exports by name,
// failures arriving as C++ exceptions, LibExit, dlclose, and a second cycle.
#include "fixtures/ModalHelpers.h"
#include "fixtures/TinyPlant.h"
#include "module/r211_exports.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QToolButton>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdexcept>

using testplant::TinyPlant;

namespace {

struct Module {
    void *handle = nullptr;
    R211_DBSyncXE DBSyncXE = nullptr;
    R211_SetEmpresa SetEmpresa = nullptr;
    R211_Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara Ex_F_R211 = nullptr;
    R211_LibExit LibExit = nullptr;

    void load()
    {
        handle = dlopen(R211_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        DBSyncXE = reinterpret_cast<R211_DBSyncXE>(dlsym(handle, "DBSyncXE"));
        SetEmpresa = reinterpret_cast<R211_SetEmpresa>(dlsym(handle, "SetEmpresa"));
        Ex_F_R211 = reinterpret_cast<R211_Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara>(
            dlsym(handle, "Ex_F_RMapeamentoRebaixamentoPHMaturacaoCamara"));
        LibExit = reinterpret_cast<R211_LibExit>(dlsym(handle, "LibExit"));
        ASSERT_TRUE(DBSyncXE && SetEmpresa && Ex_F_R211 && LibExit);
    }
    void unload()
    {
        ASSERT_EQ(dlclose(handle), 0) << dlerror();
        handle = nullptr;
        // Really gone: a later dlopen loads it afresh and runs its load again.
        EXPECT_EQ(dlopen(R211_MODULE_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr);
    }
};

// Runs an export and returns the message of the exception it raised ("" if none).
template <typename F>
std::string raised(F &&call)
{
    try {
        call();
    } catch (const std::exception &e) {
        return e.what()[0] ? e.what() : "(empty message)";
    }
    return {};
}

// The module's report windows alive in the process, found as a host could.
std::vector<QWidget *> reportWindows()
{
    std::vector<QWidget *> found;
    for (QWidget *w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("F_RMapeamentoRebaixamentoPHMaturacaoCamara"))
            found.push_back(w);
    return found;
}

// Lets queued work and deferred deletions run, as the host's loop would.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ModuleDlopen : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("R211_ROLE_PASSWORD", plant.rolePassword().toUtf8());
        plant.addCompany(1);
    }
    void TearDown() override { qunsetenv("R211_ROLE_PASSWORD"); }

    TinyPlant plant;
    QObject guard;
    testmodal::ModalWatchdog watchdog;  // a box or window left open fails the test, never hangs it
};

}  // namespace

TEST_F(ModuleDlopen, OnlyTheFourFunctionsAreExported)
{
    Module m;
    m.load();
    EXPECT_EQ(dlsym(m.handle, "_ZN6module4loadEv"), nullptr);  // module::load()
    EXPECT_EQ(dlsym(m.handle, "Global_Library"), nullptr);
    EXPECT_EQ(dlsym(m.handle, "_Z16DataHoraServidorRN2db10ConnectionE"), nullptr);
    m.LibExit();
    m.unload();
}

TEST_F(ModuleDlopen, HostDrivesAFullCycleTwice)
{
    for (int cycle = 0; cycle < 2; ++cycle) {
        Module m;
        m.load();
        const QByteArray block = plant.parameterBlock("1");
        EXPECT_EQ(raised([&] { m.DBSyncXE(0, 0, block.constData()); }), "") << cycle;
        EXPECT_EQ(raised([&] { m.SetEmpresa(2); }), "");
        EXPECT_EQ(raised([&] { m.Ex_F_R211(0, 0); }), "");  // non-modal, stays open
        // Modal behind the clock check: the server is a day ahead, so the warning.
        plant.setClockOffsetSeconds(86400);
        EXPECT_EQ(raised([&] { m.DBSyncXE(0, 0, block.constData()); }), "");
        QString warning;
        testmodal::whenModalAppears(&guard, [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal))
                warning = box->text();
            modal->close();
        });
        // Only the low byte carries the flag.
        EXPECT_EQ(raised([&] { m.Ex_F_R211(0, 0x7F01); }), "");
        EXPECT_EQ(warning, QString::fromUtf8("Data/hora do servidor é muito diferente do computador local."));
        plant.setClockOffsetSeconds(0);
        EXPECT_EQ(raised([&] { m.LibExit(); }), "");
        m.unload();
    }
}

TEST_F(ModuleDlopen, FlagWithAnEmptyLowByteOpensWithoutWaiting)
{
    Module m;
    m.load();
    plant.setClockOffsetSeconds(86400);
    const QByteArray block = plant.parameterBlock("1");
    m.DBSyncXE(0, 0, block.constData());
    bool modalSeen = false;
    testmodal::whenModalAppears(&guard, [&](QWidget *modal) {
        modalSeen = true;
        modal->close();
    });
    EXPECT_EQ(raised([&] { m.Ex_F_R211(0, 0x100); }), "");
    QCoreApplication::processEvents();
    EXPECT_FALSE(modalSeen);
    m.LibExit();
    m.unload();
}

TEST_F(ModuleDlopen, RefusalsReachTheHostAsExceptions)
{
    Module m;
    m.load();
    EXPECT_NE(raised([&] { m.SetEmpresa(1); }), "");           // before DBSyncXE
    EXPECT_NE(raised([&] { m.Ex_F_R211(0, 1); }), "");         // clock unreadable
    EXPECT_NE(raised([&] { m.DBSyncXE(0, 0, nullptr); }), "");  // no login
    const QByteArray unreachable = "SERVER NAME=" + plant.path().toLocal8Bit() + ".sumiu";
    EXPECT_NE(raised([&] { m.DBSyncXE(0, 0, unreachable.constData()); }), "");

    qputenv("R211_ROLE_PASSWORD", "SenhaErrada1");
    const QByteArray block = plant.parameterBlock("1");
    const std::string roleError = raised([&] { m.DBSyncXE(0, 0, block.constData()); });
    EXPECT_NE(roleError.find("ORA-01979"), std::string::npos) << roleError;
    EXPECT_EQ(roleError.find("SenhaErrada1"), std::string::npos);

    qputenv("R211_ROLE_PASSWORD", plant.rolePassword().toUtf8());
    EXPECT_EQ(raised([&] { m.DBSyncXE(0, 0, block.constData()); }), "");
    m.LibExit();
    EXPECT_NE(raised([&] { m.SetEmpresa(1); }), "");  // torn down
    m.unload();
}

// Guards against each closed non-modal window living on, hidden, until the
// module is unloaded (memory that grows with every opening).
TEST_F(ModuleDlopen, ClosedNonModalWindowsAreReleased)
{
    Module m;
    m.load();
    const QByteArray block = plant.parameterBlock("1");
    ASSERT_EQ(raised([&] { m.DBSyncXE(0, 0, block.constData()); }), "");
    for (int i = 0; i < 50; ++i) {
        ASSERT_EQ(raised([&] { m.Ex_F_R211(0, 0); }), "") << i;
        const auto open = reportWindows();
        ASSERT_EQ(open.size(), 1u) << i;
        ASSERT_TRUE(open[0]->isVisible());
        auto *sair = open[0]->findChild<QToolButton *>(QStringLiteral("B_Sair"));
        ASSERT_NE(sair, nullptr);
        QTest::mouseClick(sair, Qt::LeftButton);
        settle();
    }
    EXPECT_TRUE(reportWindows().empty());

    // Left open at LibExit: released there; the host goes on and can load the
    // module again.
    ASSERT_EQ(raised([&] { m.Ex_F_R211(0, 0); }), "");
    ASSERT_EQ(raised([&] { m.Ex_F_R211(0, 0); }), "");
    ASSERT_EQ(reportWindows().size(), 2u);
    EXPECT_EQ(raised([&] { m.LibExit(); }), "");
    EXPECT_TRUE(reportWindows().empty());
    settle();
    m.unload();
    m.load();
    ASSERT_EQ(raised([&] { m.DBSyncXE(0, 0, block.constData()); }), "");
    ASSERT_EQ(raised([&] { m.Ex_F_R211(0, 0); }), "");
    EXPECT_EQ(reportWindows().size(), 1u);
    m.LibExit();
    m.unload();
}
