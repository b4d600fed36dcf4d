#pragma once
// The trend as every output shows it, worked out once from the figures
// (R211TrendData.h): the periods (days, ISO weeks or months), each period's
// sums for the company and for each line, the moving averages, the control
// limits and targets with the periods they mark, the destination columns,
// the chambers by period and their ranking, the table's columns, the
// chart's scales and the colours. The paper pages, the SVG, the CSV, the
// workbook and the web page draw from this and define none of it again.
//
// Control limits are those of a p-chart with varying sample size: the centre
// line of a share is its pooled share over the range (all disqualified over
// all halves enabled), and a period with n halves enabled has the limits
// p +- 3 sqrt(p (1 - p) / n), the lower one no lower than 0. A period whose
// share lies above its upper limit is out of control; one above the plant's
// target (when given) is above target.
#include "reports/R211TrendData.h"

#include <QColor>
#include <QList>
#include <QLocale>
#include <QString>
#include <map>
#include <optional>
#include <tuple>

namespace r211 {

enum class TrendPeriodKind { Day, Week, Month };

// The period a range is drawn by when none is asked for: days up to about
// two months, ISO weeks up to about a year, months beyond.
TrendPeriodKind periodKindForRange(const QDate &from, const QDate &to);
// The first day of the period holding `date` (a Monday for a week).
QDate periodStart(TrendPeriodKind kind, const QDate &date);
QDate nextPeriodStart(TrendPeriodKind kind, const QDate &start);
// How many periods a moving average spans: 7 days, 4 weeks, 3 months.
int averageWindow(TrendPeriodKind kind);
// How many days before `from` the figures are read so that the averages of
// the range's first periods span whole windows, as anywhere else.
int lookBackDays(TrendPeriodKind kind, const QDate &from);
// "dia", "semana", "mês": the word of the period, in the report's language.
QString periodWord(TrendPeriodKind kind);
// Parses "day", "week" or "month"; none for anything else.
std::optional<TrendPeriodKind> parsePeriodKind(const QString &text);

// What a user chooses beyond the figures.
struct TrendOptions {
    std::optional<TrendPeriodKind> by;         // none: periodKindForRange
    std::optional<double> targetPh;            // the plant's target share (0..1)
    std::optional<double> targetMaturation;
};

enum class TrendShare { Ph, Maturation };

// One share of one period of a series, with what is drawn and marked with it.
struct TrendShareStat {
    std::optional<double> share;    // none: no halves enabled in the period
    std::optional<double> average;  // the moving average ending at the period
    std::optional<double> lower, upper;  // control limits; none without halves
    bool aboveLimit = false;
    bool aboveTarget = false;
};

// One period of one series: the sums of its days and its shares.
struct TrendPoint {
    TrendDay figures;  // figures.date: the period's first day in the range
    QDate last;        // the period's last day in the range
    TrendShareStat ph, maturation;
    const TrendShareStat &stat(TrendShare s) const { return s == TrendShare::Ph ? ph : maturation; }
};

// The company's total (the one line, for one line) or one line's series.
struct TrendSeries {
    std::optional<TrendLine> line;  // none: the total
    std::optional<double> phCentre, maturationCentre;  // pooled over the range
    QList<TrendPoint> points;  // one per period, in order
    std::optional<double> centre(TrendShare s) const { return s == TrendShare::Ph ? phCentre : maturationCentre; }
};

// A chamber's halves in one period (the sum of its rows in the period's day reports).
struct TrendChamberPeriod {
    QDate first;  // the period's first day in the range
    double line = 0;
    double number = 0;  // NUMERO_CAMARA
    qint64 enabled = 0, disqualifiedPh = 0, disqualifiedMaturation = 0;
    std::optional<double> phShare() const
    {
        return enabled > 0 ? std::optional<double>(double(disqualifiedPh) / double(enabled)) : std::nullopt;
    }
    std::optional<double> maturationShare() const
    {
        return enabled > 0 ? std::optional<double>(double(disqualifiedMaturation) / double(enabled)) : std::nullopt;
    }
};

// A chamber of a line, as the map's rows and the ranking list them.
struct TrendChamber {
    double line = 0;
    double number = 0;
    TrendChamberPeriod total;  // over the range (total.first: the range's first day)
};

// A period that stands out: out of control or above the target.
struct TrendAlert {
    int period = 0;        // index into periods
    int series = 0;        // 0: the total, k: lines()[k - 1]
    TrendShare share = TrendShare::Ph;
    bool aboveLimit = false, aboveTarget = false;
};

// A column of the trend's table. Paper and page show the table's columns;
// the CSV and the workbook all of them.
struct TrendColumn {
    enum class Kind {
        Date, Line, Enabled, Disqualified, Share, Average, Lower, Upper, Target, AboveLimit, AboveTarget,
        Destination, DomesticMarket
    };
    Kind kind = Kind::Date;
    TrendShare share = TrendShare::Ph;  // for the share's columns
    int destination = -1;               // index into destinations()
    QString heading;                    // as paper, page and workbook head it
    QString csvName;                    // as the CSV heads it
    bool inTable = true;                // shown on paper and on the page
};

// One row of the table: a period of a series.
struct TrendRow {
    int period = 0;
    int series = 0;  // 0: the total, k: lines()[k - 1]
};

// A cell's content, for each output to format its own way.
struct TrendCell {
    enum class Type { Empty, Date, Text, Count, Share, Flag };
    Type type = Type::Empty;
    QDate date;
    QString text;
    qint64 count = 0;
    double share = 0;
    bool flag = false;
    bool marked = false;  // a share beyond its limit or target
};

// An axis: from 0 to top, ticks at equal steps.
struct TrendScale {
    double top = 1;
    QList<double> ticks;  // from 0 to top
    int decimals = 0;     // of a tick's text
};

namespace trendcolour {
inline const QColor ph(0xB0, 0x1E, 0x1E);
inline const QColor maturation(0x1F, 0x5A, 0xA6);
inline const QColor enabled(0xC8, 0xC8, 0xC8);
inline const QColor target(0x2E, 0x7D, 0x32);
inline const QColor mark(0xE0, 0x8A, 0x00);   // a period that stands out
// Each line's series, in heading.lines' order (then again from the first).
QColor ofLine(int index);
// A chamber's cell in the map: white at 0, the pH colour at `top`.
QColor heat(double share, double top);
}  // namespace trendcolour

// Texts shared by the outputs, in the report's language.
namespace trendtext {
inline const QString title = QStringLiteral("Tendência Rebaixamento PH e Maturação");
inline const QString ph = QStringLiteral("Desclassificados PH");
inline const QString maturation = QStringLiteral("Desclassificados Maturação");
inline const QString enabled = QStringLiteral("Habilitados");
inline const QString shareAxis = QStringLiteral("% dos habilitados");
// Never a destination's code: the day report heads it "MI".
inline const QString domesticMarket = QStringLiteral("Total mercado interno");
inline const QString limits = QStringLiteral("limite de controle");
inline const QString target = QStringLiteral("meta");
inline const QString alertsTitle = QStringLiteral("Períodos fora de controle ou acima da meta");
inline const QString noAlerts = QStringLiteral("Nenhum período fora de controle ou acima da meta.");
inline const QString chambersTitle = QStringLiteral("Câmaras: % desclassificados PH por período");
inline const QString rankingTitle = QStringLiteral("Câmaras por % desclassificados PH no período todo");
}  // namespace trendtext

class TrendModel {
public:
    explicit TrendModel(const TrendData &data, const TrendOptions &options = {});

