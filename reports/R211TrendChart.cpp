/*
 * Draws the trend model as report documents in millimetres: a paged report, or a single sheet
 * holding just the heading, charts and footer. Text, lines and rectangles go through a small
 * canvas that appends items to one page, in an order that puts backgrounds before what lies over
 * them. In the paged report a flow object carries the vertical position from one section to the
 * next and opens pages, so each section starts where the last one stopped. The charts measure
 * their legend first and give the plot what height is left. Footers come last, when the number of
 * pages is known.
 */
#include "reports/R211TrendChart.h"

#include "platform/report/TextMetrics.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace r211 {
namespace {

// Millimetres, A4 upright. Less the two margins of 6.35 the content is 197.3 wide, the width the
// tables and charts are fitted to.
constexpr double kPaperWidth = 210.0, kPaperHeight = 297.0;
constexpr double kMargin = 6.35;
constexpr double kHeadingHeight = 24.0;
constexpr double kFooterHeight = 6.0;
constexpr double kChartHeight = 100.0;
constexpr double kLinesChartHeight = 70.0;
constexpr double kRowHeight = 4.2;
constexpr double kTablePoints = 7.0;
constexpr double kHeadPoints = 6.5;
constexpr int kMostAxisLabels = 12;

QRgb rgb(const QColor &c) { return c.rgba(); }

QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Drawing on one page of a document, in millimetres.
class Canvas {
public:
    // Kept as pointers, not references, so that a canvas can be assigned a new one. It goes on
    // writing to the page it was made for, so code that may have started a new page must take a
    // fresh canvas first.
    Canvas(report::Document &doc, report::Page &page) : m_doc(&doc), m_page(&page) {}

    double textWidth(const QString &text, double points, bool bold = false) const
    {
        return report::measureText(style(points, bold), text).widthMm;
    }
    // The sample has an accented capital and a descender, so the height does not depend on the
    // letters of the text at hand and lines of one size are spaced evenly.
    double textHeight(double points) const { return report::measureText(style(points, false), QStringLiteral("Ág")).heightMm; }

    // One line of text in a box, centred on the box's height.
    void text(const QRectF &box, const QString &text, double points, report::TextAlign align, bool bold = false,
              const QColor &colour = Qt::black)
    {
        // Blank table cells and missing names come through here and leave no item on the page.
        if (text.isEmpty())
            return;
        const report::FontStyle s = style(points, bold);
        const double h = report::measureText(s, text).heightMm;
        report::TextRun run;
        run.boxLeft = float(box.left());
        run.boxWidth = float(box.width());
        // Half the spare height goes above the text: a 3 mm text in a 4.2 mm box starts 0.6 mm
        // down. A text taller than its box sticks out equally above and below.
        run.boxTop = float(box.top() + (box.height() - h) / 2);
        run.boxHeight = float(h);
        run.text = text;
        run.color = rgb(colour);
        // The run names its font by an index that belongs to this document, which is why a canvas
        // needs the document as well as the page.
        run.font = m_doc->fontIndex(s);
        run.align = align;
        report::placeText(run, s);
        m_page->items.emplace_back(run);
    }

    // Words in a box, broken between words onto as many lines as they need
    // (a word wider than the box keeps its line); returns the lines' height.
    double words(const QRectF &box, const QString &text, double points, report::TextAlign align, bool bold = false)
    {
        QStringList lines;
        for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
            // Greedy filling: the last line is measured again with the next word added, in the
            // weight it will be drawn in, and the word starts a new line if that is too wide.
            if (!lines.isEmpty() && textWidth(lines.last() + u' ' + word, points, bold) <= box.width())
                lines.last() += u' ' + word;
            else
                lines << word;
        }
        const double h = textHeight(points);
        // Lines taller than the box start at its top and run on below it instead of rising above
        // it. The table's heading relies on this when it measures with a box of no height.
        double y = box.top() + std::max(0.0, (box.height() - h * lines.size()) / 2);
        for (const QString &line : lines) {
            // The parameter hides the method of the same name, hence the explicit this.
            this->text(QRectF(box.left(), y, box.width(), h), line, points, align, bold);
            y += h;
        }
        return h * lines.size();
    }

    void line(QPointF a, QPointF b, const QColor &colour, double widthPt = 0.6)
    {
        report::LineItem l;
        l.x1 = float(a.x());
        l.y1 = float(a.y());
        l.x2 = float(b.x());
        l.y2 = float(b.y());
        l.widthPt = float(widthPt);
        l.color = rgb(colour);
        m_page->items.emplace_back(l);
    }

    // A dashed segment: dashes of `dash` mm, gaps of `gap` mm.
    void dashed(QPointF a, QPointF b, const QColor &colour, double widthPt, double dash, double gap)
    {
        const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
        // Two equal points have no direction, and the unit vector below would divide by zero.
        if (length <= 0)
            return;
        const QPointF unit = (b - a) / length;
        // The last dash is cut at the end point: over 4 mm with dashes of 1.6 and gaps of 1.0, the
        // dashes are 0 to 1.6 and 2.6 to 4.0. The pattern starts afresh with each call, so every
        // segment of a line begins with a dash.
        for (double s = 0; s < length; s += dash + gap)
            line(a + unit * s, a + unit * std::min(length, s + dash), colour, widthPt);
    }

    // With filled false only the outline is asked for, which is how the rings and the heading's
    // frame leave what is under them visible.
    void rect(const QRectF &r, const QColor &fill, bool outlined = false, const QColor &pen = Qt::black,
              double widthPt = 0.5, bool filled = true)
    {
        report::RectItem item;
        item.x = float(r.left());
        item.y = float(r.top());
        item.width = float(r.width());
        item.height = float(r.height());
        item.fill = rgb(fill);
        item.filled = filled;
        item.outlined = outlined;
        item.penColor = rgb(pen);
        item.penWidthPt = float(widthPt);
        m_page->items.emplace_back(item);
    }

private:
    // Measuring and drawing both take their font from here, so that widths and heights worked out
    // beforehand hold for the text that is placed.
    static report::FontStyle style(double points, bool bold)
    {
        report::FontStyle s;
        s.family = QStringLiteral("Arial");
        s.pointSize = points;
        s.bold = bold;
        return s;
    }

