/*
 * Turns daily slaughter figures into one finished model that is built in the constructor and then
 * only read. Days are grouped into periods, each period gets its shares, moving averages and
 * control limits, and from those series build() derives the columns, rows, chamber ranking, alerts
 * and axis scales. The total series sets the period indexes that rows, alerts and chamber lookups
 * share. Free functions supply the calendar arithmetic and number texts, while cell() and the
 * label methods read the stored results on demand.
 */
#include "reports/R211TrendModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace r211 {

TrendPeriodKind periodKindForRange(const QDate &from, const QDate &to)
{
    // Both ends count, so a one-day range gives 1. From 1 July to 31 August is 31 + 31 = 62 days
    // and still drawn by day; one day more switches to weeks.
    const qint64 days = from.daysTo(to) + 1;
    if (days <= 62)
        return TrendPeriodKind::Day;
    // 371 is 53 whole weeks, so a full calendar year, leap or not, stays weekly.
    if (days <= 371)
        return TrendPeriodKind::Week;
    return TrendPeriodKind::Month;
}

QDate periodStart(TrendPeriodKind kind, const QDate &date)
{
    switch (kind) {
    case TrendPeriodKind::Day:
        return date;
    case TrendPeriodKind::Week:
        // dayOfWeek() runs from 1 (Monday) to 7 (Sunday), so Monday moves by 0 and Sunday back by
        // 6: Sunday 15 March 2026 gives Monday 9 March.
        return date.addDays(1 - date.dayOfWeek());
    case TrendPeriodKind::Month:
        return QDate(date.year(), date.month(), 1);
    }
    // The switch has no default, so a compiler can warn when a new kind is not handled; this
    // return only serves values outside the enumeration.
    return date;
}

// Expects a start as periodStart() gives it. From the first of a month addMonths() lands on the
// next first, and from a Monday seven days lead to the next Monday.
QDate nextPeriodStart(TrendPeriodKind kind, const QDate &start)
{
    switch (kind) {
    case TrendPeriodKind::Day:
        return start.addDays(1);
    case TrendPeriodKind::Week:
        return start.addDays(7);
    case TrendPeriodKind::Month:
        return start.addMonths(1);
    }
    return start.addDays(1);
}

// lookBackDays(), seriesOf() and averageName() all take the window from here, so the days read,
// the averages computed and the legend stay in step when a number changes.
int averageWindow(TrendPeriodKind kind)
{
    switch (kind) {
    case TrendPeriodKind::Day:
        return 7;
    case TrendPeriodKind::Week:
        return 4;
    case TrendPeriodKind::Month:
        return 3;
    }
    return 7;
}

// Steps back one period at a time: the day before a period's start lies in the previous period,
// whatever its length. By week from Wednesday 11 March 2026, first goes 9 March, 2 March, 23
// February, 16 February, which gives 23 days. The result also covers the part of the first period
// that lies before the range.
int lookBackDays(TrendPeriodKind kind, const QDate &from)
{
    QDate first = periodStart(kind, from);
    for (int k = 1; k < averageWindow(kind); ++k)
        first = periodStart(kind, first.addDays(-1));
    return int(first.daysTo(from));
}

QString periodWord(TrendPeriodKind kind)
{
    switch (kind) {
    case TrendPeriodKind::Day:
        return QStringLiteral("dia");
    case TrendPeriodKind::Week:
        return QStringLiteral("semana");
    case TrendPeriodKind::Month:
        return QStringLiteral("mês");
    }
    return {};
}

// The match is exact and case-sensitive, so "Day" or an empty text gives none.
std::optional<TrendPeriodKind> parsePeriodKind(const QString &text)
{
    if (text == u"day")
        return TrendPeriodKind::Day;
    if (text == u"week")
        return TrendPeriodKind::Week;
    if (text == u"month")
        return TrendPeriodKind::Month;
    return std::nullopt;
}

// Splits off the power of ten and tries the steps upwards: 37 has power 10, and 10, 20 and 25 are
// too low, so the result is 50. Zero and negative values give 1, since they have no logarithm to
// work from.
double trendNiceCeiling(double v)
{
    if (v <= 0)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    // The relative tolerance keeps a value that rounding left a hair above a step on that step,
    // instead of jumping to the next one.
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= v * (1 - 1e-12))
            return step * power;
    return 10 * power;
}