    const TrendHeading &heading() const { return m_heading; }
    TrendPeriodKind kind() const { return m_kind; }
    const TrendOptions &options() const { return m_options; }
    int periodCount() const { return int(m_total.points.size()); }
    // The series: 0 the total, then each line (for all lines).
    int seriesCount() const { return 1 + int(m_lines.size()); }
    const TrendSeries &series(int index) const { return index == 0 ? m_total : m_lines[index - 1]; }
    const TrendSeries &total() const { return m_total; }
    const QList<TrendSeries> &lines() const { return m_lines; }
    std::optional<double> target(TrendShare s) const
    {
        return s == TrendShare::Ph ? m_options.targetPh : m_options.targetMaturation;
    }

    // Every destination of the range, in the order its days' reports first list them.
    const QList<TrendDestinationCount> &destinations() const { return m_destinations; }
    const QList<TrendColumn> &columns() const { return m_columns; }
    // The table's rows: each period's total, then (for all lines) each line's.
    const QList<TrendRow> &rows() const { return m_rows; }
    TrendCell cell(const TrendRow &row, const TrendColumn &column) const;
    const TrendPoint &point(const TrendRow &row) const { return series(row.series).points[row.period]; }

    // The chambers, ranked by their pH share over the range (highest first),
    // and each chamber's periods (same order; one per period, none without an opening).
    const QList<TrendChamber> &chambers() const { return m_chambers; }
    const QList<TrendChamberPeriod> &chamberPeriods() const { return m_chamberPeriods; }
    std::optional<TrendChamberPeriod> chamberPeriod(const TrendChamber &chamber, int period) const;
    // The map's colour scale (the highest chamber-period pH share, as a nice number).
    double chamberHeatTop() const { return m_heatTop; }

    // The periods that stand out, in period order.
    const QList<TrendAlert> &alerts() const { return m_alerts; }

    // Scales of the chart: the shares in per cent (what the series, averages,
    // centre lines and targets reach; a limit above is cut at the top) and the halves enabled.
    const TrendScale &shareScale() const { return m_shareScale; }
    const TrendScale &enabledScale() const { return m_enabledScale; }

    // A period's name on an axis and in a list: "dd/MM" (with the year where
    // the range crosses one), a week "dd/MM" of its Monday-clipped first day,
    // a month "MM/yyyy".
    QString axisLabel(int period) const;
    // A period in words: "10/03/2026", "semana de 09/03/2026", "03/2026".
    QString periodText(int period) const;
    // The average's name in the legend: "PH - média de 7 dias".
    QString averageName(TrendShare s) const;

private:
    void build(const TrendData &data);

    TrendHeading m_heading;
    TrendOptions m_options;
    TrendPeriodKind m_kind = TrendPeriodKind::Day;
    TrendSeries m_total;
    QList<TrendSeries> m_lines;
    QList<TrendDestinationCount> m_destinations;
    QList<TrendColumn> m_columns;
    QList<TrendRow> m_rows;
    QList<TrendChamber> m_chambers;
    QList<TrendChamberPeriod> m_chamberPeriods;
    std::map<std::tuple<double, double, QDate>, int> m_chamberPeriodIndex;  // (line, number, first) -> index
    double m_heatTop = 1;
    QList<TrendAlert> m_alerts;
    TrendScale m_shareScale, m_enabledScale;
    bool m_crossesYear = false;
};

// Texts of numbers in the locale (decimal comma in pt-BR).
QString trendShareText(double share, int decimals = 2);  // "1,25%"
QString trendCountText(qint64 count);                     // "1.234"
// A scale's tick as its axis shows it: "1,5%" or "1.200".
QString trendTickText(const TrendScale &scale, double value, bool percent);
// The smallest of 1, 2, 2.5, 5 times a power of ten at or above `v`.
double trendNiceCeiling(double v);

}  // namespace r211