    report::Document *m_doc;
    report::Page *m_page;
};

// How a series is drawn, shared by the chart and its legend so that a swatch matches its line.
enum class Stroke { Solid, Dashed, Dotted };

void strokeSegment(Canvas &c, QPointF a, QPointF b, const QColor &colour, double widthPt, Stroke stroke)
{
    switch (stroke) {
    case Stroke::Solid:
        c.line(a, b, colour, widthPt);
        break;
    case Stroke::Dashed:
        c.dashed(a, b, colour, widthPt, 1.6, 1.0);
        break;
    case Stroke::Dotted:
        c.dashed(a, b, colour, widthPt, 0.35, 0.7);
        break;
    }
}

// A line through the periods with a value, broken where one has none (a
// period without a value is a gap, never a zero); a lone value a dot.
void polyline(Canvas &c, const TrendChartGeometry &g, const TrendScale &scale, int periods,
              const QList<std::optional<double>> &values, const QColor &colour, double widthPt, Stroke stroke,
              bool dots)
{
    // Call only for a period with a value, since it is dereferenced here. Shares are fractions and
    // the scale is in percent: 0.034 is placed at 3.4, and with a scale ending at 3 it is held at
    // the top edge instead of leaving the plot.
    const auto at = [&](int i) {
        const double percent = std::min(*values[i] * 100.0, scale.top);
        return QPointF(g.x(i, periods), g.yShare(percent, scale));
    };
    for (int i = 0; i < values.size(); ++i) {
        if (!values[i])
            continue;
        // Each period draws the segment to its right neighbour, so the segment is skipped when
        // either end is missing.
        const bool joined = i + 1 < values.size() && values[i + 1];
        if (joined)
            strokeSegment(c, at(i), at(i + 1), colour, widthPt, stroke);
        // A value with no neighbour on either side gets no segment and would vanish without a dot.
        // In 2%, none, 3%, 4% the first is such a value, while the last two are joined.
        const bool alone = !joined && (i == 0 || !values[i - 1]);
        if (dots || alone) {
            const double r = dots ? 0.55 : 0.4;
            c.rect(QRectF(at(i) - QPointF(r, r), QSizeF(2 * r, 2 * r)), colour);
        }
    }
}

// The periods of a series that stand out, ringed in the mark's colour.
void ring(Canvas &c, const TrendChartGeometry &g, const TrendScale &scale, int periods, const TrendSeries &series)
{
    for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation})
        for (int i = 0; i < periods; ++i) {
            // Needs a point in the series for each period counted, and a share in each stat that
            // is flagged, because the share is dereferenced below.
            const TrendShareStat &stat = series.points[i].stat(s);
            if (!(stat.aboveLimit || stat.aboveTarget))
                continue;
            // Held at the scale's top in the same way as the line's own points, so that the ring
            // stays around its point.
            const QPointF at(g.x(i, periods), g.yShare(std::min(*stat.share * 100, scale.top), scale));
            c.rect(QRectF(at - QPointF(1.3, 1.3), QSizeF(2.6, 2.6)), trendcolour::mark, true, trendcolour::mark, 1.0, false);
        }
}

// A legend's swatch: the stroke as the chart draws it, or a bar.
void swatch(Canvas &c, const QRectF &r, const QColor &colour, std::optional<Stroke> stroke, double widthPt = 0.9)
{
    if (!stroke) {
        c.rect(QRectF(r.left(), r.top() + r.height() * 0.2, r.width(), r.height() * 0.6), colour);
        return;
    }
    strokeSegment(c, QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()), colour, widthPt, *stroke);
}

// One entry of the legend. When ring is set the legend draws the ring and ignores the stroke.
struct LegendItem {
    QString text;
    QColor colour;
    std::optional<Stroke> stroke;  // none: a bar
    bool ring = false;             // a ring, as the chart marks a period
};

void legend(Canvas &c, const QRectF &area, const QList<LegendItem> &items)
{
    constexpr double points = 6.5, sample = 7.0;
    double x = area.left(), y = area.top();
    const double h = c.textHeight(points) + 0.6;
    for (const LegendItem &item : items) {
        // An entry's width is its sample, a small gap, its text and 4 mm of space before the next
        // entry.
        const double w = sample + 1.2 + c.textWidth(item.text, points) + 4;
        // An entry that would cross the right edge moves to a new row, unless it is already the
        // first of its row; an entry wider than the area thus stays where it is. Only the area's
        // left, right and top are used, so the rows may run past its bottom.
        if (x + w > area.right() && x > area.left()) {
            x = area.left();
            y += h;
        }
        if (item.ring) {
            const QPointF centre(x + sample / 2, y + h / 2);
            c.rect(QRectF(centre - QPointF(1.3, 1.3), QSizeF(2.6, 2.6)), item.colour, true, item.colour, 1.0, false);
        } else {
            swatch(c, QRectF(x, y, sample, h), item.colour, item.stroke);
        }
        c.text(QRectF(x + sample + 1.2, y, w - sample - 1.2, h), item.text, points, report::TextAlign::Left);
        x += w;
    }
}

QList<std::optional<double>> valuesOf(const TrendSeries &s, TrendShare share,
                                      std::optional<double> TrendShareStat::*what)
{
    // One entry per point, empty ones included, so that an index stays the period's number and the
    // line breaks where a value is missing. The member pointer picks which figure of the stat is
    // taken.
    QList<std::optional<double>> values;
    for (const TrendPoint &p : s.points)
        values << p.stat(share).*what;
    return values;
}