// Takes a fraction and scales it here: 0.0125 with two decimals is 1.25 per cent. trendTickText()
// differs, as its values are already in per cent.
QString trendShareText(double share, int decimals)
{
    return QLocale().toString(share * 100.0, 'f', decimals) + u'%';
}

QString trendCountText(qint64 count)
{
    return QLocale().toString(count);
}

QString trendTickText(const TrendScale &scale, double value, bool percent)
{
    if (!percent)
        return QLocale().toString(qRound64(value));
    return QLocale().toString(value, 'f', scale.decimals) + u'%';
}

namespace trendcolour {

QColor ofLine(int index)
{
    // None of them the shares', the target's or the mark's colour.
    static const QColor palette[] = {QColor(0x6A, 0x3D, 0x9A), QColor(0x00, 0x80, 0x80), QColor(0x8C, 0x56, 0x4B),
                                     QColor(0xD6, 0x27, 0x8B), QColor(0x7F, 0x7F, 0x00), QColor(0x55, 0x55, 0x55)};
    // Indexes count from 0 and wrap after the six colours, so index 6 has the colour of index 0.
    return palette[index % int(std::size(palette))];
}

// Mixes each channel linearly from 255 down to the pH colour. At half of top the red is 255 + (176
// - 255) * 0.5 = 215.5, rounded to 216. Shares beyond top keep the full colour, and a top of 0
// gives white rather than a division by zero.
QColor heat(double share, double top)
{
    const double t = top > 0 ? std::clamp(share / top, 0.0, 1.0) : 0.0;
    const auto mix = [&](int full) { return int(std::lround(255 + (full - 255) * t)); };
    return QColor(mix(ph.red()), mix(ph.green()), mix(ph.blue()));
}

}  // namespace trendcolour

