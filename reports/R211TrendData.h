#pragma once
// The R211 figures across days ("trend"): for a company, one production line
// or all of its lines, and a range of slaughter dates, one entry per calendar
// day with that day's R211 totals (the sums of the report's summary band).
//
// This is the data every trend output is drawn from (chart, table, CSV,
// workbook, web page). It is filled by readTrend() (R211Trend.h) from the
// range's openings and its halves grouped by opening; it knows nothing of
// how it is drawn.
//
// - A day without slaughter (no chamber opening of the line(s) that day) has
//   `slaughter == false` and no figures: outputs show it as a gap in the
//   chart and an empty row in the table, never as zeros.
// - For all lines, a day's figures are the sums of the lines' reports of that
//   day; each line's own days are kept beside them.
// - Every destination with halves on a day is listed with the halves its
//   report's column shows (a destination beyond the report's six counts them
//   by the same rule as a column would), in the range's order: the order in
//   which the days' reports first show them.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace r211 {

// One destination column of a day: the halves its column's summary shows.
struct TrendDestinationCount {
    double id = 0;     // ID_DESTINO_ABATE
    QString sigla;     // as the database holds it (the page cuts it to four characters)
    qint64 halves = 0;
};

struct TrendDay {
    QDate date;
    bool slaughter = false;  // false: no figures below mean anything

    qint64 enabled = 0;                 // "Habilitados" at slaughter (TOTAL_HABILITADO_ABATE)
    qint64 disqualifiedPh = 0;          // "Desclassificados PH" (TOTAL_PH_FORA_FAIXA)
    qint64 disqualifiedMaturation = 0;  // "Desclassificados Maturação" (TOTAL_TEMPO_MATURACAO)
    // Every destination of the day's report(s), in the range's order (above).
    QList<TrendDestinationCount> destinations;
    qint64 domesticMarket = 0;  // "MI" (TOTAL_MERCADO_INTERNO)

    // Each disqualification as a share (0..1) of the halves enabled; none on
    // a day without slaughter or without a half enabled.
    std::optional<double> phShare() const { return share(disqualifiedPh); }
    std::optional<double> maturationShare() const { return share(disqualifiedMaturation); }

private:
    std::optional<double> share(qint64 part) const
    {
        if (!slaughter || enabled <= 0)
            return std::nullopt;
        return double(part) / double(enabled);
    }
};

struct TrendLine {
    double id = 0;        // ID_LINHA_PRODUCAO
    QString description;  // DESCRICAO
};

// What the chart and table are headed with.
struct TrendHeading {
    double company = 0;         // CODIGO_EMPRESA
    QString companyName;        // RAZAO_SOCIAL (may be empty)
    bool allLines = false;      // every line of the company the login may report
    QList<TrendLine> lines;     // the line, or every line, in the line list's order
    QDate from;
    QDate to;
};

// One chamber's halves on one day of one line: the sums of that chamber's
// rows in the day's report.
struct TrendChamberDay {
    QDate date;
    double line = 0;     // ID_LINHA_PRODUCAO
    double chamber = 0;  // ID_CAMARA
    double number = 0;   // NUMERO_CAMARA, as the report prints it
    qint64 enabled = 0;
    qint64 disqualifiedPh = 0;
    qint64 disqualifiedMaturation = 0;
};

// One line's own days (for all lines).
struct TrendLineDays {
    TrendLine line;
    QList<TrendDay> days;        // as TrendData::days
    QList<TrendDay> daysBefore;  // as TrendData::daysBefore
};

struct TrendData {
    TrendHeading heading;
    QList<TrendDay> days;  // every calendar day from heading.from to heading.to, in order
    // The days read before heading.from for the moving averages to look back
    // on (TrendRequest::lookBackDays), in order, ending the day before.
    QList<TrendDay> daysBefore;
    // For all lines, each line's days, in heading.lines' order; empty for one line.
    QList<TrendLineDays> lineDays;
    // Every chamber with an opening on a day of the range, by day, line and
    // chamber number.
    QList<TrendChamberDay> chambers;
};

// Adds each destination's halves of `more` into `into`: a destination already
// there gets the halves, a new one goes at the end (the order first shown).
void addDestinationHalves(QList<TrendDestinationCount> &into, const QList<TrendDestinationCount> &more);

// The destination columns of the whole range, for a table across days: every
// destination a day shows, in the order the days first show them, with its
// halves over the range.
QList<TrendDestinationCount> trendDestinationColumns(const TrendData &data);

// The moving average of `values` over `window` periods ending at each one,
// of the periods in it that have a value; none on a period without a value
// (a gap). The window's length is the model's (averageWindow, R211TrendModel.h).
QList<std::optional<double>> movingAverage(const QList<std::optional<double>> &values, int window);

}  // namespace r211