QColor colourOf(TrendShare s) { return s == TrendShare::Ph ? trendcolour::ph : trendcolour::maturation; }

// Halfway to white in each channel: 100 becomes 177 and 255 stays. Limits and centre lines use it
// to stay in the colour of their share yet behind it.
QColor lighter(const QColor &c) { return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2); }

}  // namespace

QStringList trendHeadingLines(const TrendHeading &h)
{
    // The company, the production lines and the period, in this order. The other overload adds to
    // the last one, so the period must stay last.
    QStringList lines;
    const QString company = QString::number(h.company, 'f', 0);
    // Identifiers are doubles, written here without decimals. A company without a name shows its
    // number alone, without the dash.
    lines << QStringLiteral("Empresa: %1").arg(h.companyName.isEmpty() ? company : company + QStringLiteral(" - ") + h.companyName);
    QStringList names;
    for (const TrendLine &l : h.lines)
        names << QString::number(l.id, 'f', 0) + QStringLiteral(" - ") + l.description;
    lines << (h.allLines ? QStringLiteral("Linhas de Produção (todas): ") : QStringLiteral("Linha Produção: "))
                 + names.join(QStringLiteral(", "));
    lines << QStringLiteral("Período: %1 a %2").arg(dayText(h.from), dayText(h.to));
    return lines;
}

QStringList trendHeadingLines(const TrendModel &model)
{
    QStringList lines = trendHeadingLines(model.heading());
    // Says what one period of the model stands for, after the range of dates.
    lines.last() += QStringLiteral(" (por %1)").arg(periodWord(model.kind()));
    return lines;
}

