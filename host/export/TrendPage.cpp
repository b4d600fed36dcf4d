#include "TrendPage.h"

#include "platform/text/TextRules.h"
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

// The chart's canvas (SVG user units) and its plot area.
constexpr double kWidth = 800, kHeight = 380;
constexpr double kLeft = 64, kRight = kWidth - 72, kTop = 16, kBottom = kHeight - 44;
constexpr int kTicks = 5;
constexpr int kMostDateLabels = 12;

const QLocale &brazil()
{
    static const QLocale locale(QLocale::Portuguese, QLocale::Brazil);
    return locale;
}

QString esc(const QString &text)
{
    return textrules::xmlEscaped(text);
}

QString num(double v)
{
    return QString::number(v, 'f', 1);
}

QString countText(qint64 v)
{
    return brazil().toString(v);
}

QString shareText(double share)
{
    return brazil().toString(share * 100.0, 'f', 2) + u'%';
}

QString dayText(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QString anchorOf(const QDate &d)
{
    return QStringLiteral("dia-") + d.toString(Qt::ISODate);
}

QString href(const QString &name)
{
    return esc(QString::fromLatin1(QUrl::toPercentEncoding(name, "-._~")));
}

// The smallest of 1, 2, 2.5, 5 times a power of ten at or above `v`.
double niceCeiling(double v)
{
    if (v <= 0)
        return 1;
    const double power = std::pow(10.0, std::floor(std::log10(v)));
    for (const double step : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (step * power >= v * (1 - 1e-12))
            return step * power;
    return 10 * power;
}

// Where a day's point goes: its only PDF, else its row in the table.
QString dayTarget(const QDate &date, const DayFiles &files)
{
    const QList<DayFile> &of = files.value(date);
    if (of.isEmpty())
        return {};
    const auto pdfs = std::count_if(of.begin(), of.end(), [](const DayFile &f) { return f.kind == u"PDF"; });
    if (pdfs == 1)
        for (const DayFile &f : of)
            if (f.kind == u"PDF")
                return href(f.name);
    return u'#' + anchorOf(date);
}

const char *kStyle = R"(
:root { color-scheme: light; --ph: #b01e1e; --maturacao: #1f5aa6; --habilitados: #c8c8c8; }
* { box-sizing: border-box; }
body { margin: 0; font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #1a1a1a;
       background: #fff; line-height: 1.35; }
main { max-width: 1200px; margin: 0 auto; padding: 16px; }
h1 { font-size: 1.4rem; margin: 0 0 .4rem; }
header p { margin: .1rem 0; overflow-wrap: anywhere; }
figure { margin: 1rem 0; }
svg.grafico { display: block; width: 100%; height: auto; }
svg .grade line { stroke: #e2e2e2; stroke-width: 1; }
svg .eixo line { stroke: #606060; stroke-width: 1; }
svg text { font-size: 12px; fill: #303030; }
svg .habilitados rect { fill: var(--habilitados); }
svg .ph path { stroke: var(--ph); fill: none; stroke-width: 2; }
svg .ph circle { fill: var(--ph); }
svg .maturacao path { stroke: var(--maturacao); fill: none; stroke-width: 2; }
svg .maturacao circle { fill: var(--maturacao); }
svg .media path { fill: none; stroke-width: 1.5; stroke-dasharray: 6 4; }
svg .media.ph-media path { stroke: var(--ph); }
svg .media.maturacao-media path { stroke: var(--maturacao); }
svg circle { r: 3.5px; }
figcaption ul { list-style: none; padding: 0; margin: .5rem 0; display: flex; flex-wrap: wrap; gap: .4rem 1.2rem; }
.amostra { display: inline-block; width: 1.6em; height: .6em; margin-right: .4em; vertical-align: middle; }
.tabela { overflow-x: auto; max-width: 100%; border: 1px solid #d0d0d0; }
table { border-collapse: collapse; width: 100%; font-size: .9rem; }
caption { text-align: left; font-weight: bold; padding: .4rem; }
th, td { padding: .3rem .5rem; border-bottom: 1px solid #e4e4e4; text-align: right; white-space: nowrap; }
thead th { background: #ebebeb; position: sticky; top: 0; white-space: normal; min-width: 4.5em; }
tbody th { text-align: left; font-weight: normal; }
td.arquivos { text-align: left; }
td.arquivos a { margin-right: .5em; }
tr.sem-abate { color: #808080; background: #fafafa; }
footer { font-size: .85rem; color: #555; margin-top: 1rem; }
@media (max-width: 600px) {
  main { padding: 10px; }
  h1 { font-size: 1.15rem; }
  svg text { font-size: 24px; }
  svg .secundario { display: none; }
  svg circle { r: 6px; }
  svg .ph path, svg .maturacao path { stroke-width: 3; }
  table { font-size: .8rem; }
}
)";

class Chart {
public:
    Chart(const r211::TrendData &data, const DayFiles &files) : m_data(data), m_files(files)
    {
        for (const r211::TrendDay &d : data.days) {
            m_mostEnabled = std::max<qint64>(m_mostEnabled, d.enabled);
            for (const auto &s : {d.phShare(), d.maturationShare()})
                if (s)
                    m_mostShare = std::max(m_mostShare, *s);
        }
        m_shareTop = niceCeiling(std::max(m_mostShare, 0.01));
        m_enabledTop = niceCeiling(double(std::max<qint64>(m_mostEnabled, 1)));
    }

    QString svg() const
    {
        QString out;
        out += QStringLiteral("<svg class=\"grafico\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 %2\" "
                              "role=\"img\" aria-labelledby=\"grafico-titulo grafico-descricao\">\n")
                   .arg(num(kWidth), num(kHeight));
        out += QStringLiteral("<title id=\"grafico-titulo\">%1</title>\n").arg(esc(r211::trendtext::title));
        out += QStringLiteral("<desc id=\"grafico-descricao\">%1</desc>\n")
                   .arg(esc(QStringLiteral("%1 e %2 por dia, em %3; %4 em barras, no eixo da direita.")
                                .arg(r211::trendtext::ph, r211::trendtext::maturation, r211::trendtext::shareAxis,
                                     r211::trendtext::enabled)
                            + QStringLiteral(" Tracejadas: as médias de 7 dias.")));
        out += axes();
        out += bars();
        out += average(QStringLiteral("ph-media"), r211::trendtext::phAverage, &r211::TrendDay::phShare);
        out += average(QStringLiteral("maturacao-media"), r211::trendtext::maturationAverage,
                       &r211::TrendDay::maturationShare);
        out += series(QStringLiteral("ph"), r211::trendtext::ph, &r211::TrendDay::phShare,
                      &r211::TrendDay::disqualifiedPh);
        out += series(QStringLiteral("maturacao"), r211::trendtext::maturation, &r211::TrendDay::maturationShare,
                      &r211::TrendDay::disqualifiedMaturation);
        out += QStringLiteral("</svg>\n");
        return out;
    }

private:
    double x(int day) const
    {
        const double band = (kRight - kLeft) / std::max<qsizetype>(m_data.days.size(), 1);
        return kLeft + (day + 0.5) * band;
    }
    double yShare(double share) const { return kBottom - (kBottom - kTop) * share / m_shareTop; }
    double yEnabled(double halves) const { return kBottom - (kBottom - kTop) * halves / m_enabledTop; }

    QString axes() const
    {
        QString out = QStringLiteral("<g class=\"grade\">");
        for (int k = 1; k <= kTicks; ++k) {
            const double y = kBottom - (kBottom - kTop) * k / kTicks;
            out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>").arg(num(kLeft), num(y), num(kRight));
        }
        out += QStringLiteral("</g>\n<g class=\"eixo\">");
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\"/>").arg(num(kLeft), num(kBottom), num(kRight));
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>").arg(num(kLeft), num(kTop), num(kBottom));
        out += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%1\" y2=\"%3\"/>").arg(num(kRight), num(kTop), num(kBottom));
        for (int k = 0; k <= kTicks; ++k) {
            const double y = kBottom - (kBottom - kTop) * k / kTicks;
            const QString cls = k % 2 ? QStringLiteral(" class=\"secundario\"") : QString();
            const int decimals = m_shareTop * 100 / kTicks < 1 ? 1 : 0;
            out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" text-anchor=\"end\" dominant-baseline=\"middle\">%4</text>")
                       .arg(cls, num(kLeft - 6), num(y),
                            brazil().toString(m_shareTop * 100 * k / kTicks, 'f', decimals) + u'%');
            out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" dominant-baseline=\"middle\">%4</text>")
                       .arg(cls, num(kRight + 6), num(y), brazil().toString(qRound64(m_enabledTop * k / kTicks)));
        }
        // Dates under the axis: at most a dozen; on a phone every other one.
        const int n = int(m_data.days.size());
        const int step = std::max(1, (n + kMostDateLabels - 1) / kMostDateLabels);
        for (int i = 0, shown = 0; i < n; i += step, ++shown) {
            const QString cls = shown % 2 ? QStringLiteral(" class=\"secundario\"") : QString();
            out += QStringLiteral("<text%1 x=\"%2\" y=\"%3\" text-anchor=\"middle\" dominant-baseline=\"hanging\">%4</text>")
                       .arg(cls, num(x(i)), num(kBottom + 6), m_data.days[i].date.toString(QStringLiteral("dd/MM")));
        }
        out += QStringLiteral("</g>\n");
        return out;
    }

    QString bars() const
    {
        const double band = (kRight - kLeft) / std::max<qsizetype>(m_data.days.size(), 1);
        QString out = QStringLiteral("<g class=\"serie habilitados\" data-serie=\"habilitados\" aria-label=\"%1\">\n")
                          .arg(esc(r211::trendtext::enabled));
        for (int i = 0; i < m_data.days.size(); ++i) {
            const r211::TrendDay &d = m_data.days[i];
            if (!d.slaughter)
                continue;
            const double top = yEnabled(double(d.enabled));
            out += QStringLiteral("<rect data-date=\"%1\" data-value=\"%2\" x=\"%3\" y=\"%4\" width=\"%5\" height=\"%6\">"
                                  "<title>%7: %8 %9</title></rect>\n")
                       .arg(d.date.toString(Qt::ISODate), QString::number(d.enabled), num(x(i) - band * 0.35), num(top),
                            num(band * 0.7), num(kBottom - top), dayText(d.date), countText(d.enabled),
                            esc(r211::trendtext::enabled.toLower()));
        }
        out += QStringLiteral("</g>\n");
        return out;
    }

    // The seven-day moving average of a share, dashed, broken where its window holds no day with one.
    QString average(const QString &serie, const QString &name,
                    std::optional<double> (r211::TrendDay::*shareOf)() const) const
    {
        QList<std::optional<double>> shares;
        for (const r211::TrendDay &d : m_data.days)
            shares << (d.*shareOf)();
        const QList<std::optional<double>> averages = r211::movingAverage(shares);
        QString path;
        bool drawing = false;
        for (int i = 0; i < averages.size(); ++i) {
            if (!averages[i]) {
                drawing = false;
                continue;
            }
            path += QStringLiteral("%1%2 %3 ").arg(drawing ? QStringLiteral("L") : QStringLiteral("M"), num(x(i)),
                                                   num(yShare(*averages[i])));
            drawing = true;
        }
        QString out = QStringLiteral("<g class=\"media %1\" data-serie=\"%1\" aria-label=\"%2\">").arg(serie, esc(name));
        if (!path.isEmpty())
            out += QStringLiteral("<path d=\"%1\"/>").arg(path.trimmed());
        return out + QStringLiteral("</g>\n");
    }

    // A line through the days with a share, broken where a day has none, and
    // a point for each of those days.
    QString series(const QString &cls, const QString &name, std::optional<double> (r211::TrendDay::*shareOf)() const,
                   qint64 r211::TrendDay::*countOf) const
    {
        QString path, points;
        bool drawing = false;
        for (int i = 0; i < m_data.days.size(); ++i) {
            const r211::TrendDay &d = m_data.days[i];
            const std::optional<double> s = (d.*shareOf)();
            if (!s) {
                drawing = false;
                continue;
            }
            path += QStringLiteral("%1%2 %3 ").arg(drawing ? QStringLiteral("L") : QStringLiteral("M"), num(x(i)), num(yShare(*s)));
            drawing = true;
            const QString circle =
                QStringLiteral("<circle data-date=\"%1\" data-value=\"%2\" cx=\"%3\" cy=\"%4\">"
                               "<title>%5: %6 %7 (%8 de %9)</title></circle>")
                    .arg(d.date.toString(Qt::ISODate), QString::number(*s, 'f', 4), num(x(i)), num(yShare(*s)),
                         dayText(d.date), esc(name), shareText(*s), countText(d.*countOf), countText(d.enabled));
            const QString target = dayTarget(d.date, m_files);
            points += target.isEmpty() ? circle : QStringLiteral("<a href=\"%1\">%2</a>").arg(target, circle);
            points += u'\n';
        }
        QString out = QStringLiteral("<g class=\"serie %1\" data-serie=\"%1\" aria-label=\"%2\">\n").arg(cls, esc(name));
        if (!path.isEmpty())
            out += QStringLiteral("<path d=\"%1\"/>\n").arg(path.trimmed());
        out += points + QStringLiteral("</g>\n");
        return out;
    }

    const r211::TrendData &m_data;
    const DayFiles &m_files;
    qint64 m_mostEnabled = 0;
    double m_mostShare = 0;
    double m_shareTop = 1, m_enabledTop = 1;
};

QString legend()
{
    QString out = QStringLiteral("<figcaption><ul>");
    const auto item = [&](const char *var, const QString &text, bool dashed = false) {
        const QString swatch = dashed ? QStringLiteral("background: repeating-linear-gradient(90deg, var(%1) 0 6px, "
                                                       "transparent 6px 10px); height: .2em")
                                      : QStringLiteral("background: var(%1)");
        out += QStringLiteral("<li><span class=\"amostra\" style=\"%1\"></span>%2</li>")
                   .arg(swatch.arg(QLatin1String(var)), esc(text));
    };
    item("--ph", r211::trendtext::ph);
    item("--maturacao", r211::trendtext::maturation);
    item("--ph", r211::trendtext::phAverage, true);
    item("--maturacao", r211::trendtext::maturationAverage, true);
    item("--habilitados", r211::trendtext::enabled + QStringLiteral(" (eixo da direita)"));
    out += QStringLiteral("</ul></figcaption>\n");
    return out;
}

QString table(const r211::TrendData &data, const DayFiles &files)
{
    const QList<r211::TrendDestinationCount> destinations = r211::trendDestinationColumns(data);
    QStringList headings{QStringLiteral("Data do Abate"), r211::trendtext::enabled, r211::trendtext::ph,
                         QStringLiteral("% PH"), r211::trendtext::maturation, QStringLiteral("% Maturação")};
    for (const r211::TrendDestinationCount &d : destinations)
        headings << d.sigla;
    headings << QStringLiteral("MI") << QStringLiteral("Relatórios do dia");

    QString out = QStringLiteral("<div class=\"tabela\" role=\"region\" aria-labelledby=\"tabela-titulo\" tabindex=\"0\">\n"
                                 "<table>\n<caption id=\"tabela-titulo\">Valores por dia</caption>\n<thead><tr>");
    for (const QString &h : headings)
        out += QStringLiteral("<th scope=\"col\">%1</th>").arg(esc(h));
    out += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const r211::TrendDay &d : data.days) {
        const QList<DayFile> &of = files.value(d.date);
        const QString target = dayTarget(d.date, files);
        QString date = dayText(d.date);
        if (!target.isEmpty() && !target.startsWith(u'#'))
            date = QStringLiteral("<a href=\"%1\">%2</a>").arg(target, date);
        out += QStringLiteral("<tr id=\"%1\" data-date=\"%2\"%3><th scope=\"row\">%4</th>")
                   .arg(anchorOf(d.date), d.date.toString(Qt::ISODate),
                        d.slaughter ? QString() : QStringLiteral(" class=\"sem-abate\""), date);
        const auto cell = [&](const QString &text) { out += QStringLiteral("<td>%1</td>").arg(text); };
        if (d.slaughter) {
            cell(countText(d.enabled));
            cell(countText(d.disqualifiedPh));
            cell(d.phShare() ? shareText(*d.phShare()) : QString());
            cell(countText(d.disqualifiedMaturation));
            cell(d.maturationShare() ? shareText(*d.maturationShare()) : QString());
            for (const r211::TrendDestinationCount &c : destinations) {
                auto it = std::find_if(d.destinations.begin(), d.destinations.end(),
                                       [&](const r211::TrendDestinationCount &x) { return x.id == c.id; });
                cell(it == d.destinations.end() ? QString() : countText(it->halves));
            }
            cell(countText(d.domesticMarket));
        } else {
            // No slaughter: an empty row, never zeros.
            for (int k = 1; k < headings.size() - 1; ++k)
                cell({});
        }
        QString links;
        for (const DayFile &f : of) {
            const QString label = data.heading.lines.size() > 1
                                      ? QStringLiteral("%1 linha %2").arg(f.kind, QString::number(f.line, 'f', 0))
                                      : f.kind;
            links += QStringLiteral("<a href=\"%1\">%2</a>").arg(href(f.name), esc(label));
        }
        out += QStringLiteral("<td class=\"arquivos\">%1</td></tr>\n").arg(links);
    }
    out += QStringLiteral("</tbody>\n</table>\n</div>\n");
    return out;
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
                const bool listed = std::any_of(of.begin(), of.end(), [&](const DayFile &f) { return f.name == name; });
                if (!listed && QFileInfo(dir.filePath(name)).isFile())
                    of.append({QString::fromLatin1(kind).toUpper(), line.id, name});
            }
        }
        if (!of.isEmpty())
            files.insert(d.date, of);
    }
    return files;
}

QByteArray trendPageHtml(const r211::TrendData &data, const DayFiles &files, const QDateTime &issued)
{
    const QStringList heading = r211::trendHeadingLines(data.heading);
    QString out = QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n"
                                 "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    out += QStringLiteral("<title>%1 - %2 a %3</title>\n")
               .arg(esc(r211::trendtext::title), dayText(data.heading.from), dayText(data.heading.to));
    out += QStringLiteral("<style>") + QString::fromUtf8(kStyle) + QStringLiteral("</style>\n</head>\n<body>\n<main>\n");
    out += QStringLiteral("<header>\n<h1>%1</h1>\n").arg(esc(r211::trendtext::title));
    for (const QString &line : heading)
        out += QStringLiteral("<p>%1</p>\n").arg(esc(line));
    out += QStringLiteral("</header>\n<figure>\n");
    out += Chart(data, files).svg();
    out += legend();
    out += QStringLiteral("</figure>\n");
    out += table(data, files);
    out += QStringLiteral("<footer>Emitido em %1</footer>\n</main>\n</body>\n</html>\n")
               .arg(issued.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    return out.toUtf8();
}

}  // namespace r211export
