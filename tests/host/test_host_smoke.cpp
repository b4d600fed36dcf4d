// r211-host --smoke against a real plant database: connects, opens the report
// without waiting, tears the module down and exits cleanly; refusals end it
// with a message and a failure code, and no password reaches its output.
#include "TinyPlant.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct HostRun {
    int exitCode = -1;
    QString output;
};

HostRun runHost(const testplant::TinyPlant &plant, const QString &rolePassword, const QStringList &extra = {})
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // As on a machine without a desktop session.
    env.remove("XDG_RUNTIME_DIR");
    env.insert("R211_PASSWORD", plant.password());
    env.insert("R211_ROLE_PASSWORD", rolePassword);
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(R211_HOST_PATH, QStringList{"--smoke", "--module", R211_MODULE_PATH, "--server",
                                           plant.path(), "--user", plant.user(), "--company", "1"} +
                                   extra);
    EXPECT_TRUE(host.waitForFinished(120000));
    return {host.exitCode(), QString::fromLocal8Bit(host.readAll())};
}

}  // namespace

TEST(HostSmoke, ConnectsOpensAndTearsDown)
{
    testplant::TinyPlant plant;
    plant.addCompany(1);
    const HostRun run = runHost(plant, plant.rolePassword());
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Nothing but its own message (no notice about a missing XDG_RUNTIME_DIR).
    EXPECT_EQ(run.output.toStdString(), "r211-host: smoke run ok\n");
}

TEST(HostSmoke, RefusedSessionEndsWithTheModulesErrorAndNoSecret)
{
    testplant::TinyPlant plant;
    const HostRun run = runHost(plant, "PapelErrado9");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.output.contains("ORA-01979")) << run.output.toStdString();
    EXPECT_FALSE(run.output.contains("PapelErrado9"));
    EXPECT_FALSE(run.output.contains(plant.password()));
}

// Guards against the help aborting (status 134) on a machine without a display:
// the window system is never reached for it.
TEST(HostSmoke, HelpWithoutADisplay)
{
    for (const char *help : {"--help", "-h"}) {
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        host.setProcessEnvironment(env);
        host.start(R211_HOST_PATH, QStringList{help});
        ASSERT_TRUE(host.waitForFinished(60000));
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << help;
        EXPECT_EQ(host.exitCode(), 0) << help;
        const QString out = QString::fromLocal8Bit(host.readAllStandardOutput());
        EXPECT_TRUE(out.startsWith("Usage: r211-host")) << out.toStdString();
        EXPECT_TRUE(out.contains("--server")) << out.toStdString();
    }
}
