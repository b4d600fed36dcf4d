#include "TrendExport.h"

#include "OutputFiles.h"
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

#include <QDir>
#include <QFileInfo>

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
    if (o.allLines)
        return request;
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
    QString path = pattern;
    path.replace(QStringLiteral("{from}"), o.from.toString(Qt::ISODate));
    path.replace(QStringLiteral("{to}"), o.to.toString(Qt::ISODate));
    path.replace(QStringLiteral("{line}"), line);
    if (o.outputDir.isEmpty() || path == QLatin1String("-") || QDir::isAbsolutePath(path))
        return path;
    return QDir(o.outputDir).filePath(path);
}

TrendResult runTrendExport(const Options &o, const QString &password, const QString &rolePassword)
{
    int toStandardOutput = 0;
    for (const QString *path : {&o.pdf, &o.csv, &o.svg, &o.xlsx, &o.html})
        toStandardOutput += report::isStandardOutput(*path) ? 1 : 0;
    if (toStandardOutput > 1)
        throw RequestError("only one output may go to the standard output (-)");

    data::ModuleSession session({o.server, o.user, password, o.company, rolePassword});
    RoleEnd roleEnd(session.connection());
    r211::TrendData data;
    try {
        data = r211::readTrend(&session.connection(), requestOf(o, session.connection()));
    } catch (const r211::TrendRequestError &e) {
        throw RequestError(e.text().toStdString());
    }

    const QString line =
        data.heading.allLines ? QStringLiteral("todas") : QString::number(data.heading.lines.first().id, 'f', 0);
    const auto path = [&](const QString &pattern) {
        return pattern.isEmpty() ? QString() : trendOutputPath(pattern, o, line);
    };
    const QString pdf = path(o.pdf), pngDir = path(o.pngDir), svg = path(o.svg), csv = path(o.csv);
    const QString xlsx = path(o.xlsx), html = path(o.html);
    // Every folder is checked before the first file is written.
    for (const QString *file : {&pdf, &svg, &csv, &xlsx, &html})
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
    const QDateTime issued = QDateTime::currentDateTime();
    result.pages = r211::TrendPages(data, issued).pageCount();
    if (!pdf.isEmpty()) {
        writeOutput([&] { r211::writeTrendPdf(data, pdf, issued); });
        result.written << pdf;
    }
    if (!pngDir.isEmpty())
        writeOutput([&] { result.written << r211::writeTrendPngPages(data, pngDir, issued); });
    if (!svg.isEmpty()) {
        writeOutput([&] { r211::writeTrendSvg(data, svg, issued); });
        result.written << svg;
    }
    if (!csv.isEmpty()) {
        writeOutput([&] { report::writeOutput(csv, r211::trendAsCsv(data)); });
        result.written << csv;
    }
    if (!xlsx.isEmpty()) {
        writeOutput([&] {
            report::writeOutputFromFile(xlsx, [&](const QString &scratch) { writeTrendWorkbook(data, scratch); });
        });
        result.written << xlsx;
    }
    if (!html.isEmpty()) {
        // Links only to the daily files that lie beside the page (none for a page on standard output).
        const DayFiles files = report::isStandardOutput(html)
                                   ? DayFiles()
                                   : existingDayFiles(data, QFileInfo(html).absolutePath(), o.dayFiles);
        writeOutput([&] { report::writeOutput(html, trendPageHtml(data, files, issued)); });
        result.written << html;
    }
    roleEnd.end();
    outputs.commit();
    return result;
}

}  // namespace r211export
