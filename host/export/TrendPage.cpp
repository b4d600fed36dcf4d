/*
 * Builds the trend's HTML page as one string, with its style sheet and SVG charts inline, from a
 * finished model and a list of the daily files found beside the page. trendPageHtml() puts the
 * parts in order: heading, alerts, chart with legend, a second chart when the model has series per
 * line, the table of periods and the chambers. The parts share anchors made from a period's first
 * day, so that alerts and chart points lead to table rows. They also share class names with the
 * style sheet, so a name changed in one place must change in the other. existingDayFiles() is
 * called beforehand to find the files.
 */
#include "TrendPage.h"

#include "platform/text/XmlText.h"
#include "reports/R211TrendChart.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace r211export {
namespace {

using r211::TrendShare;

// The chart's canvas (SVG user units) and its plot area.
constexpr double kWidth = 800, kHeight = 380;
// The margins hold the axis labels. The plot runs from 64 to 728 across and from 16 to 336 down,
// so it is 664 units wide and 320 high; y grows downwards, which is why kBottom is the larger
// number.
constexpr double kLeft = 64, kRight = kWidth - 72, kTop = 16, kBottom = kHeight - 44;
// The upper bound from which axes() works out how many periods to skip between two labels.
constexpr int kMostDateLabels = 12;


// Text from the model must pass through here once before it enters the page, in element content
// and in attribute values alike. Helpers that return finished HTML have done so already, and
// escaping their result again would show the tags as text.
QString esc(const QString &text)
{
    return textrules::xmlEscaped(text);
}

// QString::number ignores the locale and writes a decimal point, as SVG coordinates need; a
// Portuguese locale's comma would split one number into two.
QString num(double v) { return QString::number(v, 'f', 1); }

QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Gives "dia-2024-03-05" for 5 March 2024. table() sets it as a row's id, while alerts() and
// periodTarget() link to it; all of them must pass the period's first day, or the link finds no
// row.
QString anchorOf(const QDate &d) { return QStringLiteral("dia-") + d.toString(Qt::ISODate); }

// The name is percent-encoded as UTF-8, so the result is plain ASCII and fromLatin1 loses nothing:
// "linha 1.pdf" becomes "linha%201.pdf".
QString href(const QString &name) { return esc(QString::fromLatin1(QUrl::toPercentEncoding(name, "-._~"))); }

// QColor::name() gives the form #rrggbb, which CSS takes as it is.
QString colourText(const QColor &c) { return c.name(); }

// Where a period's point goes: the only PDF of its only day, else its row in the table.
QString periodTarget(const r211::TrendPoint &p, const DayFiles &files)
{
    // figures.date is the period's first day and `last` its last, so equal dates mean a period of
    // one day. The result is a file's address, a fragment starting with "#", or empty for no link;
    // firstCell() tells the first two apart by that "#".
    if (p.figures.date == p.last) {
        // Only a single PDF is linked directly. With two PDFs, one for each of two lines, or with
        // just a CSV, the point leads to the table row, where each file has its own link.
        const QList<DayFile> &of = files.value(p.figures.date);
        const auto pdfs = std::count_if(of.begin(), of.end(), [](const DayFile &f) { return f.kind == u"PDF"; });
        if (pdfs == 1)
            for (const DayFile &f : of)
                if (f.kind == u"PDF")
                    return href(f.name);
        if (of.isEmpty())
            return {};
        return u'#' + anchorOf(p.figures.date);
    }
    // One day with a file is enough to link a longer period to its row, since firstCell() lists
    // the files of all its days there. With none the point gets no link.
    for (QDate d = p.figures.date; d <= p.last; d = d.addDays(1))
        if (files.contains(d))
            return u'#' + anchorOf(p.figures.date);
    return {};
}

// The %NAME% marks are replaced by the model's colours in trendPageHtml(). The order of rules
// matters: "svg circle.marca" weighs as much as "svg .ph circle", so it must come later for the
// ring to stay unfilled. On narrow screens the SVG text doubles to 24px because its size counts in
// chart units: 800 units shown 400 pixels wide would shrink 12px to 6. Elements of class
// "secundario" are hidden there to make room.
const char *kStyle = R"(
:root { color-scheme: light; --ph: %PH%; --maturacao: %MAT%; --habilitados: %ENABLED%; --meta: %TARGET%; --marca: %MARK%; }
* { box-sizing: border-box; }
body { margin: 0; font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #1a1a1a;
       background: #fff; line-height: 1.35; }
main { max-width: 1240px; margin: 0 auto; padding: 16px; }
h1 { font-size: 1.4rem; margin: 0 0 .4rem; }
h2 { font-size: 1.1rem; margin: 1rem 0 .4rem; }
header p { margin: .1rem 0; overflow-wrap: anywhere; }
.alertas { border-left: 4px solid var(--marca); background: #fff6e8; padding: .3rem .8rem; margin: .6rem 0; }
.alertas h2 { margin: .3rem 0; }
.alertas ul { margin: .2rem 0; padding-left: 1.2rem; }
figure { margin: 1rem 0; }
svg.grafico { display: block; width: 100%; height: auto; }
svg .grade line { stroke: #e2e2e2; stroke-width: 1; }
svg .eixo line { stroke: #606060; stroke-width: 1; }
svg text { font-size: 12px; fill: #303030; }
svg .habilitados rect { fill: var(--habilitados); }
svg .serie path { fill: none; stroke-width: 2; }
svg .ph path { stroke: var(--ph); }
svg .ph circle { fill: var(--ph); }
svg .maturacao path { stroke: var(--maturacao); }
svg .maturacao circle { fill: var(--maturacao); }
svg .media path { fill: none; stroke-width: 1.5; stroke-dasharray: 6 4; }
svg .limite path { fill: none; stroke-width: 1.2; stroke-dasharray: 1.5 3; opacity: .6; }
svg .centro line { stroke-width: 1; opacity: .6; }
svg .meta line { stroke: var(--meta); stroke-width: 1.5; stroke-dasharray: 8 3; }
svg .ph-cor path, svg .ph-cor line { stroke: var(--ph); }
svg .maturacao-cor path, svg .maturacao-cor line { stroke: var(--maturacao); }
svg circle { r: 3.5px; }
svg circle.marca { fill: none; stroke: var(--marca); stroke-width: 2.5; r: 7px; }
figcaption ul { list-style: none; padding: 0; margin: .5rem 0; display: flex; flex-wrap: wrap; gap: .4rem 1.2rem; }
.amostra { display: inline-block; width: 1.6em; height: .6em; margin-right: .4em; vertical-align: middle; }
.tabela { overflow: auto; max-width: 100%; max-height: 80vh; border: 1px solid #d0d0d0; }
.mapa { overflow-x: auto; max-width: 100%; }
table { border-collapse: separate; border-spacing: 0; width: 100%; font-size: .85rem; }
caption { text-align: left; font-weight: bold; padding: .4rem; }
th, td { padding: .25rem .35rem; border-bottom: 1px solid #e4e4e4; text-align: right; white-space: nowrap; }
.tabela thead th { background: #ebebeb; position: sticky; top: 0; z-index: 2; white-space: normal; vertical-align: bottom; }
.tabela tbody th { text-align: left; font-weight: normal; position: sticky; left: 0; background: #fff; z-index: 1;
                   white-space: normal; min-width: 6.2em; }
.tabela thead th:first-child { left: 0; z-index: 3; }
tbody th .arquivos { display: block; font-size: .75rem; }
tbody th .arquivos a { margin-right: .4em; display: inline-block; }
tr.total th, tr.total td { font-weight: bold; }
tr.linha th { color: #555; }
tr.sem-abate td, tr.sem-abate th { color: #808080; background: #fafafa; }
td.marcado { background: #ffe0b0; font-weight: bold; }
td.marcado::after { content: " \25B2"; color: var(--marca); }
table.mapa-camaras td { color: #000; min-width: 3em; text-align: center; }
table.mapa-camaras td.escuro { color: #fff; }
footer { font-size: .85rem; color: #555; margin-top: 1rem; }
@media (max-width: 600px) {
  main { padding: 10px; }
  h1 { font-size: 1.15rem; }
  svg text { font-size: 24px; }
  svg .secundario { display: none; }
  svg circle { r: 6px; }
  svg .serie path { stroke-width: 3; }
  table { font-size: .8rem; }
  th, td { padding: .2rem .25rem; }
}
)";

// The chart as inline SVG, from the model's scales, colours and marks.
class Chart {
public:
    // `lines` chooses between two charts: false draws the total with bars, averages, limits and
    // targets; true draws just the two shares of each line.
    Chart(const r211::TrendModel &model, const DayFiles &files, bool lines)
        : m_model(model), m_files(files), m_lines(lines)
    {
    }

    // SVG paints in document order, so what is added later lies on top: the axes first, then bars,
    // limits, centres and targets, then the averages, and last the series, whose points must stay
    // clickable.
    QString svg() const
    {
        QString out;
        // The texts are filled in by one arg() call with several strings, which replaces the marks
        // in a single pass; a "%1" inside one of the texts would stay as it is.
        out += QStringLiteral("<svg class=\"grafico\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" "
                              "role=\"img\" aria-label=\"%3\">\n")
                   .arg(num(kWidth), num(kHeight),
                        esc(m_lines ? r211::trendtext::shareAxis + QStringLiteral(" por linha")
                                    : QStringLiteral("%1 e %2 por %3, em %4; %5 em barras, no eixo da direita. "
                                                     "Tracejadas: as médias; pontilhadas: os limites de controle.")
                                          .arg(r211::trendtext::ph, r211::trendtext::maturation,
                                               r211::periodWord(m_model.kind()), r211::trendtext::shareAxis,
                                               r211::trendtext::enabled)));
        out += axes();
        if (m_lines) {
            // Both shares of a line have the same colour, chosen by its index k, and the dotted
            // stroke marks maturation. The legend in trendPageHtml() uses the same index, so the
            // two must walk the lines in the same order.
            for (int k = 0; k < m_model.lines().size(); ++k) {
                const r211::TrendSeries &s = m_model.lines()[k];
                const QString id = QString::number(s.line->id, 'f', 0);
                out += series(s, TrendShare::Ph, QStringLiteral("linha-%1-ph").arg(id), r211::trendcolour::ofLine(k), false);
                out += series(s, TrendShare::Maturation, QStringLiteral("linha-%1-maturacao").arg(id),
                              r211::trendcolour::ofLine(k), true);
            }
        } else {
            out += bars();
            const r211::TrendSeries &total = m_model.total();
            // Limits, centres and targets of both shares are drawn before the averages of either,
            // hence a second loop over the same shares below.
            for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
                const QString cls = s == TrendShare::Ph ? QStringLiteral("ph") : QStringLiteral("maturacao");
                out += line(QStringLiteral("limite %1-cor").arg(cls), cls + QStringLiteral("-limite"),
                            QStringLiteral("%1 - limite de controle superior").arg(shareName(s)),
                            values(total, s, &r211::TrendShareStat::upper));
                // The centre is one value for the whole range, so a straight line across the plot
                // does. data-value keeps six decimals, while the coordinates are rounded to one.
                if (const auto centre = total.centre(s))
                    out += QStringLiteral("<g class=\"centro %1-cor\" data-serie=\"%1-centro\" data-value=\"%2\">"
                                          "<line x1=\"%3\" y1=\"%4\" x2=\"%5\" y2=\"%4\"/></g>\n")
                               .arg(cls, QString::number(*centre, 'f', 6), num(kLeft), num(y(*centre)), num(kRight));
                // Targets are fractions and the scale's top is a percentage, hence the division by
                // 100. With a top of 5 and a target of 0.08 the line is drawn at 0.05, the upper
                // edge, while data-value still says 0.080000.
                if (const auto t = m_model.target(s))
                    out += QStringLiteral("<g class=\"meta\" data-serie=\"%1-meta\" data-value=\"%2\">"
                                          "<line x1=\"%3\" y1=\"%4\" x2=\"%5\" y2=\"%4\"/></g>\n")
                               .arg(cls, QString::number(*t, 'f', 6), num(kLeft),
                                    num(y(std::min(*t, m_model.shareScale().top / 100))), num(kRight));
            }
            for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
                const QString cls = s == TrendShare::Ph ? QStringLiteral("ph") : QStringLiteral("maturacao");
                out += line(QStringLiteral("media %1-cor").arg(cls), cls + QStringLiteral("-media"),
                            m_model.averageName(s), values(total, s, &r211::TrendShareStat::average));
            }
            out += series(total, TrendShare::Ph, QStringLiteral("ph"), r211::trendcolour::ph, false);
            out += series(total, TrendShare::Maturation, QStringLiteral("maturacao"), r211::trendcolour::maturation, false);
        }
        out += QStringLiteral("</svg>\n");
        return out;
    }

private:
    static QString shareName(TrendShare s) { return s == TrendShare::Ph ? QStringLiteral("PH") : QStringLiteral("Maturação"); }

    int n() const { return m_model.periodCount(); }
    // Each period has an equal band and its point sits in the middle. With 10 periods a band is
    // 66.4 wide, so period 0 lies at 97.2 and period 9 at 694.8. std::max keeps the division valid
    // when there are no periods.
    double x(int period) const { return kLeft + (period + 0.5) * (kRight - kLeft) / std::max(n(), 1); }
    // Takes a fraction, while the scale counts in percent. With a top of 5, a share of 0.025 is
    // half the height: 336 - 160 = 176. A share beyond the top is held at the upper edge, 16,
    // instead of leaving the plot.
    double y(double share) const
    {
        const double top = m_model.shareScale().top;
        return kBottom - (kBottom - kTop) * std::min(share * 100.0, top) / top;
    }
    // Counts have their own scale, the right-hand axis. Unlike y() this does not clamp, so a count
    // above the scale's top would be drawn beyond the plot.
    double yEnabled(double halves) const { return kBottom - (kBottom - kTop) * halves / m_model.enabledScale().top; }

    // `what` is a pointer to a member, so one function can collect the limits or the averages.
    // Periods without a value stay in the list as empty entries, because line() takes an entry's
    // index as its period.
    static QList<std::optional<double>> values(const r211::TrendSeries &s, TrendShare share,
                                               std::optional<double> r211::TrendShareStat::*what)
    {
        QList<std::optional<double>> v;
        for (const r211::TrendPoint &p : s.points)
            v << p.stat(share).*what;
        return v;
    }

    QString axes() const
    {
        const r211::TrendScale &shares = m_model.shareScale(), &enabled = m_model.enabledScale();
        QString out = QStringLiteral("<g class=\"grade\">");
        // Grid lines follow the share scale only. The ticks are percentages like the top, so the
        // position is worked out here directly; y() expects a fraction and would multiply by 100
        // again.
        for (const double tick : shares.ticks) {
            const double ty = kBottom - (kBottom - kTop) * tick / shares.top;
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>").arg(num(kLeft), num(ty), num(kRight));
        }
        out += QStringLiteral("</g>\n<g class=\"eixo\">");
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>").arg(num(kLeft), num(kBottom), num(kRight));
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>").arg(num(kLeft), num(kTop), num(kBottom));
        // The right-hand axis belongs to the bars, which the chart by line does not draw.
        if (!m_lines)
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>").arg(num(kRight), num(kTop), num(kBottom));
        for (int k = 0; k < shares.ticks.size(); ++k) {
            const double ty = kBottom - (kBottom - kTop) * shares.ticks[k] / shares.top;
            // Every second label gets the class that the style sheet hides on narrow screens; tick
            // 0 always keeps its label.
            const QString cls = k % 2 ? QStringLiteral(" class=\"secundario\"") : QString();
            out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" text-anchor=\"end\" dominant-baseline=\"middle\">%4</text>")
                       .arg(cls, num(kLeft - 6), num(ty), esc(r211::trendTickText(shares, shares.ticks[k], true)));
        }
        if (!m_lines)
            for (int k = 0; k < enabled.ticks.size(); ++k) {
                const double ty = kBottom - (kBottom - kTop) * enabled.ticks[k] / enabled.top;
                const QString cls = k % 2 ? QStringLiteral(" class=\"secundario\"") : QString();
                out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" dominant-baseline=\"middle\">%4</text>")
                           .arg(cls, num(kRight + 6), num(ty), esc(r211::trendTickText(enabled, enabled.ticks[k], false)));
            }
        // The periods under the axis: at most a dozen; on a phone every other one.
        const int step = std::max(1, (n() + kMostDateLabels - 1) / kMostDateLabels);
        // The step is the period count divided by 12, rounded up: 12 periods give 1, 13 give 2,
        // and 31 give 3, with labels at 0, 3 and so on to 30, eleven in all. `shown` counts labels
        // and not periods: with a step of 2 the index i is always even, and a test on it would
        // hide none.
        for (int i = 0, shown = 0; i < n(); i += step, ++shown) {
            const QString cls = shown % 2 ? QStringLiteral(" class=\"secundario\"") : QString();
            out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" text-anchor=\"middle\" dominant-baseline=\"hanging\">%4</text>")
                       .arg(cls, num(x(i)), num(kBottom + 6), esc(m_model.axisLabel(i)));
        }
        out += QStringLiteral("</g>\n");
        return out;
    }

    QString bars() const
    {
        // A bar takes 70% of its band and starts 35% left of the middle, which centres it on x(i).
        // With 10 periods the band is 66.4, so the first bar begins near 74.0 and is 46.5 wide.
        const double band = (kRight - kLeft) / std::max(n(), 1);
        QString out = QStringLiteral("<g class=\"serie habilitados\" data-serie=\"habilitados\" aria-label=\"%1\">\n")
                          .arg(esc(r211::trendtext::enabled));
        for (int i = 0; i < n(); ++i) {
            const r211::TrendDay &d = m_model.total().points[i].figures;
            // A period without slaughter gets no bar at all, rather than one of height zero with a
            // tooltip.
            if (!d.slaughter)
                continue;
            // SVG rectangles hang from their upper edge, so y is the bar's top and the height is
            // what remains down to the base line.
            const double top = yEnabled(double(d.enabled));
            out += QStringLiteral("<rect data-date=\"%1\" data-value=\"%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\">"
                                  "<title>%7: %8 %9</title></rect>\n")
                       .arg(d.date.toString(Qt::ISODate), QString::number(d.enabled), num(x(i) - band * 0.35), num(top),
                            num(band * 0.7), num(kBottom - top), esc(m_model.periodText(i)),
                            r211::trendCountText(d.enabled), esc(r211::trendtext::enabled.toLower()));
        }
        out += QStringLiteral("</g>\n");
        return out;
    }

    // A path through the periods with a value, broken where one has none.
    QString line(const QString &cls, const QString &serie, const QString &name,
                 const QList<std::optional<double>> &v) const
    {
        // "M" starts a stretch and "L" continues it. Values in periods 0, 1 and 3 give M, L, M:
        // the gap at 2 is left open and not bridged. A value alone between two gaps is just an
        // "M", which draws nothing.
        QString path;
        bool drawing = false;
        for (int i = 0; i < v.size(); ++i) {
            if (!v[i]) {
                drawing = false;
                continue;
            }
            path += QStringLiteral("%1%2 %3 ").arg(drawing ? QStringLiteral("L") : QStringLiteral("M"), num(x(i)), num(y(*v[i])));
            drawing = true;
        }
        // The group is written even when no period has a value; only the path inside it is left
        // out.
        QString out = QStringLiteral("<g class=\"%1\" data-serie=\"%2\" aria-label=\"%3\">").arg(cls, serie, esc(name));
        if (!path.isEmpty())
            out += QStringLiteral("<path d=\"%1\"/>").arg(path.trimmed());
        return out + QStringLiteral("</g>\n");
    }

    // A share's line and a point for each period with one; periods that
    // stand out ringed.
    QString series(const r211::TrendSeries &s, TrendShare share, const QString &serie, const QColor &colour,
                   bool dotted) const
    {
        // The path and the points are gathered in one pass but kept apart, so that the points can
        // be written after the path and lie on top of it.
        QString path, points;
        bool drawing = false;
        const QString name = (s.line ? QStringLiteral("Linha %1 - ").arg(s.line->id, 0, 'f', 0) : QString())
                             + (share == TrendShare::Ph ? r211::trendtext::ph : r211::trendtext::maturation);
        for (int i = 0; i < n(); ++i) {
            const r211::TrendPoint &p = s.points[i];
            const r211::TrendShareStat &stat = p.stat(share);
            // A period without a share has no point and breaks the line, as in line(). This check
            // must come before the share is read below.
            if (!stat.share) {
                drawing = false;
                continue;
            }
            path += QStringLiteral("%1%2 %3 ").arg(drawing ? QStringLiteral("L") : QStringLiteral("M"), num(x(i)),
                                                   num(y(*stat.share)));
            drawing = true;
            // The count behind the share, for the tooltip, which reads like "share (part of
            // enabled)". It has to follow the same choice as `stat`, or the count would belong to
            // the other share.
            const qint64 part = share == TrendShare::Ph ? p.figures.disqualifiedPh : p.figures.disqualifiedMaturation;
            QString circle = QStringLiteral("<circle data-date=\"%1\" data-value=\"%2\" cx=\"%3\" cy=\"%4\">"
                                            "<title>%5: %6 %7 (%8 de %9)</title></circle>")
                                 .arg(p.figures.date.toString(Qt::ISODate), QString::number(*stat.share, 'f', 4),
                                      num(x(i)), num(y(*stat.share)), esc(m_model.periodText(i)), esc(name),
                                      r211::trendShareText(*stat.share), r211::trendCountText(part),
                                      r211::trendCountText(p.figures.enabled));
            // The ring is a second, unfilled circle around the point. One ring stands for either
            // reason or both; the table's tooltip tells which.
            if (stat.aboveLimit || stat.aboveTarget)
                circle += QStringLiteral("<circle class=\"marca\" data-marca=\"%1\" cx=\"%2\" cy=\"%3\"/>")
                              .arg(p.figures.date.toString(Qt::ISODate), num(x(i)), num(y(*stat.share)));
            // Only the total's points become links; those of a single line stay plain. The link
            // wraps point and ring together, so a click on either works.
            const QString target = s.line ? QString() : periodTarget(p, m_files);
            points += target.isEmpty() ? circle : QStringLiteral("<a href=\"%1\">%2</a>").arg(target, circle);
            points += u'\n';
        }
        // A line's colour is set on the group and its circles inherit it; the path keeps "fill:
        // none" from the style sheet's own rule. The total needs no inline style, as its classes
        // "ph" and "maturacao" already have colours.
        const QString style = s.line ? QStringLiteral(" style=\"stroke: %1; fill: %1\"").arg(colourText(colour)) : QString();
        QString out = QStringLiteral("<g class=\"serie %1\" data-serie=\"%1\" aria-label=\"%2\"%3>\n")
                          .arg(s.line ? QStringLiteral("linha") : serie, esc(name), style);
        if (s.line)
            out = QStringLiteral("<g class=\"serie linha\" data-serie=\"%1\" aria-label=\"%2\"%3>\n").arg(serie, esc(name), style);
        if (!path.isEmpty())
            out += QStringLiteral("<path d=\"%1\"%2/>\n")
                       .arg(path.trimmed(), dotted ? QStringLiteral(" stroke-dasharray=\"2 3\"") : QString());
        out += points + QStringLiteral("</g>\n");
        return out;
    }

    // Model and files are held by reference, so both must outlive the chart; here it lives just
    // for one svg() call.
    const r211::TrendModel &m_model;
    const DayFiles &m_files;
    bool m_lines;
};

QString legend(const r211::TrendModel &model)
{
    QString out = QStringLiteral("<figcaption><ul>");
    // `var` names a CSS colour variable and `kind` the swatch's shape; any kind other than dashed,
    // dotted or ring gives the solid block. The inner arg() puts the variable into the style
    // before the outer one places that style in the item.
    const auto item = [&](const char *var, const QString &text, const char *kind) {
        QString swatch = QStringLiteral("background: var(%1)");
        if (qstrcmp(kind, "dashed") == 0)
            swatch = QStringLiteral("background: repeating-linear-gradient(90deg, var(%1) 0 6px, transparent 6px 10px); height: .2em");
        else if (qstrcmp(kind, "dotted") == 0)
            swatch = QStringLiteral("background: repeating-linear-gradient(90deg, var(%1) 0 2px, transparent 2px 5px); height: .2em");
        else if (qstrcmp(kind, "ring") == 0)
            swatch = QStringLiteral("border: 2px solid var(%1); border-radius: 50%; width: .9em; height: .9em; background: none");
        out += QStringLiteral("<li><span class=\"amostra\" style=\"%1\"></span>%2</li>")
                   .arg(swatch.arg(QLatin1String(var)), esc(text));
    };
    item("--ph", r211::trendtext::ph, "solid");
    item("--maturacao", r211::trendtext::maturation, "solid");
    item("--ph", model.averageName(TrendShare::Ph), "dashed");
    item("--maturacao", model.averageName(TrendShare::Maturation), "dashed");
    item("--ph", QStringLiteral("PH - limite de controle"), "dotted");
    item("--maturacao", QStringLiteral("Maturação - limite de controle"), "dotted");
    // A target appears only when it is set, as in the chart. Both share the colour --meta, so the
    // text has to tell them apart.
    for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation})
        if (const auto t = model.target(s))
            item("--meta", QStringLiteral("%1 - meta %2").arg(s == TrendShare::Ph ? QStringLiteral("PH") : QStringLiteral("Maturação"),
                                                              r211::trendShareText(*t, 1)),
                 "dashed");
    item("--marca", QStringLiteral("Fora de controle ou acima da meta"), "ring");
    item("--habilitados", r211::trendtext::enabled + QStringLiteral(" (eixo da direita)"), "solid");
    out += QStringLiteral("</ul></figcaption>\n");
    return out;
}

QString alerts(const r211::TrendModel &model)
{
    QString out = QStringLiteral("<section class=\"alertas\" aria-labelledby=\"alertas-titulo\">\n<h2 id=\"alertas-titulo\">%1</h2>\n")
                      .arg(esc(r211::trendtext::alertsTitle));
    // Texts and model.alerts() are read side by side below: entry k of one must describe entry k
    // of the other, and the texts may not outnumber the alerts.
    const QStringList texts = r211::trendAlertTexts(model);
    if (texts.isEmpty())
        return out + QStringLiteral("<p>%1</p>\n</section>\n").arg(esc(r211::trendtext::noAlerts));
    out += QStringLiteral("<ul>\n");
    for (int k = 0; k < texts.size(); ++k) {
        // a.period is an index into the total's points. The link goes to the period's first row,
        // the one that carries the id, even when the alert concerns a single line.
        const r211::TrendAlert &a = model.alerts()[k];
        out += QStringLiteral("<li data-date=\"%1\"><a href=\"#%2\">%3</a></li>\n")
                   .arg(model.total().points[a.period].figures.date.toString(Qt::ISODate),
                        anchorOf(model.total().points[a.period].figures.date), esc(texts[k]));
    }
    return out + QStringLiteral("</ul>\n</section>\n");
}

// The page's columns: the period (and line), halves and both shares first
// (what a phone shows), then the model's other table columns in its order.
QList<int> pageColumns(const r211::TrendModel &model)
{
    using Kind = r211::TrendColumn::Kind;
    // The numbers collected are indexes into model.columns(), which table() uses for headings and
    // cells alike. Both lists keep the model's order within themselves.
    QList<int> first, rest;
    for (int c = 0; c < model.columns().size(); ++c) {
        const r211::TrendColumn &col = model.columns()[c];
        if (!col.inTable)
            continue;
        const bool leading = col.kind == Kind::Date || col.kind == Kind::Line || col.kind == Kind::Enabled
                             || col.kind == Kind::Share;
        (leading ? first : rest) << c;
    }
    return first + rest;
}

QString cellText(const r211::TrendCell &cell)
{
    // Returns plain text, which the caller escapes. A cell of another type gives an empty string
    // and so an empty table cell.
    switch (cell.type) {
    case r211::TrendCell::Type::Count:
        return r211::trendCountText(cell.count);
    case r211::TrendCell::Type::Share:
        return r211::trendShareText(cell.share);
    case r211::TrendCell::Type::Text:
        return cell.text;
    case r211::TrendCell::Type::Date:
        return dayText(cell.date);
    default:
        return {};
    }
}

// The period's first cell: its date, linked to its only PDF, and its days' files.
QString firstCell(const r211::TrendModel &model, const r211::TrendPoint &p, int period, const DayFiles &files)
{
    // Returns finished HTML, with each text escaped as it is put in; table() inserts it without
    // escaping.
    const QString target = periodTarget(p, files);
    // The period's first day (its month, by month); the caption names the period.
    QString date = esc(model.kind() == r211::TrendPeriodKind::Month ? model.periodText(period) : dayText(p.figures.date));
    // A target starting with "#" would lead to the very row this cell stands in, so only a file's
    // address becomes a link.
    if (!target.isEmpty() && !target.startsWith(u'#'))
        date = QStringLiteral("<a href=\"%1\">%2</a>").arg(target, date);
    QString links;
    const bool oneDay = p.figures.date == p.last;
    // Walks the days and not just the files, so links come out in date order. For a period of
    // several days and a heading with several lines a label reads like "05/03 PDF linha 2"; with
    // one day and one line it is just "PDF".
    for (QDate d = p.figures.date; d <= p.last; d = d.addDays(1))
        for (const DayFile &f : files.value(d)) {
            QString label = model.heading().lines.size() > 1
                                ? QStringLiteral("%1 linha %2").arg(f.kind, QString::number(f.line, 'f', 0))
                                : f.kind;
            if (!oneDay)
                label = d.toString(QStringLiteral("dd/MM")) + u' ' + label;
            links += QStringLiteral("<a href=\"%1\">%2</a>").arg(href(f.name), esc(label));
        }
    if (!links.isEmpty())
        date += QStringLiteral("<span class=\"arquivos\">%1</span>").arg(links);
    return date;
}

QString table(const r211::TrendModel &model, const DayFiles &files)
{
    // Worked out once, so that the headings and every row's cells follow the same order.
    const QList<int> columns = pageColumns(model);
    // The title above the table's region, so that the heading sticks to the region's top.
    QString out = QStringLiteral("<h2 id=\"tabela-titulo\">Valores por %1, o mais recente primeiro</h2>\n"
                                 "<div class=\"tabela\" role=\"region\" aria-labelledby=\"tabela-titulo\" tabindex=\"0\">\n"
                                 "<table class=\"periodos\">\n<thead><tr>")
                      .arg(esc(r211::periodWord(model.kind())));
    for (const int c : columns)
        out += QStringLiteral("<th scope=\"col\" data-coluna=\"%1\">%2</th>").arg(esc(model.columns()[c].csvName),
                                                                               esc(model.columns()[c].heading));
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    // Newest period first; for all lines each period's total, then its lines.
    for (int period = model.periodCount() - 1; period >= 0; --period)
        for (int s = 0; s < model.seriesCount(); ++s) {
            // Series 0 is the total and the later ones are the lines. With a single series neither
            // class is set, so a lone row is not shown in bold.
            const r211::TrendRow row{period, s};
            const r211::TrendPoint &p = model.point(row);
            QStringList classes;
            if (!p.figures.slaughter)
                classes << QStringLiteral("sem-abate");
            if (model.seriesCount() > 1)
                classes << (s == 0 ? QStringLiteral("total") : QStringLiteral("linha"));
            // Only the first row of a period carries the id: ids must be unique in a page, and the
            // rows of the lines have the same date.
            out += QStringLiteral("<tr%1 data-date=\"%2\" data-serie=\"%3\"%4>")
                       .arg(s == 0 ? QStringLiteral(" id=\"%1\"").arg(anchorOf(p.figures.date)) : QString(),
                            p.figures.date.toString(Qt::ISODate), QString::number(s),
                            classes.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(classes.join(u' ')));
            for (const int c : columns) {
                const r211::TrendColumn &col = model.columns()[c];
                if (col.kind == r211::TrendColumn::Kind::Date) {
                    // In the rows of the lines this heading stays empty but is still written,
                    // because leaving it out would shift their cells one column to the left.
                    out += QStringLiteral("<th scope=\"row\">%1</th>")
                               .arg(s == 0 ? firstCell(model, p, period, files) : QString());
                    continue;
                }
                const r211::TrendCell cell = model.cell(row, col);
                if (cell.marked) {
                    const r211::TrendShareStat &stat = p.stat(col.share);
                    QStringList why;
                    // The limit is read without a check, so the model must set aboveLimit only
                    // where there is one; the same goes for aboveTarget and the target. When both
                    // hold, the reasons are joined with " e ".
                    if (stat.aboveLimit)
                        why << QStringLiteral("acima do limite de controle (%1)").arg(r211::trendShareText(*stat.upper));
                    if (stat.aboveTarget)
                        why << QStringLiteral("acima da meta (%1)").arg(r211::trendShareText(*model.target(col.share)));
                    out += QStringLiteral("<td class=\"marcado\" title=\"%1\">%2</td>")
                               .arg(esc(why.join(QStringLiteral(" e "))), esc(cellText(cell)));
                } else {
                    out += QStringLiteral("<td>%1</td>").arg(esc(cellText(cell)));
                }
            }
            out += QStringLiteral("</tr>\n");
        }
    out += QStringLiteral("</tbody>\n</table>\n</div>\n");
    return out;
}

QString chambers(const r211::TrendModel &model)
{
    // Without chambers both tables are dropped together with their headings.
    if (model.chambers().isEmpty())
        return {};
    // With all lines the number is followed by its line, as in "4 (linha 2)", to tell apart
    // chambers with the same number. Both tables use this name.
    const auto name = [&](const r211::TrendChamber &c) {
        return model.heading().allLines
                   ? QStringLiteral("%1 (linha %2)").arg(c.number, 0, 'f', 0).arg(c.line, 0, 'f', 0)
                   : QString::number(c.number, 'f', 0);
    };
    QString out = QStringLiteral("<h2>%1</h2>\n<div class=\"mapa\" role=\"region\" aria-label=\"%1\" tabindex=\"0\">\n"
                                 "<table class=\"mapa-camaras\">\n<thead><tr><th scope=\"col\">Câmara</th>")
                      .arg(esc(r211::trendtext::chambersTitle));
    for (int p = 0; p < model.periodCount(); ++p)
        out += QStringLiteral("<th scope=\"col\">%1</th>").arg(esc(model.axisLabel(p)));
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const r211::TrendChamber &c : model.chambers()) {
        out += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(esc(name(c)));
        for (int p = 0; p < model.periodCount(); ++p) {
            // Two cases give an empty cell: nothing recorded for this chamber in the period, or a
            // record without a PH share. The cell itself must be written to keep the columns
            // aligned.
            const auto cp = model.chamberPeriod(c, p);
            if (!cp || !cp->phShare()) {
                out += QStringLiteral("<td></td>");
                continue;
            }
            // The shade depends on the share relative to one top value for the whole map, so equal
            // shades mean equal shares in any row or column.
            const QColor fill = r211::trendcolour::heat(*cp->phShare(), model.chamberHeatTop());
            // Lightness runs from 0 to 255; a fill below 128 gets the class that turns its text
            // white. The share is a fraction, so 0.034 is shown as 3.4, with the decimal sign of
            // the default locale and no percent sign.
            out += QStringLiteral("<td%1 style=\"background: %2\" title=\"%3 de %4\">%5</td>")
                       .arg(fill.lightness() < 128 ? QStringLiteral(" class=\"escuro\"") : QString(), fill.name(),
                            r211::trendCountText(cp->disqualifiedPh), r211::trendCountText(cp->enabled),
                            QLocale().toString(*cp->phShare() * 100, 'f', 1));
        }
        out += QStringLiteral("</tr>\n");
    }
    // Closes the map and opens the second table. The lone "%" in "% PH" is followed by a space and
    // not a digit, so arg() does not take it for a place mark.
    out += QStringLiteral("</tbody>\n</table>\n</div>\n<h2>%1</h2>\n<div class=\"mapa\">\n<table class=\"ranking\">\n"
                          "<thead><tr><th scope=\"col\">Câmara</th><th scope=\"col\">%2</th><th scope=\"col\">%3</th>"
                          "<th scope=\"col\">% PH</th><th scope=\"col\">%4</th><th scope=\"col\">% Maturação</th></tr></thead>\n<tbody>\n")
               .arg(esc(r211::trendtext::rankingTitle), esc(r211::trendtext::enabled), esc(r211::trendtext::ph),
                    esc(r211::trendtext::maturation));
    // Rows come in the order of model.chambers(), the same as in the map; nothing is sorted here.
    // A chamber without a share gets an empty cell, while its counts are still shown.
    for (const r211::TrendChamber &c : model.chambers()) {
        const r211::TrendChamberPeriod &t = c.total;
        out += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>\n")
                   .arg(esc(name(c)), r211::trendCountText(t.enabled), r211::trendCountText(t.disqualifiedPh),
                        t.phShare() ? r211::trendShareText(*t.phShare()) : QString(),
                        r211::trendCountText(t.disqualifiedMaturation),
                        t.maturationShare() ? r211::trendShareText(*t.maturationShare()) : QString());
    }
    return out + QStringLiteral("</tbody>\n</table>\n</div>\n");
}

}  // namespace

DayFiles existingDayFiles(const r211::TrendData &data, const QString &folder, const QString &pattern)
{
    DayFiles files;
    const QDir dir(folder);
    for (const r211::TrendDay &d : data.days) {
        QList<DayFile> of;
        for (const r211::TrendLine &line : data.heading.lines) {
            QString base = pattern;
            base.replace(QStringLiteral("{line}"), QString::number(line.id, 'f', 0));
            base.replace(QStringLiteral("{date}"), d.date.toString(Qt::ISODate));
            for (const char *kind : {"pdf", "xlsx", "csv"}) {
                const QString name = base + u'.' + QLatin1String(kind);
                // A pattern without {line} gives the same name for every line. The file is then
                // listed once, under the first line, instead of once for each.
                const bool listed = std::any_of(of.begin(), of.end(), [&](const DayFile &f) { return f.name == name; });
                // The kind is stored in capitals, and periodTarget() compares it with "PDF" in
                // just that form.
                if (!listed && QFileInfo(dir.filePath(name)).isFile())
                    of.append({QString::fromLatin1(kind).toUpper(), line.id, name});
            }
        }
        // Days without files get no entry at all: periodTarget() asks only whether the day is
        // present, and an empty list would count as a file.
        if (!of.isEmpty())
            files.insert(d.date, of);
    }
    return files;
}

QByteArray trendPageHtml(const r211::TrendModel &model, const DayFiles &files, const QDateTime &issued)
{
    const QStringList heading = r211::trendHeadingLines(model);
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    out += QStringLiteral("<title>%1 - %2 a %3</title>\n")
               .arg(esc(r211::trendtext::title), dayText(model.heading().from), dayText(model.heading().to));
    // The colours go in by name and not through arg(), so the percent signs of the CSS need no
    // care. The chart, the legend and the table marks then all draw on the same variables.
    QString style = QString::fromUtf8(kStyle);
    style.replace(QStringLiteral("%PH%"), colourText(r211::trendcolour::ph))
        .replace(QStringLiteral("%MAT%"), colourText(r211::trendcolour::maturation))
        .replace(QStringLiteral("%ENABLED%"), colourText(r211::trendcolour::enabled))
        .replace(QStringLiteral("%TARGET%"), colourText(r211::trendcolour::target))
        .replace(QStringLiteral("%MARK%"), colourText(r211::trendcolour::mark));
    out += QStringLiteral("<style>") + style + QStringLiteral("</style>\n</head>\n<body>\n<main>\n");
    out += QStringLiteral("<header>\n<h1>%1</h1>\n").arg(esc(r211::trendtext::title));
    for (const QString &line : heading)
        out += QStringLiteral("<p>%1</p>\n").arg(esc(line));
    out += QStringLiteral("</header>\n");
    out += alerts(model);
    out += QStringLiteral("<figure>\n");
    out += Chart(model, files, false).svg();
    out += legend(model);
    out += QStringLiteral("</figure>\n");
    // A second chart follows when the model has series for single lines. It needs its own legend,
    // since its colours are set per line and not by the style sheet.
    if (!model.lines().isEmpty()) {
        QString lines = QStringLiteral("<figure>\n") + Chart(model, files, true).svg() + QStringLiteral("<figcaption><ul>");
        // k must be the index the chart uses, or a swatch would show another line's colour.
        for (int k = 0; k < model.lines().size(); ++k)
            lines += QStringLiteral("<li><span class=\"amostra\" style=\"background: %1\"></span>Linha %2 (PH contínua, "
                                    "Maturação pontilhada)</li>")
                         .arg(colourText(r211::trendcolour::ofLine(k)))
                         .arg(model.lines()[k].line->id, 0, 'f', 0);
        out += lines + QStringLiteral("</ul></figcaption>\n</figure>\n");
    }
    // These rows hold the ids that the alerts and the chart points above refer to.
    out += table(model, files);
    out += chambers(model);
    out += QStringLiteral("<footer>Emitido em %1</footer>\n</main>\n</body>\n</html>\n")
               .arg(issued.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    // The encoding has to match the charset declared in the page's head.
    return out.toUtf8();
}

}  // namespace r211export