namespace {

// Rounds the top up to a nice number and divides it into equal steps, giving steps + 1 ticks with
// both ends. For 2.3 and 5 steps the top is 2.5 and the ticks are 0, 0.5, 1 and so on to 2.5.
TrendScale scaleUpTo(double highest, int steps)
{
    TrendScale s;
    s.top = trendNiceCeiling(highest);
    const double step = s.top / steps;
    for (int k = 0; k <= steps; ++k)
        s.ticks << step * k;
    // Finds the fewest decimals, at most 3, that write the step exactly: a step of 0.5 needs 1, a
    // step of 0.02 needs 2. The comparison allows for binary rounding.
    while (s.decimals < 3) {
        const double scaled = step * std::pow(10.0, s.decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            break;
        ++s.decimals;
    }
    return s;
}

// Adds a day into a period's sums but leaves the period's date alone. The slaughter flag is set as
// soon as one day of the period has slaughter, and cell() uses it to tell a blank from a zero.
void addFigures(TrendDay &sum, const TrendDay &day)
{
    if (!day.slaughter)
        return;
    sum.slaughter = true;
    sum.enabled += day.enabled;
    sum.disqualifiedPh += day.disqualifiedPh;
    sum.disqualifiedMaturation += day.disqualifiedMaturation;
    sum.domesticMarket += day.domesticMarket;
    addDestinationHalves(sum.destinations, day.destinations);
}

// The days grouped by period: each period's first day (clipped to the days
// given) and its sums.
QList<TrendPoint> periodsOf(TrendPeriodKind kind, const QList<TrendDay> &days)
{
    QList<TrendPoint> points;
    for (const TrendDay &day : days) {
        // Only the last point is compared, so the days must come in date order; otherwise one
        // period would be split over several points. A day without slaughter still opens its
        // period, which then has a place in the series without figures.
        if (points.isEmpty() || periodStart(kind, day.date) != periodStart(kind, points.last().figures.date)) {
            TrendPoint p;
            p.figures.date = day.date;
            points << p;
        }
        addFigures(points.last().figures, day);
        points.last().last = day.date;
    }
    return points;
}

// Divides the sums instead of averaging the shares, so large periods weigh more: 10 of 100 and 10
// of 900 pool to 20 / 1000 = 2 %, not the 5.6 % mean of the two shares. The member pointer selects
// which disqualified count is summed.
std::optional<double> pooled(const QList<TrendPoint> &points, qint64 TrendDay::*part)
{
    qint64 enabled = 0, disqualified = 0;
    for (const TrendPoint &p : points) {
        enabled += p.figures.enabled;
        disqualified += p.figures.*part;
    }
    return enabled > 0 ? std::optional<double>(double(disqualified) / double(enabled)) : std::nullopt;
}

void markShare(TrendShareStat &stat, const std::optional<double> &share, const std::optional<double> &centre,
               qint64 enabled, const std::optional<double> &target)
{
    stat.share = share;
    // Without halves there is nothing to divide by, so the limits stay empty and both marks keep
    // their false default.
    if (!share || !centre || enabled <= 0)
        return;
    // With a centre of 0.02 and 400 halves sigma is sqrt(0.02 * 0.98 / 400) = 0.007, so the upper
    // limit is 0.041 and the lower, which would be -0.001, becomes 0. Fewer halves widen the
    // limits. The root needs a centre between 0 and 1.
    const double p = *centre, sigma = std::sqrt(p * (1 - p) / double(enabled));
    stat.upper = p + 3 * sigma;
    stat.lower = std::max(0.0, p - 3 * sigma);
    // A share equal to its limit is in control; a whisker above is not.
    stat.aboveLimit = *share > *stat.upper + 1e-12;
    stat.aboveTarget = target && *share > *target + 1e-12;
}

// A series over the range's periods, its averages looking back on `before`.
TrendSeries seriesOf(TrendPeriodKind kind, const QList<TrendDay> &before, const QList<TrendDay> &days,
                     const TrendOptions &options)
{
    TrendSeries s;
    s.points = periodsOf(kind, days);
    // The centres are pooled from the range's own points only; the look-back days feed the
    // averages but must not shift the control limits.
    s.phCentre = pooled(s.points, &TrendDay::disqualifiedPh);
    s.maturationCentre = pooled(s.points, &TrendDay::disqualifiedMaturation);
    // The averages run over whole calendar periods, the look-back days
    // included, so that a period's average is the same whatever the range.
    const QList<TrendPoint> calendar = periodsOf(kind, before + days);
    QList<std::optional<double>> ph, maturation;
    for (const TrendPoint &p : calendar) {
        ph << p.figures.phShare();
        maturation << p.figures.maturationShare();
    }
    const QList<std::optional<double>> phAverage = movingAverage(ph, averageWindow(kind));
    const QList<std::optional<double>> maturationAverage = movingAverage(maturation, averageWindow(kind));
    // The averages are indexed like calendar, not like s.points, which starts later when there are
    // look-back days. Points are matched by the start of their calendar period because their own
    // dates can differ: in a range from Wednesday 11 March 2026 the first week is dated the 11th
    // here, but the 9th in calendar if the look-back days include that Monday.
    for (TrendPoint &p : s.points) {
        const TrendDay &f = p.figures;
        markShare(p.ph, f.phShare(), s.phCentre, f.enabled, options.targetPh);
        markShare(p.maturation, f.maturationShare(), s.maturationCentre, f.enabled, options.targetMaturation);
        for (qsizetype k = 0; k < calendar.size(); ++k)
            if (periodStart(kind, calendar[k].figures.date) == periodStart(kind, f.date)) {
                p.ph.average = phAverage[k];
                p.maturation.average = maturationAverage[k];
            }
    }
    return s;
}

}  // namespace

TrendModel::TrendModel(const TrendData &data, const TrendOptions &options)
    : m_heading(data.heading), m_options(options)
{
    // The kind must be settled before build(), which groups the days by it. A kind chosen in the
    // options wins over the one derived from the range's length.
    m_kind = options.by ? *options.by : periodKindForRange(data.heading.from, data.heading.to);
    m_crossesYear = data.heading.from.year() != data.heading.to.year();
    build(data);
}

void TrendModel::build(const TrendData &data)
{
    // The series come first, because periodCount(), seriesCount() and series(), used further down,
    // read m_total and m_lines.
    m_total = seriesOf(m_kind, data.daysBefore, data.days, m_options);
    // Each line's days must cover the same periods as the total's, since rows, alerts and cell()
    // use one period index for every series.
    for (const TrendLineDays &line : data.lineDays) {
        TrendSeries s = seriesOf(m_kind, line.daysBefore, line.days, m_options);
        s.line = line.line;
        m_lines << s;
    }
    m_destinations = trendDestinationColumns(data);

    using Kind = TrendColumn::Kind;
    m_columns << TrendColumn{Kind::Date, TrendShare::Ph, -1, QStringLiteral("Data do Abate"),
                             QStringLiteral("DATA_ABATE"), true};
    if (!m_lines.isEmpty())
        m_columns << TrendColumn{Kind::Line, TrendShare::Ph, -1, QStringLiteral("Linha"),
                                 QStringLiteral("LINHA_PRODUCAO"), true};
    m_columns << TrendColumn{Kind::Enabled, TrendShare::Ph, -1, trendtext::enabled, QStringLiteral("HABILITADOS"), true};
    // Counts and shares of both measures come first, as table columns. The loop after this one
    // adds the columns whose last value, inTable, is false.
    for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
        const bool ph = s == TrendShare::Ph;
        const QString name = ph ? QStringLiteral("PH") : QStringLiteral("MATURACAO");
        const QString shown = ph ? QStringLiteral("PH") : QStringLiteral("Maturação");
        m_columns << TrendColumn{Kind::Disqualified, s, -1, ph ? trendtext::ph : trendtext::maturation,
                                 QStringLiteral("DESCLASSIFICADOS_") + name, true};
        m_columns << TrendColumn{Kind::Share, s, -1, QStringLiteral("% ") + shown, QStringLiteral("PERCENTUAL_") + name,
                                 true};
    }
    for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
        const bool ph = s == TrendShare::Ph;
        const QString name = ph ? QStringLiteral("PH") : QStringLiteral("MATURACAO");
        const QString shown = ph ? QStringLiteral("PH") : QStringLiteral("Maturação");
        m_columns << TrendColumn{Kind::Average, s, -1, QStringLiteral("Média %1").arg(shown),
                                 QStringLiteral("MEDIA_") + name, false};
        m_columns << TrendColumn{Kind::Lower, s, -1, QStringLiteral("Limite inferior %1").arg(shown),
                                 QStringLiteral("LIMITE_INFERIOR_") + name, false};
        m_columns << TrendColumn{Kind::Upper, s, -1, QStringLiteral("Limite superior %1").arg(shown),
                                 QStringLiteral("LIMITE_SUPERIOR_") + name, false};
        // Target columns exist only for a share with a target, so each share adds four columns
        // here without one and six with one. Readers should go by a column's kind, not by a fixed
        // position.
        if (target(s))
            m_columns << TrendColumn{Kind::Target, s, -1, QStringLiteral("Meta %1").arg(shown),
                                     QStringLiteral("META_") + name, false};
        m_columns << TrendColumn{Kind::AboveLimit, s, -1, QStringLiteral("Fora de controle %1").arg(shown),
                                 QStringLiteral("FORA_CONTROLE_") + name, false};
        if (target(s))
            m_columns << TrendColumn{Kind::AboveTarget, s, -1, QStringLiteral("Acima da meta %1").arg(shown),
                                     QStringLiteral("ACIMA_META_") + name, false};
    }
    for (int k = 0; k < m_destinations.size(); ++k)
        m_columns << TrendColumn{Kind::Destination, TrendShare::Ph, k, m_destinations[k].sigla, m_destinations[k].sigla,
                                 true};
    m_columns << TrendColumn{Kind::DomesticMarket, TrendShare::Ph, -1, trendtext::domesticMarket,
                             QStringLiteral("MERCADO_INTERNO"), true};

    // Period outside, series inside: with two lines the rows run (0,0), (0,1), (0,2), (1,0), so a
    // period's total stands directly above its lines.
    for (int p = 0; p < periodCount(); ++p)
        for (int s = 0; s < seriesCount(); ++s)
            m_rows << TrendRow{p, s};

    // The chambers: each chamber-period the sum of its days, ranked over the range.
    std::map<std::tuple<double, double>, TrendChamber> chambers;  // (line, number)
    std::map<std::tuple<QDate, double, double>, TrendChamberPeriod> periods;  // (first day, line, number)
    for (const TrendChamberDay &c : data.chambers) {
        // Clipped to the range's start like the points' own dates, because chamberPeriod() looks a
        // chamber up by the date of the total's point. An unclipped Monday before the range would
        // not be found.
        const QDate first = std::max(periodStart(m_kind, c.date), data.heading.from);
        TrendChamberPeriod &p = periods[{first, c.line, c.number}];
        p.first = first;
        p.line = c.line;
        p.number = c.number;
        p.enabled += c.enabled;
        p.disqualifiedPh += c.disqualifiedPh;
        p.disqualifiedMaturation += c.disqualifiedMaturation;
        TrendChamber &t = chambers[{c.line, c.number}];
        t.line = t.total.line = c.line;
        t.number = t.total.number = c.number;
        t.total.first = data.heading.from;
        t.total.enabled += c.enabled;
        t.total.disqualifiedPh += c.disqualifiedPh;
        t.total.disqualifiedMaturation += c.disqualifiedMaturation;
    }
    for (const auto &[key, c] : chambers)
        m_chambers << c;
    // A chamber without enabled halves counts as -1 and so ranks below one with a share of 0. The
    // sort is stable, so equal shares keep the map's order by line, then number.
    std::stable_sort(m_chambers.begin(), m_chambers.end(), [](const TrendChamber &a, const TrendChamber &b) {
        return a.total.phShare().value_or(-1) > b.total.phShare().value_or(-1);
    });
    double hottest = 0;
    for (const auto &[key, p] : periods) {
        // The size before appending is the index of the entry about to be added. The list runs by
        // first day, line and number, independent of the ranking in m_chambers.
        m_chamberPeriodIndex[{p.line, p.number, p.first}] = int(m_chamberPeriods.size());
        m_chamberPeriods << p;
        hottest = std::max(hottest, p.phShare().value_or(0));
    }
    // The lower bound keeps a small positive top when no chamber has a pH share above 0. A highest
    // share of 0.037 gives a top of 0.05.
    m_heatTop = trendNiceCeiling(std::max(hottest, 0.001));

    // One alert per period, series and share, carrying both flags, so a share that is beyond its
    // limit and its target is listed once.
    for (int p = 0; p < periodCount(); ++p)
        for (int s = 0; s < seriesCount(); ++s)
            for (const TrendShare share : {TrendShare::Ph, TrendShare::Maturation}) {
                const TrendShareStat &stat = series(s).points[p].stat(share);
                if (stat.aboveLimit || stat.aboveTarget)
                    m_alerts << TrendAlert{p, s, share, stat.aboveLimit, stat.aboveTarget};
            }

    double highestShare = 0;
    qint64 mostEnabled = 0;
    for (int s = 0; s < seriesCount(); ++s)
        for (const TrendPoint &p : series(s).points) {
            for (const TrendShare share : {TrendShare::Ph, TrendShare::Maturation}) {
                const TrendShareStat &stat = p.stat(share);
                // Averages are included because they draw on periods before the range and can lie
                // above every share within it.
                highestShare = std::max({highestShare, stat.share.value_or(0), stat.average.value_or(0)});
            }
            if (s == 0)
                mostEnabled = std::max(mostEnabled, p.figures.enabled);
        }
    for (const TrendShare share : {TrendShare::Ph, TrendShare::Maturation}) {
        highestShare = std::max(highestShare, m_total.centre(share).value_or(0));
        highestShare = std::max(highestShare, target(share).value_or(0));
    }
    // Shares are fractions, the axis is in per cent: a highest share of 0.037 becomes 3.7, which
    // gives a top of 5 with ticks one apart. The minimum of 0.1 keeps the axis usable when every
    // share is 0.
    m_shareScale = scaleUpTo(std::max(highestShare * 100.0, 0.1), 5);
    m_enabledScale = scaleUpTo(double(std::max<qint64>(mostEnabled, 1)), 5);
    // Replaces the decimals worked out from the step, since this axis counts whole halves.
    m_enabledScale.decimals = 0;
}

