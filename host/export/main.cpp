// r211-export: report R211 for a production line (or every line of a
// company) and a slaughter date, written as PDF, PNG pages, CSV and/or XLSX,
// without a window. Exit statuses: ReportExport.h (ExitStatus).
#include "DailyFolder.h"
#include "ExportOptions.h"
#include "ReportExport.h"
#include "RunStatus.h"
#include "TrendExport.h"
#include "host/ProgramMessages.h"
#include "platform/db/BuiltInDrivers.h"
#include "platform/report/OutputTarget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <csignal>
#include <cstdio>
#include <optional>
#include <sys/resource.h>

namespace {

QString firstLineOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw r211export::RequestError(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

void say(FILE *to, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), to);
}

bool writesToStandardOutput(const r211export::Options &o)
{
    for (const QString *path : {&o.pdf, &o.csv, &o.xlsx, &o.svg, &o.html})
        if (report::isStandardOutput(*path))
            return true;
    return false;
}

}  // namespace

int main(int argc, char **argv)
{
    host::dropMissingRuntimeFolderNotice();
    // No window is shown: run on the offscreen platform unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reader that goes away is a failed write (status 4), not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    // A run's files stay open, complete, until they are put in place together
    // (ReportExport.cpp): many lines and days need more than the usual 1,024.
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    QApplication app(argc, argv);
    db::registerBuiltInDrivers();

    using r211export::CommandLine;
    const CommandLine command = r211export::parseCommandLine(app.arguments());
    switch (command.action) {
    case CommandLine::Action::Help:
    case CommandLine::Action::Version:
        std::fputs(qPrintable(command.text), stdout);
        return r211export::Written;
    case CommandLine::Action::Error:
        say(stderr, QStringLiteral("r211-export: ") + command.text);
        std::fputs(qPrintable(r211export::usage()), stderr);
        return r211export::BadRequest;
    case CommandLine::Action::Run:
        break;
    }
    const r211export::Options &options = command.options;
    QLocale::setDefault(QLocale(options.locale));
    // The run's summary never mixes with a file written to standard output.
    FILE *summary = writesToStandardOutput(options) ? stderr : stdout;

    std::optional<r211export::RunStatus> status;
    try {
        if (!options.statusFile.isEmpty())
            status.emplace(QDir::isAbsolutePath(options.statusFile) || options.outputDir.isEmpty()
                               ? options.statusFile
                               : QDir(options.outputDir).filePath(options.statusFile),
                           options.trend ? QStringLiteral("trend") : QStringLiteral("report"));
        if (options.resetModes)
            r211export::resetFileModes(options.outputDir);
        QString password = qEnvironmentVariable("R211_PASSWORD");
        if (!options.passwordFile.isEmpty())
            password = firstLineOf(options.passwordFile);
        // No password is a request to fix, not a login the server refuses.
        if (password.isEmpty())
            throw r211export::RequestError(
                options.passwordFile.isEmpty()
                    ? std::string("no password given: set R211_PASSWORD or use --password-file")
                    : QStringLiteral("no password in %1").arg(options.passwordFile).toStdString());
        // A value for the session's set-up, never this process's environment.
        QString rolePassword;
        if (!options.rolePasswordFile.isEmpty()) {
            rolePassword = firstLineOf(options.rolePasswordFile);
            if (rolePassword.isEmpty())
                throw r211export::RequestError(
                    QStringLiteral("no role password in %1").arg(options.rolePasswordFile).toStdString());
        }

        if (options.trend) {
            const auto trend = r211export::runTrendExport(options, password, rolePassword);
            if (status)
                status->finish(r211export::Written);
            say(summary, QStringLiteral("R211 trend: %1 days, %2 with slaughter, %3 periods, %4 out of control or "
                                        "above target, %5 pages")
                             .arg(trend.days)
                             .arg(trend.slaughterDays)
                             .arg(trend.periods)
                             .arg(trend.alerts)
                             .arg(trend.pages));
            for (const QString &path : trend.written)
                say(summary, path);
            return r211export::Written;
        }
        const auto result = r211export::runExport(options, password, rolePassword);
        if (status)
            status->finish(r211export::Written);
        say(summary, QStringLiteral("R211: %1 lines, %2 rows, %3 pages")
                         .arg(result.lines)
                         .arg(result.rows)
                         .arg(result.pages));
        for (const QString &path : result.written)
            say(summary, path);
        return r211export::Written;
    } catch (...) {
        QString message;
        const r211export::ExitStatus exitStatus = r211export::exitStatusOf(std::current_exception(), message);
        say(stderr, QStringLiteral("r211-export: ") + message);
        if (status) {
            try {
                status->finish(exitStatus, message);
            } catch (const std::exception &e) {
                say(stderr, QStringLiteral("r211-export: ") + QString::fromUtf8(e.what()));
            }
        }
        return exitStatus;
    }
}
