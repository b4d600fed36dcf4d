#include "ReportExport.h"

#include "DailyFolder.h"
#include "OutputFiles.h"
#include "R211Workbook.h"
#include "RoleEnd.h"
#include "data/ModuleSession.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/Devices.h"
#include "platform/report/OutputTarget.h"
#include "platform/report/ReportError.h"
#include "reports/R211Csv.h"
#include "reports/R211Run.h"

#include <QDir>
#include <QFileInfo>

namespace r211export {
namespace {

struct LineOutputs {
    QString pdf, pngDir, csv, xlsx;
};

LineOutputs outputsFor(const Options &o, double line, const QDate &date)
{
    const auto path = [&](const QString &pattern) {
        return pattern.isEmpty() ? QString() : outputPath(pattern, o.outputDir, line, date);
    };
    LineOutputs out{path(o.pdf), path(o.pngDir), path(o.csv), path(o.xlsx)};
    for (const QString *file : {&out.pdf, &out.csv, &out.xlsx})
        if (!file->isEmpty())
            requireFolderOf(*file);
    if (!out.pngDir.isEmpty())
        requireFolder(out.pngDir);
    return out;
}

// The lines of --company in the list's order (the window's preselection first).
QList<double> linesOfCompany(const Options &o, r211::ProductionLines &lines)
{
    const QList<double> ofCompany = lines.linesOfCompany(plantsession::parseCompanyCode(o.company));
    if (ofCompany.isEmpty())
        throw RequestError(QStringLiteral("company %1 has no production line this user may report")
                               .arg(o.company)
                               .toStdString());
    return ofCompany;
}

QList<double> chosenLines(const Options &o, r211::ProductionLines &lines)
{
    lines.open();
    if (o.allLines)
        return linesOfCompany(o, lines);
    // The list's first line is another company's when --company has none of
    // its own: a scheduled job would get another company's report.
    if (!o.line && !o.company.isEmpty())
        return {linesOfCompany(o, lines).first()};
    const double line = o.line.value_or(lines.firstLine());
    if (!lines.offers(line))
        throw RequestError(QStringLiteral("unknown production line %1 (not among the lines this user may report)")
                               .arg(line, 0, 'f', 0)
                               .toStdString());
    return {line};
}

// The days of one line's run: --date, or with --since-last every day the
// folder still lacks.
QList<QDate> daysOf(const Options &o, double line)
{
    if (o.sinceLast <= 0)
        return {o.date};
    QStringList patterns;
    for (const QString *pattern : {&o.pdf, &o.csv, &o.xlsx})
        if (!pattern->isEmpty())
            patterns << *pattern;
    return daysToWrite(lastWrittenDay(patterns, o.outputDir, line, o.date), o.date, o.sinceLast);
}

// One line's report of one day, in every output asked for.
void writeDay(const Options &o, r211::ReportRun &run, double line, const QDate &day, Result &result)
{
    const LineOutputs out = outputsFor(o, line, day);
    result.destinations = run.prepare(line, day);
    // Generating the pages fills each row's destination counts.
    const auto doc = run.generate();
    result.rows += run.cds_Relatorio.recordCount();
    result.pages += doc->pageCount();

    if (!out.pdf.isEmpty()) {
        writeOutput([&] { report::writePdf(*doc, out.pdf, run.ppRelatorio.pdfSettings()); });
        result.written << out.pdf;
    }
    if (!out.pngDir.isEmpty())
        writeOutput([&] {
            result.written << report::writePngPages(*doc, QDir(out.pngDir).filePath(QStringLiteral("R211.png")));
        });
    if (!out.csv.isEmpty()) {
        writeOutput([&] { report::writeOutput(out.csv, r211::reportRowsAsCsv(run.cds_Relatorio)); });
        result.written << out.csv;
    }
    if (!out.xlsx.isEmpty()) {
        writeOutput([&] {
            report::writeOutputFromFile(out.xlsx, [&](const QString &scratch) { writeWorkbook(run, scratch); });
        });
        result.written << out.xlsx;
    }
}

}  // namespace

Result runExport(const Options &o, const QString &password, const QString &rolePassword)
{
    int toStandardOutput = 0;
    for (const QString *path : {&o.pdf, &o.csv, &o.xlsx})
        toStandardOutput += report::isStandardOutput(*path) ? 1 : 0;
    if (toStandardOutput > 1)
        throw RequestError("only one output may go to the standard output (-)");
    // Every output folder of a single run is checked before the database is asked.
    if (!o.allLines && o.line)
        outputsFor(o, *o.line, o.date);

    data::ModuleSession session({o.server, o.user, password, o.company, rolePassword});
    RoleEnd roleEnd(session.connection());
    r211::ProductionLines lines(&session.connection());
    r211::ReportRun run(&session.connection());

    // The files wait beside their targets until the role is ended: a run
    // that fails before its end (a link lost in its last bytes) leaves the
    // earlier files as they were, so status 3 always means none was written.
    report::OutputBatch outputs;
    Result result;
    for (const double line : chosenLines(o, lines)) {
        for (const QDate &day : daysOf(o, line))
            writeDay(o, run, line, day, result);
        ++result.lines;
    }
    roleEnd.end();
    outputs.commit();
    return result;
}

ExitStatus exitStatusOf(std::exception_ptr failure, QString &message)
{
    try {
        std::rethrow_exception(failure);
    } catch (const ExportError &e) {
        message = QString::fromUtf8(e.what());
        return e.status();
    } catch (const db::DbError &e) {
        message = e.message();
        return DatabaseFailure;
    } catch (const OutputError &e) {
        message = QString::fromUtf8(e.what());
        return OutputFailure;
    } catch (const std::exception &e) {
        message = QStringLiteral("internal error: ") + QString::fromUtf8(e.what());
        return InternalError;
    } catch (...) {
        message = QStringLiteral("internal error: an unknown exception");
        return InternalError;
    }
}

}  // namespace r211export