TrendChartGeometry drawTrendChart(report::Document &doc, report::Page &page, const QRectF &area,
                                  const TrendModel &model, bool lines)
{
    // With lines false this draws the totals: shares, averages, limits, targets and the bars with
    // their right-hand axis. With lines true it draws just the two shares of each production line.
    // The geometry it returns is the one the points were placed with.
    Canvas c(doc, page);
    const TrendScale &shares = model.shareScale();
    const TrendScale &enabled = model.enabledScale();
    const int n = model.periodCount();
    constexpr double tickPoints = 6.5;

    QList<LegendItem> items;
    // The list is laid out twice, once to measure and once to draw, so it must be complete before
    // the plot's size is set.
    if (!lines) {
        items << LegendItem{trendtext::ph, trendcolour::ph, Stroke::Solid}
              << LegendItem{trendtext::maturation, trendcolour::maturation, Stroke::Solid}
              << LegendItem{model.averageName(TrendShare::Ph), trendcolour::ph, Stroke::Dashed}
              << LegendItem{model.averageName(TrendShare::Maturation), trendcolour::maturation, Stroke::Dashed}
              << LegendItem{QStringLiteral("PH - ") + trendtext::limits, lighter(trendcolour::ph), Stroke::Dotted}
              << LegendItem{QStringLiteral("Maturação - ") + trendtext::limits, lighter(trendcolour::maturation),
                            Stroke::Dotted};
        for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation})
            if (const auto t = model.target(s))
                items << LegendItem{QStringLiteral("%1 - %2 %3")
                                        .arg(s == TrendShare::Ph ? QStringLiteral("PH") : QStringLiteral("Maturação"),
                                             trendtext::target, trendShareText(*t, 1)),
                                    s == TrendShare::Ph ? trendcolour::target : trendcolour::target.darker(140),
                                    Stroke::Dashed};
        items << LegendItem{QStringLiteral("Fora de controle / acima da meta"), trendcolour::mark, std::nullopt, true}
              << LegendItem{trendtext::enabled + QStringLiteral(" (eixo da direita)"), trendcolour::enabled, std::nullopt};
    } else {
        for (int k = 0; k < model.lines().size(); ++k) {
            const TrendLine &l = *model.lines()[k].line;
            const QString name = QStringLiteral("Linha %1").arg(l.id, 0, 'f', 0);
            items << LegendItem{name + QStringLiteral(" PH"), trendcolour::ofLine(k), Stroke::Solid}
                  << LegendItem{name + QStringLiteral(" Maturação"), trendcolour::ofLine(k), Stroke::Dotted};
        }
    }
    // The legend's height: laid out once off the page to measure it.
    report::Document scratchDoc;
    // The scratch page belongs to a document of its own, so measuring adds nothing to the real
    // one.
    report::Page scratch;
    Canvas measure(scratchDoc, scratch);
    // Same left edge, width and entries as the final legend, so the rows break at the same places.
    // The top is 0, which makes the lowest text's bottom edge the height itself.
    legend(measure, QRectF(area.left(), 0, area.width(), 100), items);
    double legendHeight = 0;
    for (const auto &item : scratch.items)
        if (const auto *t = std::get_if<report::TextRun>(&item))
            legendHeight = std::max(legendHeight, double(t->boxTop + t->boxHeight));
    legendHeight += 1.5;

    // Room around the plot for the tick labels, titles and period names. The chart by line has no
    // right-hand axis and keeps only 3 mm there.
    const double leftAxis = 13, rightAxis = lines ? 3 : 13, top = 5, bottom = 7;
    TrendChartGeometry g;
    // What remains after the axes and the legend: a longer legend makes the plot lower, and the
    // chart as a whole keeps to its area.
    g.plot = QRectF(area.left() + leftAxis, area.top() + top, area.width() - leftAxis - rightAxis,
                    area.height() - top - bottom - legendHeight);
    const QRectF &plot = g.plot;

    // Axis titles, then the share grid with its ticks.
    c.text(QRectF(area.left(), area.top(), 60, top - 0.5),
           lines ? trendtext::shareAxis + QStringLiteral(" por linha") : trendtext::shareAxis, tickPoints,
           report::TextAlign::Left, true);
    if (!lines)
        c.text(QRectF(area.right() - 60, area.top(), 60, top - 0.5), trendtext::enabled, tickPoints,
               report::TextAlign::Right, true);
    const double tickH = c.textHeight(tickPoints);
    for (const double tick : shares.ticks) {
        const double y = g.yShare(tick, shares);
        c.line(QPointF(plot.left(), y), QPointF(plot.right(), y), QColor(0xE2, 0xE2, 0xE2), 0.4);
        c.text(QRectF(area.left(), y - tickH / 2, leftAxis - 1.2, tickH), trendTickText(shares, tick, true), tickPoints,
               report::TextAlign::Right);
    }
    if (!lines)
        for (const double tick : enabled.ticks) {
            // Counts have their own scale, so the tick is placed as a fraction of that scale's
            // top. The bars below use the same formula, and the two must change together.
            const double y = plot.bottom() - plot.height() * tick / enabled.top;
            c.text(QRectF(plot.right() + 1.2, y - tickH / 2, rightAxis - 1.2, tickH), trendTickText(enabled, tick, false),
                   tickPoints, report::TextAlign::Left);
        }

    // The periods' names under the axis: at most a dozen, on whole steps.
    const int step = std::max(1, (n + kMostAxisLabels - 1) / kMostAxisLabels);
    // The step is the number of periods over twelve, rounded up: 31 periods give 42 / 12 = 3 and
    // so 11 names, 13 give 2 and 7 names, 12 or fewer are all named.
    for (int i = 0; i < n; i += step) {
        const double x = g.x(i, n);
        c.line(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 0.8), QColor(0x60, 0x60, 0x60), 0.4);
        c.text(QRectF(x - 10, plot.bottom() + 1, 20, tickH), model.axisLabel(i), tickPoints, report::TextAlign::Center);
    }

    // The width one period has on the axis; the floor of 1 avoids dividing by zero when there are
    // no periods.
    const double band = plot.width() / std::max(n, 1);
    if (!lines) {
        // Halves enabled: bars behind the lines, on the right-hand axis.
        for (int i = 0; i < n; ++i) {
            const TrendDay &f = model.total().points[i].figures;
            // A period without slaughter gets no bar at all.
            if (!f.slaughter)
                continue;
            const double h = plot.height() * double(f.enabled) / enabled.top;
            c.rect(QRectF(g.x(i, n) - band * 0.35, plot.bottom() - h, band * 0.7, h), trendcolour::enabled);
        }
        // From here the order goes from background to foreground: limits, centre and target, then
        // the averages, then the shares, and the rings over everything.
        const TrendSeries &total = model.total();
        for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
            const QColor colour = colourOf(s);
            // The limit is a value per period, not a constant, so it is drawn as a line through
            // the periods with the same gaps as the others.
            polyline(c, g, shares, n, valuesOf(total, s, &TrendShareStat::upper), lighter(colour), 0.7, Stroke::Dotted,
                     false);
            if (const auto centre = total.centre(s))
                c.line(QPointF(plot.left(), g.yShare(*centre * 100, shares)),
                       QPointF(plot.right(), g.yShare(*centre * 100, shares)), lighter(colour), 0.5);
            if (const auto t = model.target(s)) {
                // A target beyond the scale is drawn along the top edge, so that it does not cross
                // the titles above the plot.
                const double y = g.yShare(std::min(*t * 100, shares.top), shares);
                c.dashed(QPointF(plot.left(), y), QPointF(plot.right(), y),
                         s == TrendShare::Ph ? trendcolour::target : trendcolour::target.darker(140), 0.9, 2.5, 1.0);
            }
        }
        for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation})
            polyline(c, g, shares, n, valuesOf(total, s, &TrendShareStat::average), colourOf(s), 0.9, Stroke::Dashed,
                     false);
        for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
            // Dots mark the periods only while each has more than 2 mm. In the paged report the
            // plot is 171.3 mm wide, so up to 85 periods have dots and from 86 on there is just
            // the line.
            polyline(c, g, shares, n, valuesOf(total, s, &TrendShareStat::share), colourOf(s), 1.2, Stroke::Solid,
                     band > 2.0);
        }
        ring(c, g, shares, n, total);
    } else {
        // The position in the list picks the colour, here as in the legend; both loops must run
        // over the lines in the same order.
        for (int k = 0; k < model.lines().size(); ++k) {
            const TrendSeries &s = model.lines()[k];
            polyline(c, g, shares, n, valuesOf(s, TrendShare::Ph, &TrendShareStat::share), trendcolour::ofLine(k), 1.0,
                     Stroke::Solid, false);
            polyline(c, g, shares, n, valuesOf(s, TrendShare::Maturation, &TrendShareStat::share),
                     trendcolour::ofLine(k), 1.0, Stroke::Dotted, false);
        }
        // A separate pass after all the lines, so that no later line is drawn across an earlier
        // one's ring.
        for (const TrendSeries &s : model.lines())
            ring(c, g, shares, n, s);
    }
    const QColor axis(0x60, 0x60, 0x60);
    c.line(plot.bottomLeft(), plot.bottomRight(), axis, 0.5);
    c.line(plot.topLeft(), plot.bottomLeft(), axis, 0.5);
    if (!lines)
        c.line(plot.topRight(), plot.bottomRight(), axis, 0.5);

    // The plot ends at the area's bottom less this gap and the measured height, so the legend
    // finishes inside the area.
    legend(c, QRectF(area.left(), plot.bottom() + bottom, area.width(), legendHeight), items);
    return g;
}

