#include "reports/R211TrendChart.h"

#include <QBarSet>
#include <QBarSeries>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QCoreApplication>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace r211 {
namespace {

// Colours of the two disqualifications; their averages are the same colour, dashed.
const QColor kPhColour(0xB0, 0x1E, 0x1E);
const QColor kMaturationColour(0x1F, 0x5A, 0xA6);
const QColor kEnabledColour(0xC8, 0xC8, 0xC8);

// Scene units per millimetre: the chart is laid out in points, so its fonts
// keep their sizes whatever the device it is painted on.
constexpr double kPointsPerMm = 72.0 / 25.4;

QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// Fonts are sized in pixels of a coordinate system whose unit is the point:
// a point size would be converted again by each device's resolution, and
// PDF, PNG and SVG would show different text sizes.
QFont font(int points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(points);
    f.setBold(bold);
    return f;
}

// A line in per cent, one series per run of days that have a value: a day
// without one is a gap, never a zero.
void addShareLine(QChart &chart, const QList<std::optional<double>> &values, const QString &name,
                  const QColor &colour, bool dashed, QAbstractAxis *x, QAbstractAxis *y)
{
    QPen pen(colour);
    pen.setWidthF(dashed ? 1.2 : 1.6);
    pen.setStyle(dashed ? Qt::DashLine : Qt::SolidLine);
    QLineSeries *current = nullptr;
    bool named = false;
    for (qsizetype i = 0; i <= values.size(); ++i) {
        const bool has = i < values.size() && values[i].has_value();
        if (has) {
            if (!current) {
                current = new QLineSeries;
                current->setPen(pen);
                current->setName(name);
                chart.addSeries(current);
                current->attachAxis(x);
                current->attachAxis(y);
                if (named)
                    for (QLegendMarker *m : chart.legend()->markers(current))
                        m->setVisible(false);
                named = true;
            }
            current->append(double(i), *values[i] * 100.0);
            // A lone day still shows as a point.
            current->setPointsVisible(true);
            current->setMarkerSize(dashed ? 0 : 3);
        } else {
            current = nullptr;
        }
    }
    if (!named) {
        // No day with a value: the legend still names the series.
        auto *empty = new QLineSeries;
        empty->setPen(pen);
        empty->setName(name);
        chart.addSeries(empty);
        empty->attachAxis(x);
        empty->attachAxis(y);
    }
}

// Up to about a dozen date labels, on whole steps of days.
void labelDays(QCategoryAxis &axis, const QList<TrendDay> &days)
{
    const int n = int(days.size());
    const int step = std::max(1, int(std::ceil(n / 12.0)));
    for (int i = 0; i < n; i += step)
        axis.append(days[i].date.toString(n > 366 ? QStringLiteral("MM/yyyy") : QStringLiteral("dd/MM")), i);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
}

double niceCeiling(double v)
{
    if (v <= 0)
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(v)));
    for (const double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (v <= m * magnitude)
            return m * magnitude;
    return 10 * magnitude;
}

// Text in a box given in millimetres, drawn in a system of tenths of a point.
void drawText(QPainter &p, const QRectF &r, const QString &text, double points, int flags, bool bold = false)
{
    constexpr double unit = 1.0 / kPointsPerMm / 10.0;  // millimetres per tenth of a point
    p.save();
    p.scale(unit, unit);
    QFont f = font(qRound(points * 10), bold);
    p.setFont(f);
    p.drawText(QRectF(r.topLeft() / unit, r.size() / unit), flags, text);
    p.restore();
}

}  // namespace

QStringList trendHeadingLines(const TrendHeading &h)
{
    QStringList lines;
    const QString company = QString::number(h.company, 'f', 0);
    lines << QStringLiteral("Empresa: %1").arg(h.companyName.isEmpty() ? company : company + QStringLiteral(" - ") + h.companyName);
    QStringList names;
    for (const TrendLine &l : h.lines)
        names << QString::number(l.id, 'f', 0) + QStringLiteral(" - ") + l.description;
    lines << (h.allLines ? QStringLiteral("Linhas de Produção (todas): ") : QStringLiteral("Linha Produção: "))
                 + names.join(QStringLiteral(", "));
    lines << QStringLiteral("Período: %1 a %2").arg(dayText(h.from), dayText(h.to));
    return lines;
}

