// r211-export: report R211 for a production line and a slaughter date,
// written as PDF, PNG pages and/or CSV, without a window. Exit status 0 on
// success, 2 for a bad request, 3 for a database failure, 4 for an output
// failure.
#include "ExportOptions.h"
#include "ReportExport.h"
#include "platform/db/DbError.h"
#include "platform/report/OutputTarget.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <csignal>
#include <cstdio>

namespace {

QString firstLineOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw r211export::ExportError(QStringLiteral("cannot read %1").arg(path).toStdString());
    return QString::fromUtf8(f.readLine()).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

void say(FILE *to, const QString &text)
{
    std::fputs(qPrintable(text + QLatin1Char('\n')), to);
}

}  // namespace

int main(int argc, char **argv)
{
    // No window is shown: run on the offscreen platform unless one is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A reader that goes away is a failed write (status 4), not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    QApplication app(argc, argv);

    QString error;
    const auto options = r211export::parseOptions(app.arguments().mid(1), error);
    if (!options) {
        say(stderr, QStringLiteral("r211-export: ") + error);
        say(stderr, r211export::usage());
        return 2;
    }
    QLocale::setDefault(QLocale(options->locale));

    try {
        QString password = qEnvironmentVariable("R211_PASSWORD");
        if (!options->passwordFile.isEmpty())
            password = firstLineOf(options->passwordFile);
        if (!options->rolePasswordFile.isEmpty())
            qputenv("R211_ROLE_PASSWORD", firstLineOf(options->rolePasswordFile).toUtf8());

        const auto result = r211export::runExport(*options, password);
        // When an output went to the standard output, it carries nothing else.
        FILE *summary = report::isStandardOutput(options->pdf) || report::isStandardOutput(options->csv) ? stderr : stdout;
        say(summary, QStringLiteral("R211: %1 rows, %2 destinations, %3 pages")
                        .arg(result.rows)
                        .arg(result.destinations)
                        .arg(result.pages));
        for (const QString &path : result.written)
            say(summary, path);
        return 0;
    } catch (const db::DbError &e) {
        say(stderr, QStringLiteral("r211-export: ") + e.message());
        return 3;
    } catch (const report::OutputError &e) {
        say(stderr, QStringLiteral("r211-export: ") + QString::fromUtf8(e.what()));
        return 4;
    } catch (const r211export::ExportError &e) {
        say(stderr, QStringLiteral("r211-export: ") + QString::fromUtf8(e.what()));
        return 2;
    } catch (const std::exception &e) {
        say(stderr, QStringLiteral("r211-export: ") + QString::fromUtf8(e.what()));
        return 4;
    }
}
