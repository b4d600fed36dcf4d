#pragma once
// Reads the R211 figures across days (R211TrendData.h) for a company, a line
// or all its lines, and a range of slaughter dates.
//
// The figures come from the trend's own statements (sqlTrendOpenings,
// sqlTrendHalves), written in the plant server's SQL and run through the
// same translation as the report's statements, on the same connection: the
// range's openings, then its halves in one pass grouped by opening, added up
// here by day, line and chamber. A range longer than a year is read a year
// at a time, each part's statements prepared once and run again.
// The report's destination list has no order of its own (its statement has
// no ORDER BY), so the order its columns take is the engine's answer to that
// very statement: the trend lists the range's destinations in the order the
// days' reports first show them, asking that statement of the days in turn
// (a batch a round trip) only until every destination with halves has its
// place.
#include "reports/R211TrendData.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace db { class Connection; }

namespace r211 {

// The longest range a trend reads: three years (the last day before the
// same date three years after the first).
constexpr int maxTrendYears = 3;

struct TrendRequest {
    double company = 0;          // for all lines; a line is read with its own company
    std::optional<double> line;  // none: every line of `company` the login may report
    QDate from;
    QDate to;
    // Days before `from` also read (TrendData::daysBefore), so that an
    // average over the range's first days looks back as on any other day.
    int lookBackDays = 0;
};

// A request the trend refuses before reading any figure (bad dates, a range
// too long, a line the login may not report, a company without lines).
class TrendRequestError : public std::runtime_error {
public:
    explicit TrendRequestError(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

// The dates alone: both valid, from <= to, at most maxTrendYears years.
// Returns the problem, or an empty string.
QString trendRangeProblem(const QDate &from, const QDate &to);

// Told as each step of the reading starts: its number, steps in all (two a
// part: its halves, then its days' destinations).
using TrendProgress = std::function<void(int done, int total)>;

// Reads the trend. Throws TrendRequestError for a bad request, db::DbError
// for a database failure.
TrendData readTrend(db::Connection *connection, const TrendRequest &request, const TrendProgress &progress = {});

// The statements. Parameters :DATA_INICIAL, :DATA_FINAL, :CODIGO_EMPRESA and
// :ID_LINHA_PRODUCAO (empty: every line of the company).
// Each opening of the range: ID_HISTORICO_ABERTURA_CAMARA, DATA_ABATE,
// ID_LINHA_PRODUCAO, ID_CAMARA, NUMERO_CAMARA.
QStringList sqlTrendOpenings();
// The range's halves by opening (ID_HISTORICO_ABERTURA_CAMARA), destination
// of the report's columns (ID_DESTINO_ABATE, empty for none) and
// disqualification (DESCLASSIFICACAO: 1 pH, 2 maturation, 0 neither):
// TOTAL_HABILITADO_ABATE, TOTAL_MERCADO_INTERNO and the halves (METADES).
QStringList sqlTrendHalves();

}  // namespace r211
