/*
 * Opens a plant database through the module's session and runs one day's report on it repeatedly.
 * OpenReport owns the session and the report that borrows its connection, and writes one PDF on
 * construction so that later runs start warm. Results can be handed on to the floor or turned into
 * sorted text for comparison.
 */
#include "bench/OpenReport.h"

#include "platform/report/Element.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

plantsession::ConnectParameters connectParameters(const PlantLogin &login, qint64 company)
{
    return {login.path, login.user, login.password, QString::number(company), login.rolePassword};
}

DayReport::DayReport(const ReportDay &day, db::Connection &connection) : m_day(day), m_run(&connection)
{
    r211::ProductionLines lines(&connection);
    lines.open();
    if (!lines.offers(double(day.line)))
        throw std::runtime_error("the chosen line is not among the lines offered");
    // The report's own handler is kept and called after the count, so counting leaves the printed
    // band as it was.
    auto counted = m_run.ppRelatorio.detail().beforePrint;
    m_run.ppRelatorio.detail().beforePrint = [this, counted](report::Band &band) {
        ++m_detailEvents;
        if (counted)
            counted(band);
    };
}

void DayReport::writePdf(const QString &path)
{
    prepare();
    m_run.ppRelatorio.printToFile(path, report::DeviceType::Pdf);
}

std::vector<qint64> DayReport::destinationOrder() const
{
    std::vector<qint64> ids;
    for (const r211::Destination &d : m_run.destinations())
        ids.push_back(qint64(d.id));
    return ids;
}

// The header declares session before report, so the connection exists when report is built and
// outlives it.
OpenReport::OpenReport(const PlantLogin &login, const ReportDay &d)
    : session(connectParameters(login, d.company)), report(d, session.connection()), day(d)
{
    report.writePdf(dir.filePath(QStringLiteral("warm.pdf")));
}

void OpenReport::pdf()
{
    report.writePdf(dir.filePath(QStringLiteral("r211.pdf")));
}

void OpenReport::pages()
{
    report.prepare();
    report.page().generate();
}

// Needs a completed run for the destination order, which the constructor's PDF provides. The floor
// borrows this session's connection and must not outlive the object.
std::unique_ptr<R211Floor> OpenReport::floor()
{
    return std::make_unique<R211Floor>(&session.connection(), report.rows(), report.destinationOrder(),
                                       report.page().find<report::Image>(QStringLiteral("ppImage1"))->picture());
}

QString OpenReport::floorPdf() const
{
    return dir.filePath(QStringLiteral("floor.pdf"));
}

// Moves the data set's cursor through all rows and leaves it on the first. A row reads like
// ID=5|NAME=x.
std::vector<QString> rowTexts(dataset::ClientDataSet &ds)
{
    std::vector<QString> rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList cells;
        for (int i = 0; i < ds.fieldCount(); ++i)
            cells << ds.field(i).name() + QLatin1Char('=') + ds.field(i).asString();
        rows.push_back(cells.join(QLatin1Char('|')));
    }
    ds.first();
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace bench