void drawTrendChart(QPainter &painter, const QRectF &area, const TrendData &data)
{
    // The chart is laid out in points and painted in them.
    const QSizeF size(area.width() * kPointsPerMm, area.height() * kPointsPerMm);
    QGraphicsScene scene;
    auto *chart = new QChart;  // owned by the scene
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    chart->setBackgroundVisible(false);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(font(7));

    const int n = int(data.days.size());
    auto *x = new QCategoryAxis;
    x->setRange(-0.5, n - 0.5);
    x->setLabelsFont(font(7));
    x->setGridLineVisible(false);
    labelDays(*x, data.days);
    chart->addAxis(x, Qt::AlignBottom);

    // Halves enabled: bars behind the lines, on the right-hand axis.
    auto *bars = new QBarSet(trendtext::enabled);
    bars->setColor(kEnabledColour);
    bars->setBorderColor(kEnabledColour);
    qint64 mostEnabled = 0;
    for (const TrendDay &d : data.days) {
        *bars << (d.slaughter ? double(d.enabled) : 0.0);
        mostEnabled = std::max(mostEnabled, d.slaughter ? d.enabled : 0);
    }
    auto *barSeries = new QBarSeries;
    barSeries->append(bars);
    barSeries->setBarWidth(0.7);
    chart->addSeries(barSeries);
    auto *enabledAxis = new QValueAxis;
    enabledAxis->setRange(0, niceCeiling(double(mostEnabled)));
    enabledAxis->applyNiceNumbers();
    enabledAxis->setLabelFormat(QStringLiteral("%.0f"));
    enabledAxis->setTitleText(trendtext::enabled);
    enabledAxis->setTitleFont(font(7));
    enabledAxis->setLabelsFont(font(7));
    enabledAxis->setGridLineVisible(false);
    chart->addAxis(enabledAxis, Qt::AlignRight);
    barSeries->attachAxis(x);
    barSeries->attachAxis(enabledAxis);

    QList<std::optional<double>> ph, maturation;
    double highest = 0;
    for (const TrendDay &d : data.days) {
        ph << d.phShare();
        maturation << d.maturationShare();
        highest = std::max({highest, d.phShare().value_or(0), d.maturationShare().value_or(0)});
    }
    auto *shareAxis = new QValueAxis;
    shareAxis->setRange(0, niceCeiling(highest * 100.0));
    shareAxis->applyNiceNumbers();
    shareAxis->setLabelFormat(QStringLiteral("%.1f"));
    shareAxis->setTitleText(trendtext::shareAxis);
    shareAxis->setTitleFont(font(7));
    shareAxis->setLabelsFont(font(7));
    chart->addAxis(shareAxis, Qt::AlignLeft);

    addShareLine(*chart, ph, trendtext::ph, kPhColour, false, x, shareAxis);
    addShareLine(*chart, maturation, trendtext::maturation, kMaturationColour, false, x, shareAxis);
    addShareLine(*chart, movingAverage(ph), trendtext::phAverage, kPhColour, true, x, shareAxis);
    addShareLine(*chart, movingAverage(maturation), trendtext::maturationAverage, kMaturationColour, true, x,
                 shareAxis);

    // The chart lays itself out from posted events; without a window shown,
    // they are delivered here so that labels and legend are in place.
    chart->layout()->activate();
    QCoreApplication::sendPostedEvents();
    chart->layout()->activate();

    painter.save();
    painter.translate(area.topLeft());
    painter.scale(1.0 / kPointsPerMm, 1.0 / kPointsPerMm);
    scene.render(&painter, QRectF(QPointF(0, 0), size), QRectF(QPointF(0, 0), size));
    painter.restore();
}

// ---- pages ----

namespace {

constexpr double kMargin = 6.35;
constexpr double kHeadingHeight = 24.0;
constexpr double kFooterHeight = 6.0;
constexpr double kChartHeight = 108.0;  // leaves the first page room for a month of rows
constexpr double kRowHeight = 4.2;
constexpr double kTableHeadHeight = 8.0;

double usableWidth() { return TrendPages::paperWidth - 2 * kMargin; }
double tableTop(int page) { return kMargin + kHeadingHeight + 2 + (page == 0 ? kChartHeight + 4 : 0); }
double tableBottom() { return TrendPages::paperHeight - kMargin - kFooterHeight - 1; }
int rowsFitting(int page) { return int((tableBottom() - tableTop(page) - kTableHeadHeight) / kRowHeight); }

void paintHeading(QPainter &p, const QRectF &r, const TrendHeading &h)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.2));
    p.setBrush(Qt::NoBrush);
    drawText(p, QRectF(r.left(), r.top(), r.width(), 7), trendtext::title, 14, Qt::AlignRight | Qt::AlignVCenter, true);
    const QRectF box(r.left(), r.top() + 8, r.width(), r.height() - 8);
    p.drawRect(box);
    // The report's badge.
    const QRectF badge(box.right() - 17, box.top() + 1, 16, 5);
    p.fillRect(badge, QColor(215, 215, 215));
    drawText(p, badge, QStringLiteral("R211"), 9, Qt::AlignCenter, true);
    double y = box.top() + 1.2;
    for (const QString &line : trendHeadingLines(h)) {
        drawText(p, QRectF(box.left() + 2, y, box.width() - 22, 4.5), line, 8,
                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, line.startsWith(QLatin1String("Linha")));
        y += 4.8;
    }
    p.restore();
}

void paintFooter(QPainter &p, const QRectF &r, const QDateTime &issued, int page, int pages)
{
    p.save();
    p.setPen(QPen(Qt::black, 0.265));
    p.drawLine(QPointF(r.left(), r.top()), QPointF(r.right(), r.top()));
    drawText(p, QRectF(r.left(), r.top() + 0.6, 120, 3.5),
             QStringLiteral("Emissão: %1").arg(QLocale().toString(issued, QStringLiteral("dd/MM/yyyy HH:mm:ss"))), 8,
             Qt::AlignLeft | Qt::AlignVCenter);
    if (pages > 0)
        drawText(p, QRectF(r.right() - 40, r.top() + 0.6, 40, 3.5),
                 QStringLiteral("Página %1 de %2").arg(page).arg(pages), 8, Qt::AlignRight | Qt::AlignVCenter);
    p.restore();
}

