#pragma once
// Report R211 without a window: the production lines a user may report, and
// a run for a line and a slaughter date (the rows, the destination columns,
// the generated pages). The report window runs exactly these steps; the
// exporter, the spreadsheet output and the bench run them without widgets.
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <map>
#include <optional>
#include <utility>

namespace db { class Connection; }

namespace r211 {

// The lines offered (Q_LinhaProducao): the current company's first, then the
// other permitted companies', each group by description.
class ProductionLines {
public:
    explicit ProductionLines(db::Connection *connection);

    // Reads the list (again); a database error reaches the caller.
    void open();
    // The line preselected: the list's first row; 0 when the list is empty.
    double firstLine();
    bool offers(double line);
    // The lines of one company, in the list's order.
    QList<double> linesOfCompany(double company);
    QString description(double line);

    db::Query Q_LinhaProducao;
    dataset::ClientDataSet cds_LinhaProducao;
};

struct Destination {
    QString sigla;  // as the database holds it
    double id = 0;
};

class ReportRun {
public:
    explicit ReportRun(db::Connection *connection);

    // Everything before the output: the rows of the line and date in
    // cds_Relatorio (chamber order), the destination list, the headings of the
    // first six destinations in every row, the column layout of the page, the
    // rows back on their first. Returns the number of destinations.
    int prepare(double line, const QDate &date);

    // The pages of the prepared run. Generating them fills each row's
    // destination counts, so the rows are complete afterwards.
    std::shared_ptr<const report::Document> generate() { return ppRelatorio.generate(); }

    // Fills TOTAL1 ... TOTAL6 of the current row of cds_Relatorio for `date`.
    // The counts come from one batch of Q_Totais for every row and shown
    // destination, run on the first row (each generation starts there) and
    // whenever the row, the date or the connection's session is not the
    // batch's: one round trip for the pages instead of one per row and column.
    void PreencheTotais(const QDate &date);
    // The company logo, fetched once for this report; a failure leaves none.
    void loadLogoOnce();

    double line() const { return m_line; }
    QDate date() const { return m_date; }
    // Every destination of the last run, in the list's order.
    const QList<Destination> &destinations() const { return m_destinations; }
    // The headings of the destination columns the page shows (at most six,
    // each cut to the heading field's four characters).
    QStringList columnHeadings() const;

    db::Query Q_Relatorio;
    dataset::ClientDataSet cds_Relatorio;
    db::Query Q_SiglasCabecalho;
    db::Query Q_Totais;
    report::Report ppRelatorio;

private:
    // Runs Q_Totais for each distinct chamber and line of cds_Relatorio and
    // each destination column, for `date`, as one batch.
    void fetchTotals(const QDate &date);

    db::Connection *m_connection;  // the logo's, as the statements'
    double m_line = 0;
    QDate m_date;
    QList<Destination> m_destinations;
    // The batch: for a row's chamber and line, the index of its first
    // column's result (the others follow); the date it was run for.
    std::map<std::pair<double, double>, int> m_totalsIndex;
    int m_totalsColumns = 0;
    QDate m_totalsDate;
    quint64 m_totalsSession = 0;  // the connection's session generation
    bool m_totalsFetched = false;
};

}  // namespace r211
