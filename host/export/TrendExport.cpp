/*
 * Runs the trend export from options to finished files. It counts the outputs bound for standard
 * output, opens the session, turns the options into a request and reads the figures, then builds
 * one model from which each requested output is written. Paths and folders are settled after the
 * reading, because the name put in for {line} comes from the heading that was read. The outputs
 * gather in a batch that is committed last, after the role has been ended, so an exception on the
 * way skips the commit.
 */
#include "TrendExport.h"

#include "OutputFiles.h"
#include "ProgressLine.h"
#include "ReportExport.h"
#include "RoleEnd.h"
#include "TrendPage.h"
#include "TrendWorkbook.h"
#include "data/ModuleSession.h"
#include "platform/report/OutputTarget.h"
#include "platform/report/ReportError.h"
#include "reports/R211Run.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendChart.h"
#include "reports/R211TrendCsv.h"
#include "reports/R211TrendModel.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace r211export {
namespace {

// The trend's request: the line given, every line of the company, or the
// line the report would take (the company's first, else the list's first).
r211::TrendRequest requestOf(const Options &o, db::Connection &connection)
{
    r211::TrendRequest request;
    request.from = o.from;
    request.to = o.to;
    if (!o.company.isEmpty())
        request.company = plantsession::parseCompanyCode(o.company);
    // No line is set on the request here; only the company and the dates narrow it.
    if (o.allLines)
        return request;
    // A given line is passed on without opening the list of lines, which is needed only to pick a
    // default.
    if (o.line) {
        request.line = o.line;
        return request;
    }
    r211::ProductionLines lines(&connection);
    lines.open();
    if (!o.company.isEmpty()) {
        const QList<double> ofCompany = lines.linesOfCompany(request.company);
        if (ofCompany.isEmpty())
            throw RequestError(QStringLiteral("company %1 has no production line this user may report")
                                   .arg(o.company)
                                   .toStdString());
        request.line = ofCompany.first();
    } else {
        request.line = lines.firstLine();
    }
    return request;
}

}  // namespace

QString trendOutputPath(const QString &pattern, const Options &o, const QString &line)
{
    // For example "{line}-{from}.pdf" with the line "todas" and a range from 2024-03-01 becomes
    // "todas-2024-03-01.pdf".
    QString path = pattern;
    path.replace(QStringLiteral("{from}"), o.from.toString(Qt::ISODate));
    path.replace(QStringLiteral("{to}"), o.to.toString(Qt::ISODate));
    path.replace(QStringLiteral("{line}"), line);
    // "-" means standard output, so it must not be joined to the folder and become a file of that
    // name.
    if (o.outputDir.isEmpty() || path == QLatin1String("-") || QDir::isAbsolutePath(path))
        return path;
    return QDir(o.outputDir).filePath(path);
}