namespace {

void paintHeading(Canvas &c, const QRectF &r, const TrendModel &model)
{
    // The height given must hold the title and the box: of 24 mm, 8 go to the title and 16 to the
    // box, and three lines at 4.8 from an offset of 1.2 take 15.6. A fourth line would need a
    // taller heading.
    c.text(QRectF(r.left(), r.top(), r.width(), 7), trendtext::title, 14, report::TextAlign::Right, true);
    const QRectF box(r.left(), r.top() + 8, r.width(), r.height() - 8);
    c.rect(box, Qt::white, true, Qt::black, 0.6, false);
    // The report's badge.
    const QRectF badge(box.right() - 17, box.top() + 1, 16, 5);
    c.rect(badge, QColor(215, 215, 215));
    c.text(badge, QStringLiteral("R211"), 9, report::TextAlign::Center, true);
    double y = box.top() + 1.2;
    for (const QString &line : trendHeadingLines(model)) {
        // The width stops 3 mm short of the badge. The prefix matches both wordings of the
        // production line text, the one for a single line and the one for all, and makes that line
        // bold.
        c.text(QRectF(box.left() + 2, y, box.width() - 22, 4.5), line, 8, report::TextAlign::Left,
               line.startsWith(QLatin1String("Linha")));
        y += 4.8;
    }
}

void paintFooter(Canvas &c, const QRectF &r, const QDateTime &issued, int page, int pages)
{
    c.line(r.topLeft(), r.topRight(), Qt::black, 0.75);
    c.text(QRectF(r.left(), r.top() + 0.6, 120, 3.5),
           QStringLiteral("Emissão: %1").arg(QLocale().toString(issued, QStringLiteral("dd/MM/yyyy HH:mm:ss"))), 8,
           report::TextAlign::Left);
    // Zero pages means an unnumbered document, and only the time of issue is printed.
    if (pages > 0)
        c.text(QRectF(r.right() - 40, r.top() + 0.6, 40, 3.5), QStringLiteral("Página %1 de %2").arg(page).arg(pages), 8,
               report::TextAlign::Right);
}

QString shareName(TrendShare s) { return s == TrendShare::Ph ? QStringLiteral("PH") : QStringLiteral("Maturação"); }

QString seriesName(const TrendModel &model, int series)
{
    // Series 0 is the total and series k is the model's line k - 1. When a single line was asked
    // for, the total needs no name and the caller then leaves out the comma too.
    if (series == 0)
        return model.heading().allLines ? QStringLiteral("todas as linhas") : QString();
    return QStringLiteral("linha %1").arg(model.lines()[series - 1].line->id, 0, 'f', 0);
}

}  // namespace

// The periods that stand out, in words, as the page and the PDF list them.
QStringList trendAlertTexts(const TrendModel &model)
{
    QStringList texts;
    for (const TrendAlert &a : model.alerts()) {
        // An alert holds only positions and flags; its figures are looked up in the model. A flag
        // for the limit or the target must come with that value and a share, since all of them are
        // dereferenced below.
        const TrendShareStat &stat = model.series(a.series).points[a.period].stat(a.share);
        QStringList why;
        if (a.aboveLimit)
            why << QStringLiteral("acima do limite de controle (%1)").arg(trendShareText(*stat.upper));
        if (a.aboveTarget)
            why << QStringLiteral("acima da meta (%1)").arg(trendShareText(*model.target(a.share)));
        const QString who = seriesName(model, a.series);
        // All the parts go in with one call. Chained calls would search the text already inserted
        // for place markers, and these parts may hold percent signs.
        texts << QStringLiteral("%1%2: %3 %4, %5")
                     .arg(model.periodText(a.period), who.isEmpty() ? QString() : QStringLiteral(", ") + who,
                          shareName(a.share), trendShareText(*stat.share), why.join(QStringLiteral(" e ")));
    }
    return texts;
}

namespace {

// A column as placed in one group of the table. The index refers to the model's list, so the model
// must outlive it and keep its columns unchanged.
struct TableColumn {
    int index;  // into model.columns()
    double width;
};

// The table's columns in groups that fit the page's width: each group
// repeats the period (and the line) and takes the next columns that fit.
QList<QList<TableColumn>> tableGroups(const TrendModel &model, double width)
{
    using Kind = TrendColumn::Kind;
    // Starting widths in millimetres, by kind of column; they decide how many fit in a group
    // before the widths are stretched.
    const auto widthOf = [&](const TrendColumn &c) {
        switch (c.kind) {
        case Kind::Date:
            return 16.0;
        case Kind::Line:
            return 10.0;
        case Kind::Share:
            return 13.0;
        case Kind::Destination:
            return 12.0;
        case Kind::DomesticMarket:
            return 16.0;
        default:
            return 21.0;
        }
    };
    // Date and line lead every group, and the others keep the model's order. Columns not meant for
    // the table drop out here.
    QList<TableColumn> leading, rest;
    for (int k = 0; k < model.columns().size(); ++k) {
        const TrendColumn &c = model.columns()[k];
        if (!c.inTable)
            continue;
        (c.kind == Kind::Date || c.kind == Kind::Line ? leading : rest) << TableColumn{k, widthOf(c)};
    }
    double lead = 0;
    for (const TableColumn &c : leading)
        lead += c.width;
    QList<QList<TableColumn>> groups;
    QList<TableColumn> current = leading;
    double used = lead;
    for (const TableColumn &c : rest) {
        // The second test keeps at least one column of its own in each group, so a column too wide
        // for the page cannot leave a group with nothing but the leading ones. With date and line
        // taking 26 of 197.3 mm, 14 columns of 12 reach 194 and the fifteenth starts a new group.
        if (used + c.width > width && current.size() > leading.size()) {
            groups << current;
            current = leading;
            used = lead;
        }
        current << c;
        used += c.width;
    }
    // The last group is still open when the loop ends. It is added even if it has just the leading
    // columns.
    groups << current;
    // Each group spread over the page's width, a short one at most a quarter wider.
    for (auto &group : groups) {
        double sum = 0;
        for (const TableColumn &c : group)
            sum += c.width;
        // A group of 194 mm is stretched by 1.017 to fill 197.3. One of 62 would need 3.18 and is
        // held at 1.25, so it ends at 77.5 mm. A group wider than the page is shrunk by the same
        // rule.
        for (TableColumn &c : group)
            c.width *= std::min(width / sum, 1.25);
    }
    return groups;
}

QString cellText(const TrendCell &cell)
{
    switch (cell.type) {
    case TrendCell::Type::Date:
        return dayText(cell.date);
    case TrendCell::Type::Text:
        return cell.text;
    case TrendCell::Type::Count:
        return trendCountText(cell.count);
    case TrendCell::Type::Share:
        return trendShareText(cell.share);
    case TrendCell::Type::Flag:
        return cell.flag ? QStringLiteral("sim") : QStringLiteral("não");
    // Falls through to the empty string, for which the canvas draws nothing.
    case TrendCell::Type::Empty:
        break;
    }
    return {};
}

// Carries the position down the pages of a document. newPage must run before anything else,
// because the current page is simply the document's last. Sections draw at y and then move it on
// by what they used.
class PageFlow {
public:
    PageFlow(report::Document &doc, const TrendModel &model) : m_doc(doc), m_model(model) {}

