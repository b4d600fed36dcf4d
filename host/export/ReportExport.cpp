#include "ReportExport.h"

#include "data/U_Global_Library.h"
#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/report/Devices.h"
#include "platform/report/OutputTarget.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/R211Csv.h"
#include "reports/U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace r211export {
namespace {

bool lineOffered(dataset::ClientDataSet &lines, double line)
{
    for (lines.first(); !lines.eof(); lines.next())
        if (lines.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat() == line)
            return true;
    return false;
}

// Output folders must exist; nothing is created outside what the user named.
void requireFolderOf(const QString &path)
{
    if (report::isStandardOutput(path))
        return;
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        throw report::OutputError(QStringLiteral("folder does not exist: %1").arg(info.absolutePath()).toStdString());
}

}  // namespace

Result runExport(const Options &o, const QString &password)
{
    if (report::isStandardOutput(o.pdf) && report::isStandardOutput(o.csv))
        throw ExportError("only one output may go to the standard output (-)");
    if (!o.pdf.isEmpty())
        requireFolderOf(o.pdf);
    if (!o.csv.isEmpty())
        requireFolderOf(o.csv);
    if (!o.pngDir.isEmpty() && !QFileInfo(o.pngDir).isDir())
        throw report::OutputError(QStringLiteral("folder does not exist: %1").arg(o.pngDir).toStdString());

    db::sqlite::registerSqliteDriver(QStringLiteral("Ora"));
    auto library = std::make_unique<TGlobal_Library>();
    Global_Library = library.get();
    struct Release {
        std::unique_ptr<TGlobal_Library> &lib;
        ~Release() { lib.reset(); }
    } release{library};

    // As the host's connection call: trimmed login, the company as given.
    db::Connection &c = library->DBXConnection;
    c.setDatabase(o.server.trimmed());
    c.setUserName(o.user.trimmed());
    c.setPassword(password.trimmed());
    if (!o.company.isEmpty())
        c.setParam(QString::fromLatin1(kDefaultCompanyParam), o.company);
    c.open();

    TF_RMapeamentoRebaixamentoPHMaturacaoCamara window;
    window.FormShow(&window);
    const double line = o.line.value_or(window.linhaProducao());
    if (!lineOffered(window.cds_LinhaProducao, line))
        throw ExportError(QStringLiteral("unknown production line %1 (not among the lines this user may report)")
                              .arg(line, 0, 'f', 0)
                              .toStdString());
    window.DBLookupComboBoxLinha->setKeyValue(line);
    window.cxDateEditDataAbate->setDate(o.date);

    Result result;
    result.destinations = window.PrepareReport();
    result.rows = window.cds_Relatorio.recordCount();
    // Generating the pages fills each row's destination counts.
    const auto doc = window.ppRelatorio.generate();
    result.pages = doc->pageCount();

    if (!o.pdf.isEmpty()) {
        report::writePdf(*doc, o.pdf, window.ppRelatorio.pdfSettings());
        result.written << o.pdf;
    }
    if (!o.pngDir.isEmpty())
        result.written << report::writePngPages(*doc, QDir(o.pngDir).filePath(QStringLiteral("R211.png")));
    if (!o.csv.isEmpty()) {
        report::writeOutput(o.csv, r211::reportRowsAsCsv(window.cds_Relatorio));
        result.written << o.csv;
    }
    return result;
}

}  // namespace r211export