// The period is an index into the total's points and must be below periodCount(). None means the
// chamber has no row in that period, which differs from a row with zero halves.
std::optional<TrendChamberPeriod> TrendModel::chamberPeriod(const TrendChamber &chamber, int period) const
{
    const auto found = m_chamberPeriodIndex.find({chamber.line, chamber.number, m_total.points[period].figures.date});
    if (found == m_chamberPeriodIndex.end())
        return std::nullopt;
    return m_chamberPeriods[found->second];
}

// Date and line are answered first, as they are shown even without slaughter. The other kinds then
// fill the cell through count or share; a missing value leaves the type Empty, so an output can
// tell "no figure" from 0.
TrendCell TrendModel::cell(const TrendRow &row, const TrendColumn &column) const
{
    using Kind = TrendColumn::Kind;
    const TrendPoint &p = point(row);
    const TrendDay &f = p.figures;
    TrendCell c;
    const auto count = [&](qint64 v) {
        c.type = TrendCell::Type::Count;
        c.count = v;
    };
    const auto share = [&](const std::optional<double> &v) {
        if (v) {
            c.type = TrendCell::Type::Share;
            c.share = *v;
        }
    };
    switch (column.kind) {
    case Kind::Date:
        c.type = TrendCell::Type::Date;
        c.date = f.date;
        return c;
    case Kind::Line:
        c.type = TrendCell::Type::Text;
        // Series 0 is the total, so line k sits at index k - 1. The line's id is a double and is
        // written without decimals.
        c.text = row.series == 0 ? QStringLiteral("Todas")
                                 : QString::number(m_lines[row.series - 1].line->id, 'f', 0);
        return c;
    default:
        break;
    }
    // A period without slaughter: nothing but its date (and line), never zeros.
    if (!f.slaughter)
        return c;
    const TrendShareStat &stat = p.stat(column.share);
    switch (column.kind) {
    case Kind::Enabled:
        count(f.enabled);
        break;
    case Kind::Disqualified:
        count(column.share == TrendShare::Ph ? f.disqualifiedPh : f.disqualifiedMaturation);
        break;
    case Kind::Share:
        share(stat.share);
        c.marked = stat.aboveLimit || stat.aboveTarget;
        break;
    case Kind::Average:
        share(stat.average);
        break;
    case Kind::Lower:
        share(stat.lower);
        break;
    case Kind::Upper:
        share(stat.upper);
        break;
    case Kind::Target:
        share(target(column.share));
        break;
    case Kind::AboveLimit:
    case Kind::AboveTarget:
        // A flag needs a share to judge, and for the target also a target. Otherwise the cell
        // stays Empty instead of claiming "not above".
        if (stat.share && (column.kind == Kind::AboveLimit || target(column.share))) {
            c.type = TrendCell::Type::Flag;
            c.flag = column.kind == Kind::AboveLimit ? stat.aboveLimit : stat.aboveTarget;
        }
        break;
    case Kind::Destination: {
        // A destination without halves in a period with slaughter had none: 0, not a blank.
        const double id = m_destinations[column.destination].id;
        auto it = std::find_if(f.destinations.begin(), f.destinations.end(),
                               [&](const TrendDestinationCount &d) { return d.id == id; });
        count(it == f.destinations.end() ? 0 : it->halves);
        break;
    }
    case Kind::DomesticMarket:
        count(f.domesticMarket);
        break;
    default:
        break;
    }
    return c;
}