TrendResult runTrendExport(const Options &o, const QString &password, const QString &rolePassword)
{
    int toStandardOutput = 0;
    for (const QString *path : {&o.pdf, &o.csv, &o.svg, &o.xlsx, &o.html, &o.chamberCsv})
        toStandardOutput += report::isStandardOutput(*path) ? 1 : 0;
    if (toStandardOutput > 1)
        throw RequestError("only one output may go to the standard output (-)");

    // On a terminal, a run past a second tells how far it is.
    ProgressLine progress(STDERR_FILENO);
    data::ModuleSession session({o.server, o.user, password, o.company, rolePassword});
    // Declared after the session and so destroyed before it: on an exception its destructor can
    // still use the connection it refers to.
    RoleEnd roleEnd(session.connection());
    r211::TrendOptions trendOptions;
    trendOptions.by = r211::parsePeriodKind(o.by);
    trendOptions.targetPh = o.targetPh;
    trendOptions.targetMaturation = o.targetMaturation;
    // The look-back needs a period kind before the model exists. When --by yields none, the range
    // decides it; trendOptions.by itself stays unset for the model.
    const r211::TrendPeriodKind kind = trendOptions.by ? *trendOptions.by : r211::periodKindForRange(o.from, o.to);
    r211::TrendData data;
    try {
        r211::TrendRequest request = requestOf(o, session.connection());
        request.lookBackDays = r211::lookBackDays(kind, o.from);
        data = r211::readTrend(&session.connection(), request, [&](int done, int total) {
            progress.show(QStringLiteral("r211-export: reading the figures from %1 to %2 (%3 of %4)")
                              .arg(o.from.toString(Qt::ISODate), o.to.toString(Qt::ISODate))
                              .arg(done)
                              .arg(total));
        });
    } catch (const r211::TrendRequestError &e) {
        // Only the trend's own refusal is turned into a RequestError, which carries the exit
        // status for bad requests. Database errors pass through unchanged, as do those requestOf()
        // throws.
        throw RequestError(e.text().toStdString());
    }

    // For a single line the heading must hold at least that line, as first() needs a non-empty
    // list.
    const QString line =
        data.heading.allLines ? QStringLiteral("todas") : QString::number(data.heading.lines.first().id, 'f', 0);
    const auto path = [&](const QString &pattern) {
        return pattern.isEmpty() ? QString() : trendOutputPath(pattern, o, line);
    };
    // An option left empty gives an empty path, which the steps below take as "not asked for".
    const QString pdf = path(o.pdf), pngDir = path(o.pngDir), svg = path(o.svg), csv = path(o.csv);
    const QString xlsx = path(o.xlsx), html = path(o.html), chamberCsv = path(o.chamberCsv);
    // Every folder is checked before the first file is written.
    for (const QString *file : {&pdf, &svg, &csv, &xlsx, &html, &chamberCsv})
        if (!file->isEmpty())
            requireFolderOf(*file);
    if (!pngDir.isEmpty())
        requireFolder(pngDir);

    // As the report's: every file waits beside its target until the role is ended.
    report::OutputBatch outputs;
    TrendResult result;
    result.days = int(data.days.size());
    for (const r211::TrendDay &day : data.days)
        result.slaughterDays += day.slaughter ? 1 : 0;
    // Taken once and handed to the writers that print it, so the files of one run carry the same
    // issue time.
    const QDateTime issued = QDateTime::currentDateTime();
    const r211::TrendModel model(data, trendOptions);
    result.periods = model.periodCount();
    result.alerts = int(model.alerts().size());
    // The document is laid out here just to count its pages; with neither PDF nor PNG asked for,
    // the count stays 0.
    if (!pdf.isEmpty() || !pngDir.isEmpty())
        result.pages = r211::trendDocument(model, issued).pageCount();
    // A file on standard output may be this very terminal: the line goes first.
    const auto writing = [&](const QString &path) {
        if (report::isStandardOutput(path))
            progress.clear();
        else
            progress.show(QStringLiteral("r211-export: writing ") + path);
    };
    if (!pdf.isEmpty()) {
        writing(pdf);
        writeOutput([&] { r211::writeTrendPdf(model, pdf, issued); });
        result.written << pdf;
    }
    if (!pngDir.isEmpty()) {
        writing(pngDir);
        // One call may write several files, so the list takes what the writer returns instead of
        // the folder's name.
        writeOutput([&] { result.written << r211::writeTrendPngPages(model, pngDir, issued); });
    }
    if (!svg.isEmpty()) {
        writing(svg);
        writeOutput([&] { r211::writeTrendSvg(model, svg, issued); });
        result.written << svg;
    }
    if (!csv.isEmpty()) {
        writing(csv);
        writeOutput([&] { report::writeOutput(csv, r211::trendAsCsv(model)); });
        result.written << csv;
    }
    if (!chamberCsv.isEmpty()) {
        writing(chamberCsv);
        writeOutput([&] { report::writeOutput(chamberCsv, r211::trendChambersAsCsv(model)); });
        result.written << chamberCsv;
    }
    if (!xlsx.isEmpty()) {
        writing(xlsx);
        writeOutput([&] {
            // The workbook is written to a scratch path first, and writeOutputFromFile carries it
            // on to the output.
            report::writeOutputFromFile(xlsx, [&](const QString &scratch) { writeTrendWorkbook(model, scratch); });
        });
        result.written << xlsx;
    }
    if (!html.isEmpty()) {
        writing(html);
        // Links only to the daily files that lie beside the page (none for a page on standard output).
        const DayFiles files = report::isStandardOutput(html)
                                   ? DayFiles()
                                   : existingDayFiles(data, QFileInfo(html).absolutePath(), o.dayFiles);
        writeOutput([&] { report::writeOutput(html, trendPageHtml(model, files, issued)); });
        result.written << html;
    }
    progress.clear();
    roleEnd.end();
    outputs.commit();
    return result;
}

}  // namespace r211export
