#include "reports/R211Run.h"

#include "data/ServerLookups.h"
#include "platform/db/Connection.h"
#include "platform/db/ServerErrors.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211ReportLayout.h"
#include "reports/R211Statements.h"

#include <algorithm>

namespace r211 {
namespace {

void bindDate(db::Query &q, const QDate &date)
{
    // An empty date passes the empty value, which matches no slaughter date.
    if (date.isValid())
        q.param(QStringLiteral("DATA_ABATE")).setAsDate(date);
    else
        q.param(QStringLiteral("DATA_ABATE")).setNull(db::ParamType::Date);
}

// LibExit takes the connection from the queries, which then read as empty:
// a page laid out after that would print zero counts and no logo.
void requireConnection(const db::Query &q)
{
    if (!q.connection())
        throw db::ora::error(db::ora::NotConnected);
}

double lineOf(dataset::ClientDataSet &lines)
{
    return lines.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
}

}  // namespace

ProductionLines::ProductionLines(db::Connection *connection) : Q_LinhaProducao(connection)
{
    Q_LinhaProducao.setSql(sqlLinhaProducao());
    cds_LinhaProducao.setProvider(&Q_LinhaProducao);
}

void ProductionLines::open()
{
    cds_LinhaProducao.close();
    cds_LinhaProducao.open();
}

double ProductionLines::firstLine()
{
    cds_LinhaProducao.first();
    return cds_LinhaProducao.fieldByName(QStringLiteral("Id_Linha_Producao")).asFloat();
}

bool ProductionLines::offers(double line)
{
    for (cds_LinhaProducao.first(); !cds_LinhaProducao.eof(); cds_LinhaProducao.next())
        if (lineOf(cds_LinhaProducao) == line)
            return true;
    return false;
}

QList<double> ProductionLines::linesOfCompany(double company)
{
    QList<double> lines;
    for (cds_LinhaProducao.first(); !cds_LinhaProducao.eof(); cds_LinhaProducao.next())
        if (cds_LinhaProducao.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() == company)
            lines << lineOf(cds_LinhaProducao);
    return lines;
}

QString ProductionLines::description(double line)
{
    for (cds_LinhaProducao.first(); !cds_LinhaProducao.eof(); cds_LinhaProducao.next())
        if (lineOf(cds_LinhaProducao) == line)
            return cds_LinhaProducao.fieldByName(QStringLiteral("DESCRICAO")).asString();
    return {};
}

ReportRun::ReportRun(db::Connection *connection)
    : Q_Relatorio(connection), Q_SiglasCabecalho(connection), Q_Totais(connection), m_connection(connection)
{
    Q_Relatorio.setSql(sqlRelatorio());
    cds_Relatorio.setProvider(&Q_Relatorio);
    Q_SiglasCabecalho.setSql(sqlSiglasCabecalho());
    Q_Totais.setSql(sqlTotais());

    buildReportLayout(ppRelatorio);
    ppRelatorio.pipeline().setDataSet(&cds_Relatorio);
    // Print-time events of a run on its own; a window puts its handlers here.
    ppRelatorio.beforePrint = [this](report::Report &) { loadLogoOnce(); };
    ppRelatorio.detail().beforePrint = [this](report::Band &) { PreencheTotais(m_date); };
}

int ReportRun::prepare(double line, const QDate &date)
{
    m_line = line;
    m_date = date;
    m_destinations.clear();
    m_totalsFetched = false;

    cds_Relatorio.close();
    Q_Relatorio.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(line);
    bindDate(Q_Relatorio, date);
    cds_Relatorio.open();

    Q_SiglasCabecalho.close();
    Q_SiglasCabecalho.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(line);
    bindDate(Q_SiglasCabecalho, date);
    Q_SiglasCabecalho.open();
    Q_SiglasCabecalho.first();

    for (; !Q_SiglasCabecalho.eof(); Q_SiglasCabecalho.next()) {
        m_destinations.append({Q_SiglasCabecalho.fieldByName(QStringLiteral("SIGLA")).asString(),
                               Q_SiglasCabecalho.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat()});
        const int k = int(m_destinations.size());
        if (k > maxDestinationColumns)
            continue;  // the seventh and later destinations get no column
        const QString sigla = destinationHeading(m_destinations.last().sigla);
        const QString heading = QStringLiteral("CABECALHO") + QString::number(k);
        for (cds_Relatorio.first(); !cds_Relatorio.eof(); cds_Relatorio.next()) {
            cds_Relatorio.edit();
            cds_Relatorio.fieldByName(heading).setValue(sigla);
            cds_Relatorio.post();
        }
    }
    const int destinations = int(m_destinations.size());
    applyColumnLayout(ppRelatorio, computeColumnLayout(destinations));
    cds_Relatorio.first();
    return destinations;
}

QStringList ReportRun::columnHeadings() const
{
    QStringList headings;
    for (qsizetype k = 0; k < std::min<qsizetype>(m_destinations.size(), maxDestinationColumns); ++k)
        headings << destinationHeading(m_destinations[k].sigla);
    return headings;
}

void ReportRun::fetchTotals(const QDate &date)
{
    requireConnection(Q_Totais);
    m_totalsFetched = false;
    m_totalsIndex.clear();
    Q_Totais.close();
    Q_Totais.clearBatch();
    // The destination columns, as the headings listed them.
    std::vector<double> destinations;
    Q_SiglasCabecalho.first();
    for (int k = 1; k <= maxDestinationColumns && !Q_SiglasCabecalho.eof(); ++k) {
        destinations.push_back(Q_SiglasCabecalho.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat());
        Q_SiglasCabecalho.next();
    }
    m_totalsColumns = int(destinations.size());
    m_totalsDate = date;
    if (!destinations.empty()) {
        // Rows read by index: the cursor stays on the row being printed.
        const int chamberColumn = cds_Relatorio.fieldByName(QStringLiteral("ID_CAMARA")).index();
        const int lineColumn = cds_Relatorio.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).index();
        const auto asFloat = [this](int row, int column) {
            const QVariant v = cds_Relatorio.valueAt(row, column);
            return v.isNull() ? 0.0 : v.toDouble();
        };
        bindDate(Q_Totais, date);
        for (int row = 0; row < cds_Relatorio.recordCount(); ++row) {
            const std::pair<double, double> key{asFloat(row, chamberColumn), asFloat(row, lineColumn)};
            if (!m_totalsIndex.emplace(key, Q_Totais.batchSize()).second)
                continue;  // the same chamber and line: the same counts
            Q_Totais.param(QStringLiteral("ID_CAMARA")).setAsFloat(key.first);
            Q_Totais.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(key.second);
            for (const double destination : destinations) {
                Q_Totais.param(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(destination);
                Q_Totais.addBatch();
            }
        }
        Q_Totais.openBatch();
    }
    m_totalsSession = Q_Totais.connection() ? Q_Totais.connection()->sessionGeneration() : 0;
    m_totalsFetched = true;
}

void ReportRun::PreencheTotais(const QDate &date)
{
    const std::pair<double, double> key{cds_Relatorio.fieldByName(QStringLiteral("ID_CAMARA")).asFloat(),
                                        cds_Relatorio.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat()};
    // The counts belong to the session that read them: a connection closed or
    // opened anew since (a lost link, another database) reads them again, and
    // its failure stops the run at this row as a statement of its own would.
    db::Connection *connection = Q_Totais.connection();
    const bool sameSession =
        connection && connection->isOpen() && connection->sessionGeneration() == m_totalsSession;
    if (!m_totalsFetched || !sameSession || cds_Relatorio.recNo() == 1 || date != m_totalsDate
        || !m_totalsIndex.count(key))
        fetchTotals(date);
    const auto found = m_totalsIndex.find(key);
    if (found == m_totalsIndex.end())
        return;  // no destination columns
    for (int k = 1; k <= m_totalsColumns; ++k) {
        Q_Totais.openBatchResult(found->second + k - 1);
        cds_Relatorio.edit();
        // An empty sum (no such half) reads as 0.
        cds_Relatorio.fieldByName(QStringLiteral("TOTAL") + QString::number(k))
            .setValue(Q_Totais.fieldByName(QStringLiteral("QTDE")).asFloat());
        cds_Relatorio.post();
    }
}

void ReportRun::loadLogoOnce()
{
    auto *image = ppRelatorio.find<report::Image>(QStringLiteral("ppImage1"));
    if (!image || !image->isVisible() || image->tag() != 0)
        return;
    requireConnection(Q_Totais);  // "no logo" is for a failed look-up, not for no connection
    // Tag first: a logo that fails to load is not tried again for this report.
    image->setTag(1);
    try {
        const QImage logo = LogotipoEmpresa(*m_connection);
        if (logo.isNull())
            image->clearPicture();
        else
            image->setPicture(logo);
    } catch (...) {
        // The page prints without a logo.
    }
}

}  // namespace r211