QString TrendModel::axisLabel(int period) const
{
    // The first day is clipped to the range, so a week cut by the range's start is labelled with
    // the range's first day, not its Monday.
    const QDate d = m_total.points[period].figures.date;
    if (m_kind == TrendPeriodKind::Month)
        return d.toString(QStringLiteral("MM/yyyy"));
    // Where the range crosses a year, each label carries its year.
    return d.toString(m_crossesYear ? QStringLiteral("dd/MM/yy") : QStringLiteral("dd/MM"));
}

QString TrendModel::periodText(int period) const
{
    const TrendPoint &p = m_total.points[period];
    const QString first = p.figures.date.toString(QStringLiteral("dd/MM/yyyy"));
    switch (m_kind) {
    case TrendPeriodKind::Day:
        return first;
    case TrendPeriodKind::Week:
        // Both ends are the days present in the range: a first week cut at Wednesday reads "semana
        // de 11/03/2026 a 15/03/2026".
        return QStringLiteral("semana de %1 a %2").arg(first, p.last.toString(QStringLiteral("dd/MM/yyyy")));
    case TrendPeriodKind::Month:
        return p.figures.date.toString(QStringLiteral("MM/yyyy"));
    }
    return first;
}

QString TrendModel::averageName(TrendShare s) const
{
    const int n = averageWindow(m_kind);
    const QString unit = m_kind == TrendPeriodKind::Day    ? QStringLiteral("dias")
                         : m_kind == TrendPeriodKind::Week ? QStringLiteral("semanas")
                                                           : QStringLiteral("meses");
    // Chained arg() calls each fill the lowest marker left, so the order of the calls matters. The
    // inserted texts contain no percent markers that a later call could replace.
    return QStringLiteral("%1 - média de %2 %3")
        .arg(s == TrendShare::Ph ? QStringLiteral("PH") : QStringLiteral("Maturação"))
        .arg(n)
        .arg(unit);
}

}  // namespace r211
