#pragma once
// r211-export run as a separate process, as a scheduled job runs it.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace exporttest {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// `inChild` runs in the child before the program starts (limits, signals).
inline Outcome runExporter(const QStringList &args, const QProcessEnvironment &env,
                           const std::function<void()> &inChild = {})
{
    QProcess p;
    if (inChild)
        p.setChildProcessModifier(inChild);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(R211_EXPORT_PATH), args);
    EXPECT_TRUE(p.waitForFinished(180000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace exporttest