QString shareText(const std::optional<double> &s)
{
    return s ? QLocale().toString(*s * 100.0, 'f', 2) : QString();
}

}  // namespace

TrendPages::TrendPages(const TrendData &data, const QDateTime &issued)
    : m_data(data), m_issued(issued), m_destinations(trendDestinationColumns(data))
{
    int row = 0;
    int page = 0;
    do {
        m_firstRow << row;
        row += rowsFitting(page++);
    } while (row < data.days.size());
}

QList<int> TrendPages::rowsOfPage(int page) const
{
    QList<int> rows;
    const int end = page + 1 < m_firstRow.size() ? m_firstRow[page + 1] : int(m_data.days.size());
    for (int i = m_firstRow[page]; i < end; ++i)
        rows << i;
    return rows;
}

void TrendPages::paint(QPainter &p, int page) const
{
    const double left = kMargin, width = usableWidth();
    paintHeading(p, QRectF(left, kMargin, width, kHeadingHeight), m_data.heading);
    if (page == 0)
        drawTrendChart(p, QRectF(left, kMargin + kHeadingHeight + 2, width, kChartHeight), m_data);

    // The table: fixed columns, then one per destination, then the domestic market.
    struct Column {
        QString heading;
        double width;
    };
    QList<Column> columns{{QStringLiteral("Data"), 17}, {trendtext::enabled, 17}, {QStringLiteral("Desc. PH"), 15},
                          {QStringLiteral("% PH"), 12}, {QStringLiteral("Desc. Mat."), 15},
                          {QStringLiteral("% Mat."), 12}};
    const double fixed = 17 + 17 + 15 + 12 + 15 + 12 + 12;
    const double destinationWidth =
        m_destinations.isEmpty() ? 0 : std::min(14.0, (width - fixed) / double(m_destinations.size()));
    for (const TrendDestinationCount &d : m_destinations)
        columns << Column{d.sigla.left(4), destinationWidth};
    columns << Column{QStringLiteral("MI"), 12};

    double y = tableTop(page);
    p.save();
    p.setPen(QPen(Qt::black, 0.2));
    double x = left;
    p.fillRect(QRectF(left, y, width, kTableHeadHeight), QColor(235, 235, 235));
    for (const Column &c : columns) {
        drawText(p, QRectF(x + 0.5, y, c.width - 1, kTableHeadHeight), c.heading, 7,
                 Qt::AlignRight | Qt::AlignVCenter | Qt::TextWordWrap, true);
        x += c.width;
    }
    y += kTableHeadHeight;
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
    for (const int i : rowsOfPage(page)) {
        const TrendDay &day = m_data.days[i];
        QStringList cells{dayText(day.date)};
        if (day.slaughter) {
            cells << QLocale().toString(day.enabled) << QLocale().toString(day.disqualifiedPh)
                  << shareText(day.phShare()) << QLocale().toString(day.disqualifiedMaturation)
                  << shareText(day.maturationShare());
            for (const TrendDestinationCount &d : m_destinations) {
                auto it = std::find_if(day.destinations.begin(), day.destinations.end(),
                                       [&](const TrendDestinationCount &c) { return c.id == d.id; });
                cells << (it == day.destinations.end() ? QString() : QLocale().toString(it->halves));
            }
            cells << QLocale().toString(day.domesticMarket);
        }
        x = left;
        for (int k = 0; k < columns.size(); ++k) {
            if (k < cells.size() && !cells[k].isEmpty())
                drawText(p, QRectF(x + 0.5, y, columns[k].width - 1, kRowHeight), cells[k], 7,
                         (k == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            x += columns[k].width;
        }
        y += kRowHeight;
    }
    p.drawLine(QPointF(left, y), QPointF(left + width, y));
    p.restore();

    paintFooter(p, QRectF(left, paperHeight - kMargin - kFooterHeight, width, kFooterHeight), m_issued, page + 1,
                pageCount());
}

void paintTrendChartCanvas(QPainter &p, const TrendData &data, const QDateTime &issued)
{
    const double margin = 5, width = trendChartCanvasWidth - 2 * margin;
    p.fillRect(QRectF(0, 0, trendChartCanvasWidth, trendChartCanvasHeight), Qt::white);
    paintHeading(p, QRectF(margin, margin, width, kHeadingHeight), data.heading);
    const double chartTop = margin + kHeadingHeight + 2;
    drawTrendChart(p, QRectF(margin, chartTop, width, trendChartCanvasHeight - chartTop - margin - kFooterHeight),
                   data);
    paintFooter(p, QRectF(margin, trendChartCanvasHeight - margin - kFooterHeight, width, kFooterHeight), issued, 0, 0);
}

}  // namespace r211