    report::Page &page() { return m_doc.pages.back(); }
    Canvas canvas() { return Canvas(m_doc, page()); }
    double y = 0;

    void newPage()
    {
        m_doc.pages.emplace_back();
        // Taken after the page is added, so numbers start at 1.
        m_doc.pages.back().number = int(m_doc.pages.size());
        Canvas c = canvas();
        paintHeading(c, QRectF(kMargin, kMargin, kPaperWidth - 2 * kMargin, kHeadingHeight), m_model);
        y = kMargin + kHeadingHeight + 2;
    }
    double bottom() const { return kPaperHeight - kMargin - kFooterHeight - 1; }
    // Room for `height` more on this page, else a new page.
    void need(double height)
    {
        // May change the page, so a canvas taken before this call must not be used after it.
        if (y + height > bottom())
            newPage();
    }

private:
    report::Document &m_doc;
    const TrendModel &m_model;
};

// Draws the heading row at the flow's position and moves past it. It is called again for each page
// the group continues on.
void tableHead(PageFlow &flow, const TrendModel &model, const QList<TableColumn> &group, double &headHeight)
{
    Canvas c = flow.canvas();
    // The heading's height: its longest heading broken between words.
    report::Document scratchDoc;
    report::Page scratch;
    Canvas measure(scratchDoc, scratch);
    headHeight = 0;
    // Measured with the width each heading is then drawn with, so the lines break alike. The
    // tallest heading sets the height of the row.
    for (const TableColumn &col : group)
        headHeight = std::max(headHeight, measure.words(QRectF(0, 0, col.width - 1, 0), model.columns()[col.index].heading,
                                                        kHeadPoints, report::TextAlign::Right, true));
    headHeight += 1.6;
    double x = kMargin;
    c.rect(QRectF(kMargin, flow.y, kPaperWidth - 2 * kMargin, headHeight), QColor(235, 235, 235));
    for (const TableColumn &col : group) {
        // The first column is told by its position, an exact comparison that holds because x
        // starts as that very constant. It is aligned left and the rest right, as in the rows
        // below.
        c.words(QRectF(x + 0.5, flow.y, col.width - 1, headHeight), model.columns()[col.index].heading, kHeadPoints,
                x == kMargin ? report::TextAlign::Left : report::TextAlign::Right, true);
        x += col.width;
    }
    flow.y += headHeight;
    c.line(QPointF(kMargin, flow.y), QPointF(kPaperWidth - kMargin, flow.y), Qt::black, 0.5);
}

void table(PageFlow &flow, const TrendModel &model)
{
    for (const QList<TableColumn> &group : tableGroups(model, kPaperWidth - 2 * kMargin)) {
        double headHeight = 0;
        // Keeps a heading from standing at the foot of a page with no rows under it.
        flow.need(20);
        tableHead(flow, model, group, headHeight);
        // Starts again for each group, so that the first row has no dividing line right below the
        // heading.
        int previousPeriod = -1;
        for (const TrendRow &row : model.rows()) {
            // Before leaving a page the table is closed with a rule, then its heading is repeated
            // on the next one.
            if (flow.y + kRowHeight > flow.bottom()) {
                Canvas c = flow.canvas();
                c.line(QPointF(kMargin, flow.y), QPointF(kPaperWidth - kMargin, flow.y), Qt::black, 0.5);
                flow.newPage();
                tableHead(flow, model, group, headHeight);
            }
            Canvas c = flow.canvas();
            // A total's row opens a new period. The pale rule above it is drawn only when there
            // are several series, since otherwise every row is a total.
            if (row.series == 0 && previousPeriod >= 0 && model.seriesCount() > 1)
                c.line(QPointF(kMargin, flow.y), QPointF(kPaperWidth - kMargin, flow.y), QColor(0xB0, 0xB0, 0xB0), 0.3);
            previousPeriod = row.period;
            double x = kMargin;
            for (const TableColumn &col : group) {
                const TrendColumn &column = model.columns()[col.index];
                const TrendCell cell = model.cell(row, column);
                // The date once per period, on its total's row.
                const bool repeatDate = column.kind == TrendColumn::Kind::Date && row.series > 0;
                // The background goes in before the text so that it lies beneath it.
                if (cell.marked)
                    c.rect(QRectF(x, flow.y, col.width, kRowHeight), QColor(0xFF, 0xE0, 0xB0));
                if (!repeatDate)
                    c.text(QRectF(x + 0.5, flow.y, col.width - 1, kRowHeight), cellText(cell), kTablePoints,
                           x == kMargin ? report::TextAlign::Left : report::TextAlign::Right,
                           cell.marked || (row.series == 0 && model.seriesCount() > 1));
                x += col.width;
            }
            flow.y += kRowHeight;
        }
        Canvas c = flow.canvas();
        c.line(QPointF(kMargin, flow.y), QPointF(kPaperWidth - kMargin, flow.y), Qt::black, 0.5);
        flow.y += 3;
    }
    Canvas c = flow.canvas();
    // The key to the highlight may move to a new page, so the canvas is taken again right after.
    flow.need(kRowHeight);
    c = flow.canvas();
    c.rect(QRectF(kMargin, flow.y + 0.8, 4, kRowHeight - 1.6), QColor(0xFF, 0xE0, 0xB0));
    c.text(QRectF(kMargin + 5, flow.y, 150, kRowHeight),
           QStringLiteral("Fora de controle (acima do limite superior) ou acima da meta"), 6.5, report::TextAlign::Left);
    flow.y += kRowHeight + 2;
}

void alerts(PageFlow &flow, const TrendModel &model)
{
    Canvas c = flow.canvas();
    const QStringList texts = trendAlertTexts(model);
    c.text(QRectF(kMargin, flow.y, 150, 4.2), trendtext::alertsTitle, 8.5, report::TextAlign::Left, true);
    flow.y += 4.4;
    if (texts.isEmpty()) {
        c.text(QRectF(kMargin + 2, flow.y, 180, 3.6), trendtext::noAlerts, 7, report::TextAlign::Left);
        flow.y += 4;
    }
    // At most eight lines on the first page; the table marks every one.
    constexpr int most = 8;
    // With 12 alerts, 8 are listed and the line after them says 4 more. The cap is what keeps this
    // section's height bounded, on which the charts below depend.
    for (int k = 0; k < std::min<int>(most, int(texts.size())); ++k) {
        c.text(QRectF(kMargin + 2, flow.y, kPaperWidth - 2 * kMargin - 2, 3.6), QStringLiteral("• ") + texts[k], 7,
               report::TextAlign::Left, false, QColor(0x80, 0x40, 0x00));
        flow.y += 3.6;
    }
    if (texts.size() > most) {
        c.text(QRectF(kMargin + 2, flow.y, 180, 3.6),
               QStringLiteral("e mais %1, destacados na tabela").arg(texts.size() - most), 7, report::TextAlign::Left);
        flow.y += 3.6;
    }
    flow.y += 1.5;
}

QString numberText(double v) { return QString::number(v, 'f', 0); }

void chambers(PageFlow &flow, const TrendModel &model)
{
    // Without chambers neither the heat map nor the ranking appears, titles included.
    if (model.chambers().isEmpty())
        return;
    constexpr double label = 18, cellHeight = 5.0, points = 6.0;
    const double width = kPaperWidth - 2 * kMargin - label;
    // As many periods side by side as fit at 10 mm or more: 179.3 mm holds 17, so 31 periods make
    // one block of 17 and one of 14, with cells of the same 10.5 mm. Five periods share the whole
    // width at about 35.9 each. The floor of 1 keeps the division and the loop's step valid.
    const int perBlock = std::max(1, std::min(model.periodCount(), int(width / 10.0)));
    const double cellWidth = width / perBlock;
    for (int first = 0; first < model.periodCount(); first += perBlock) {
        flow.need(12 + cellHeight * 3);
        Canvas c = flow.canvas();
        c.text(QRectF(kMargin, flow.y, 190, 4.5),
               trendtext::chambersTitle + QStringLiteral(" (escala até %1)").arg(trendShareText(model.chamberHeatTop(), 1)),
               8.5, report::TextAlign::Left, true);
        flow.y += 5;
        // Takes the canvas as an argument because it is also used after a page break, when the
        // earlier canvas points at the page before.
        const auto head = [&](Canvas &cv) {
            cv.text(QRectF(kMargin, flow.y, label, cellHeight), QStringLiteral("Câmara"), points, report::TextAlign::Left,
                    true);
            for (int p = first; p < std::min(model.periodCount(), first + perBlock); ++p)
                cv.text(QRectF(kMargin + label + (p - first) * cellWidth, flow.y, cellWidth, cellHeight),
                        model.axisLabel(p), points, report::TextAlign::Center, true);
            flow.y += cellHeight;
        };
        head(c);
        for (const TrendChamber &chamber : model.chambers()) {
            // A block that continues on a new page repeats the row of periods, without the title.
            if (flow.y + cellHeight > flow.bottom()) {
                flow.newPage();
                c = flow.canvas();
                head(c);
            }
            c = flow.canvas();
            const QString name = model.heading().allLines
                                     ? QStringLiteral("L%1 C%2").arg(numberText(chamber.line), numberText(chamber.number))
                                     : numberText(chamber.number);
            c.text(QRectF(kMargin, flow.y, label, cellHeight), name, points, report::TextAlign::Left);
            for (int p = first; p < std::min(model.periodCount(), first + perBlock); ++p) {
                const QRectF cell(kMargin + label + (p - first) * cellWidth, flow.y, cellWidth, cellHeight);
                const auto cp = model.chamberPeriod(chamber, p);
                // A chamber without figures or without a share in the period is left blank, so
                // that it is not read as 0.0.
                if (!cp || !cp->phShare())
                    continue;
                const QColor fill = trendcolour::heat(*cp->phShare(), model.chamberHeatTop());
                // The inset leaves a gap of 0.3 mm between the colours of neighbouring cells.
                c.rect(cell.adjusted(0.15, 0.15, -0.15, -0.15), fill);
                // The share in percent without its sign, so 0.034 is shown as 3.4 in the locale's
                // form. The text turns white on the darker fills to stay readable.
                c.text(cell, QLocale().toString(*cp->phShare() * 100, 'f', 1), points, report::TextAlign::Center, false,
                       fill.lightness() < 128 ? Qt::white : Qt::black);
            }
            flow.y += cellHeight;
        }
        flow.y += 3;
    }

    // The ranking over the range.
    const QStringList headings{QStringLiteral("Câmara"), QStringLiteral("Linha"), trendtext::enabled, trendtext::ph,
                               QStringLiteral("% PH"), trendtext::maturation, QStringLiteral("% Maturação")};
    // One width for each heading and each cell below, in the same order; the three lists must
    // change together. They add up to 174 mm of the 197.3 available.
    const QList<double> widths{20, 16, 26, 30, 22, 34, 26};
    const auto head = [&] {
        Canvas c = flow.canvas();
        c.rect(QRectF(kMargin, flow.y, kPaperWidth - 2 * kMargin, 8), QColor(235, 235, 235));
        double x = kMargin;
        for (int k = 0; k < headings.size(); ++k) {
            c.words(QRectF(x + 0.5, flow.y, widths[k] - 1, 8), headings[k], kTablePoints,
                    k == 0 ? report::TextAlign::Left : report::TextAlign::Right, true);
            x += widths[k];
        }
        flow.y += 8;
    };
    // Room for the title (5), the heading (8) and two rows (8.4), so that these stay on one page.
    flow.need(22);
    Canvas c = flow.canvas();
    c.text(QRectF(kMargin, flow.y, 190, 4.5), trendtext::rankingTitle, 8.5, report::TextAlign::Left, true);
    flow.y += 5;
    head();
    // Takes the chambers in the model's order; nothing is sorted here.
    for (const TrendChamber &chamber : model.chambers()) {
        if (flow.y + kRowHeight > flow.bottom()) {
            flow.newPage();
            head();
        }
        const TrendChamberPeriod &t = chamber.total;
        // In the order of the headings. A share that is not there becomes an empty text and so a
        // blank cell.
        const QStringList cells{numberText(chamber.number), numberText(chamber.line), trendCountText(t.enabled),
                                trendCountText(t.disqualifiedPh), t.phShare() ? trendShareText(*t.phShare()) : QString(),
                                trendCountText(t.disqualifiedMaturation),
                                t.maturationShare() ? trendShareText(*t.maturationShare()) : QString()};
        c = flow.canvas();
        double x = kMargin;
        for (int k = 0; k < cells.size(); ++k) {
            c.text(QRectF(x + 0.5, flow.y, widths[k] - 1, kRowHeight), cells[k], kTablePoints,
                   k == 0 ? report::TextAlign::Left : report::TextAlign::Right);
            x += widths[k];
        }
        flow.y += kRowHeight;
    }
}

void footAll(report::Document &doc, const QRectF &footer, const QDateTime &issued, bool numbered)
{
    // Runs once all the pages exist, because each footer tells the total.
    const int pages = doc.pageCount();
    for (report::Page &page : doc.pages) {
        Canvas c(doc, page);
        paintFooter(c, footer, issued, page.number, numbered ? pages : 0);
    }
}

}  // namespace

