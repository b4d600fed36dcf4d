/*
 * Opens the module's shared connection for one company, drives the report window for one line and
 * day, and turns data sets into sorted texts that can be compared. The session publishes its
 * library through Global_Library, a plain pointer that is set before the connection opens and
 * cleared once the library is gone.
 */
#include "bench/R211Session.h"

#include "platform/db/sqlite/SqliteDriver.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"

#include <algorithm>
#include <stdexcept>

namespace bench {

ModuleSession::ModuleSession(const PlantLogin &login, qint64 company)
{
    db::sqlite::registerSqliteDriver(QStringLiteral("Ora"));
    // The role password travels in the process environment, not as a connection setting like the
    // user's; the destructor takes it out again.
    qputenv(kRolePasswordVariable, login.rolePassword.toUtf8());
    m_library = std::make_unique<TGlobal_Library>();
    Global_Library = m_library.get();
    db::Connection &c = m_library->DBXConnection;
    c.setDatabase(login.path);
    c.setUserName(login.user);
    c.setPassword(login.password);
    c.setParam(QString::fromLatin1(kDefaultCompanyParam), QString::number(company));
    c.open();
}

ModuleSession::~ModuleSession()
{
    m_library.reset();
    Global_Library = nullptr;
    qunsetenv(kRolePasswordVariable);
}

ReportWindow::ReportWindow(const ReportDay &day)
    : m_window(std::make_unique<TF_RMapeamentoRebaixamentoPHMaturacaoCamara>())
{
    m_window->FormShow(m_window.get());
    m_window->DBLookupComboBoxLinha->setKeyValue(double(day.line));
    m_window->cxDateEditDataAbate->setDate(day.date);
    // Reading both choices back stops a run whose figures would belong to another line or date
    // than the caller asked for.
    if (m_window->linhaProducao() != double(day.line) || m_window->dataAbate() != day.date)
        throw std::runtime_error("the window does not offer the chosen line");
    // The handler already installed is kept and called after the counter, so the band still does
    // its own work. The new one captures this, so the object must not move while the window can
    // generate.
    auto counted = m_window->ppRelatorio.detail().beforePrint;
    m_window->ppRelatorio.detail().beforePrint = [this, counted](report::Band &band) {
        ++m_detailEvents;
        if (counted)
            counted(band);
    };
}

void ReportWindow::writePdf(const QString &path)
{
    m_window->PrepareReport();
    m_window->ppRelatorio.printToFile(path, report::DeviceType::Pdf);
}

std::vector<qint64> ReportWindow::destinationOrder()
{
    std::vector<qint64> ids;
    db::Query &list = m_window->Q_SiglasCabecalho;
    for (list.first(); !list.eof(); list.next())
        ids.push_back(list.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asInteger());
    return ids;
}

std::vector<QString> rowTexts(dataset::ClientDataSet &ds)
{
    std::vector<QString> rows;
    for (ds.first(); !ds.eof(); ds.next()) {
        QStringList cells;
        for (int i = 0; i < ds.fieldCount(); ++i)
            cells << ds.field(i).name() + QLatin1Char('=') + ds.field(i).asString();
        rows.push_back(cells.join(QLatin1Char('|')));
    }
    // Leaves the set on its first row instead of at the end, where a reader that does not rewind
    // would find nothing.
    ds.first();
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace bench