report::Document trendDocument(const TrendModel &model, const QDateTime &issued)
{
    report::Document doc;
    doc.name = trendtext::title;
    doc.paperMm = QSizeF(kPaperWidth, kPaperHeight);
    PageFlow flow(doc, model);
    // Opens the first page; the sections below need it, and a position under the heading, before
    // they can draw.
    flow.newPage();
    alerts(flow, model);
    {
        // The reference serves both charts, which holds because no page is added between them.
        report::Page &page = flow.page();
        drawTrendChart(doc, page, QRectF(kMargin, flow.y, kPaperWidth - 2 * kMargin, kChartHeight), model, false);
        flow.y += kChartHeight + 2;
        // The second chart appears only when the model has series by line; otherwise the table
        // moves up into its place.
        if (!model.lines().isEmpty()) {
            drawTrendChart(doc, page, QRectF(kMargin, flow.y, kPaperWidth - 2 * kMargin, kLinesChartHeight), model, true);
            flow.y += kLinesChartHeight + 2;
        }
    }
    table(flow, model);
    chambers(flow, model);
    footAll(doc, QRectF(kMargin, kPaperHeight - kMargin - kFooterHeight, kPaperWidth - 2 * kMargin, kFooterHeight),
            issued, true);
    return doc;
}

report::Document trendChartDocument(const TrendModel &model, const QDateTime &issued)
{
    constexpr double width = 270, margin = 5;
    // The sheet is made to measure for the charts, taller when there is a second one by line, and
    // is not meant for paging.
    const double height = model.lines().isEmpty() ? 160 : 230;
    report::Document doc;
    doc.name = trendtext::title;
    doc.paperMm = QSizeF(width, height);
    doc.pages.emplace_back();
    doc.pages.back().number = 1;
    report::Page &page = doc.pages.back();
    Canvas c(doc, page);
    // Painted first, as the background of the whole sheet.
    c.rect(QRectF(0, 0, width, height), Qt::white);
    paintHeading(c, QRectF(margin, margin, width - 2 * margin, kHeadingHeight), model);
    const double top = margin + kHeadingHeight + 2, bottom = height - margin - kFooterHeight;
    if (model.lines().isEmpty()) {
        drawTrendChart(doc, page, QRectF(margin, top, width - 2 * margin, bottom - top), model, false);
    } else {
        // The totals take three fifths of the height. Between 31 and 219 mm the split falls at
        // 143.8, and the chart by line has the 73.2 mm from 145.8 down.
        const double split = top + (bottom - top) * 0.6;
        drawTrendChart(doc, page, QRectF(margin, top, width - 2 * margin, split - top), model, false);
        drawTrendChart(doc, page, QRectF(margin, split + 2, width - 2 * margin, bottom - split - 2), model, true);
    }
    // A single sheet, so the footer has no page number.
    footAll(doc, QRectF(margin, bottom, width - 2 * margin, kFooterHeight), issued, false);
    return doc;
}

}  // namespace r211
