// The trend's web page and the daily index page as people will see them: the
// pages r211-export --trend --html writes on a demo plant, opened in headless
// Chromium with networking off, screenshot at a phone's and a desktop's width,
// the page's width measured in the browser, and the rendered DOM read back:
// the chart's points and bars carry the days' figures of the CSV of the same
// range, the table's rows are the CSV's rows, and a day links to its daily
// files only where they lie beside the page.
#include "ExportProcess.h"
#include "TrendPlant.h"
#include "host/export/TrendPage.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QDate kEnd(2026, 6, 30);
constexpr int kDemoDays = 20;
// Three days before the demo's first and two after its last: days without slaughter.
const QDate kFrom = kEnd.addDays(-(kDemoDays - 1) - 3);
const QDate kTo = kEnd.addDays(2);
constexpr int kTall = 900;

QString readText(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(f.readAll());
}

void touch(const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write("x");
}

struct Csv {
    QStringList header;
    QList<QStringList> rows;
};

Csv readCsv(const QString &path)
{
    Csv csv;
    for (const QString &line : readText(path).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        if (csv.header.isEmpty())
            csv.header = line.split(u';');
        else
            csv.rows << line.split(u';');
    }
    return csv;
}

// Headless Chromium with networking off: a proxy to nowhere, every host
// unresolvable, no background fetches; a fresh profile each run.
class Browser {
public:
    explicit Browser(const QString &program) : m_program(program) {}

    // Starts a run; every run started is awaited by finish().
    void start(const QString &profile, const QStringList &extra, const QString &file)
    {
        auto p = std::make_unique<QProcess>();
        QStringList args{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + profile, "--proxy-server=127.0.0.1:9",
                         "--host-resolver-rules=MAP * ~NOTFOUND", "--hide-scrollbars",
                         "--run-all-compositor-stages-before-draw", "--virtual-time-budget=1000"};
        args << extra << QUrl::fromLocalFile(file).toString();
        p->start(m_program, args);
        m_runs.push_back(std::move(p));
    }
    // The standard output of each run, in the order started.
    QStringList finish()
    {
        QStringList outs;
        for (auto &p : m_runs) {
            EXPECT_TRUE(p->waitForFinished(60000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            outs << QString::fromUtf8(p->readAllStandardOutput());
        }
        m_runs.clear();
        return outs;
    }

private:
    QString m_program;
    std::vector<std::unique_ptr<QProcess>> m_runs;
};

QString plainText(QString html)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    html.remove(tag);
    return html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).replace(QStringLiteral("&amp;"), QStringLiteral("&")).trimmed();
}

// The points (or bars) of one series of the rendered chart: date -> value.
QMap<QString, QString> seriesOf(const QString &dom, const QString &serie, const QString &element)
{
    const QRegularExpression group(QStringLiteral("<g class=\"serie [^\"]*\" data-serie=\"%1\"[^>]*>(.*?)</g>").arg(serie),
                                   QRegularExpression::DotMatchesEverythingOption);
    const auto g = group.match(dom);
    EXPECT_TRUE(g.hasMatch()) << "no series " << serie.toStdString();
    QMap<QString, QString> values;
    const QRegularExpression item(QStringLiteral("<%1 data-date=\"([^\"]+)\" data-value=\"([^\"]+)\"").arg(element));
    for (auto it = item.globalMatch(g.captured(1)); it.hasNext();) {
        const auto m = it.next();
        EXPECT_FALSE(values.contains(m.captured(1))) << "two points on " << m.captured(1).toStdString();
        values.insert(m.captured(1), m.captured(2));
    }
    return values;
}

// Where the points of a series link to: date -> href.
QMap<QString, QString> pointLinks(const QString &dom, const QString &serie)
{
    const QRegularExpression group(QStringLiteral("data-serie=\"%1\"[^>]*>(.*?)</g>").arg(serie),
                                   QRegularExpression::DotMatchesEverythingOption);
    QMap<QString, QString> links;
    const QRegularExpression link(QStringLiteral("<a href=\"([^\"]+)\"><circle data-date=\"([^\"]+)\""));
    for (auto it = link.globalMatch(group.match(dom).captured(1)); it.hasNext();) {
        const auto m = it.next();
        links.insert(m.captured(2), m.captured(1));
    }
    return links;
}

struct Row {
    QString date;       // data-date (ISO)
    QStringList cells;  // the texts, the date first
    QStringList links;  // the hrefs in the row
};

QStringList tableHeadings(const QString &dom)
{
    const QRegularExpression head(QStringLiteral("<thead>(.*?)</thead>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell(QStringLiteral("<th[^>]*>(.*?)</th>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList headings;
    for (auto it = cell.globalMatch(head.match(dom).captured(1)); it.hasNext();)
        headings << plainText(it.next().captured(1));
    return headings;
}

QList<Row> tableRows(const QString &dom)
{
    const QRegularExpression body(QStringLiteral("<tbody>(.*?)</tbody>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression row(QStringLiteral("<tr[^>]*? data-date=\"([^\"]+)\"[^>]*>(.*?)</tr>"),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression cell(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"), QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
    QList<Row> rows;
    for (auto it = row.globalMatch(body.match(dom).captured(1)); it.hasNext();) {
        const auto m = it.next();
        Row r{m.captured(1), {}, {}};
        for (auto c = cell.globalMatch(m.captured(2)); c.hasNext();)
            r.cells << plainText(c.next().captured(1));
        for (auto l = link.globalMatch(m.captured(2)); l.hasNext();)
            r.links << l.next().captured(1);
        rows << r;
    }
    return rows;
}

// A count as the page shows it ("1.234") or a share ("1,24%") as the CSV writes it.
QString csvValueOf(const QString &shown)
{
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    if (shown.endsWith(u'%'))
        return QString::number(brazil.toDouble(shown.chopped(1)) / 100.0, 'f', 4).replace(u'.', u',');
    QString digits = shown;
    return digits.remove(u'.');
}

std::string shown(const QMap<QString, QString> &values)
{
    QStringList parts;
    for (auto it = values.begin(); it != values.end(); ++it)
        parts << it.key() + u'=' + it.value();
    return parts.join(u' ').toStdString();
}

std::string shown(const QStringList &texts)
{
    return texts.join(u' ').toStdString();
}

struct Screen {
    int width = 0, height = 0;
    qint64 inked = 0, phRed = 0, maturationBlue = 0;
};

Screen look(const QString &png)
{
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    Screen s{image.width(), image.height()};
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            s.inked += std::min({r, g, b}) < 225 ? 1 : 0;
            s.phRed += r > 140 && g < 70 && b < 70 ? 1 : 0;
            s.maturationBlue += r < 70 && g < 130 && b > 130 ? 1 : 0;
        }
    }
    return s;
}

struct Page {
    const char *file;
    QStringList selection;  // the exporter's line choice
    QMap<QString, QStringList> expectedLinks;  // ISO date -> the row's hrefs
    QMap<QString, QString> expectedPointLinks;  // ISO date -> the points' href
};

}  // namespace

// Guards against a page that breaks as people open it: blank or clipped on a
// phone, a chart whose points are not the days' figures, a table that drifts
// from the CSV, links to daily files that are not there.
TEST(R211TrendPage, PageAndIndexReadInABrowserAsTheCsvAtPhoneAndDesktopWidths)
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh)";
    exporttest::TrendPlant plant(kDemoDays, kEnd);
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("publicado"));
    ASSERT_TRUE(QDir().mkpath(out));

    // Daily files beside the pages: two lines' PDFs and line 1's CSV on one
    // day, line 1's workbook alone on another.
    const QString d1 = kEnd.addDays(-1).toString(Qt::ISODate), d2 = kEnd.addDays(-5).toString(Qt::ISODate);
    for (const QString &name : {"R211-1-" + d1 + ".pdf", "R211-2-" + d1 + ".pdf", "R211-1-" + d1 + ".csv",
                                "R211-1-" + d2 + ".xlsx"})
        touch(QDir(out).filePath(name));

    const QList<Page> pages = {
        {"index.html", {"--all-lines"},
         {{d1, {"R211-1-" + d1 + ".pdf", "R211-1-" + d1 + ".csv", "R211-2-" + d1 + ".pdf"}},
          {d2, {"R211-1-" + d2 + ".xlsx"}}},
         {{d1, "#dia-" + d1}, {d2, "#dia-" + d2}}},
        {"linha1.html", {"--line", "1"},
         {{d1, {"R211-1-" + d1 + ".pdf", "R211-1-" + d1 + ".pdf", "R211-1-" + d1 + ".csv"}},
          {d2, {"R211-1-" + d2 + ".xlsx"}}},
         {{d1, "R211-1-" + d1 + ".pdf"}, {d2, "#dia-" + d2}}},
    };
    Browser browser(chromium);
    QStringList csvPaths;
    for (const Page &page : pages) {
        const QString csv = dir.filePath(QStringLiteral("%1.csv").arg(QLatin1String(page.file)));
        csvPaths << csv;
        const auto r = exporttest::runExporter(plant.trendArguments(kFrom, kTo) + page.selection
                                                   + QStringList{"--output-dir", out, "--html", page.file, "--csv", csv},
                                               plant.environment());
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QString html = readText(QDir(out).filePath(page.file));
        // Self-contained: nothing to fetch, nothing to run.
        for (const char *outside : {"<script", "<link", "<img", "<iframe", "src=", "url(", "@import", "https:"})
            EXPECT_FALSE(html.contains(QLatin1String(outside), Qt::CaseInsensitive)) << page.file << ": " << outside;
        EXPECT_EQ(html.count(QStringLiteral("http:")), html.count(QStringLiteral("xmlns=\"http://www.w3.org/2000/svg\"")))
            << page.file;
        for (const int width : {390, 1280})
            browser.start(dir.filePath(QStringLiteral("perfil-%1-%2").arg(QLatin1String(page.file)).arg(width)),
                          {QStringLiteral("--window-size=%1,%2").arg(width).arg(kTall),
                           QStringLiteral("--screenshot=%1").arg(dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(page.file)).arg(width))),
                           "--dump-dom"},
                          QDir(out).filePath(page.file));
    }
    // The pages' widths as laid out in frames of a phone's and a desktop's
    // width: a page wider than its frame would scroll sideways.
    QString harness = QStringLiteral("<!DOCTYPE html><html><body>");
    for (const Page &page : pages)
        for (const int width : {390, 1280})
            harness += QStringLiteral("<iframe src=\"%1\" width=\"%2\" height=\"%3\"></iframe>").arg(QLatin1String(page.file)).arg(width).arg(kTall);
    // Measured in each frame: the page's width; the table's width in its
    // region; the right edge of the maturation share's heading (what a phone
    // must show without scrolling sideways); the heading's distance from the
    // region's top once the table is scrolled down, and the period's
    // column's distance from its left once scrolled sideways (0: they stay).
    harness += QStringLiteral("<script>onload = () => { for (const f of document.querySelectorAll('iframe')) {"
                              " const doc = f.contentDocument, d = doc.documentElement, t = doc.querySelector('.tabela');"
                              " const share = doc.querySelector('th[data-coluna=PERCENTUAL_MATURACAO]').getBoundingClientRect();"
                              " t.scrollTop = 300; t.scrollLeft = 400;"
                              " const head = doc.querySelector('.tabela thead th').getBoundingClientRect(),"
                              "       first = doc.querySelector('.tabela tbody th').getBoundingClientRect(),"
                              "       region = t.getBoundingClientRect();"
                              " f.setAttribute('data-fits', d.scrollWidth + ' ' + d.clientWidth);"
                              " f.setAttribute('data-table', t.scrollWidth + ' ' + t.clientWidth + ' ' + Math.ceil(share.right)"
                              "   + ' ' + Math.round(head.top - region.top) + ' ' + Math.round(first.left - region.left));"
                              // The chart's lines as the browser paints them: a series whose stroke is
                              // 'none' is in the DOM but shows nothing.
                              " const bare = [...doc.querySelectorAll('svg g[data-serie] path')]"
                              "   .filter(p => getComputedStyle(p).stroke === 'none').map(p => p.parentNode.getAttribute('data-serie'));"
                              " f.setAttribute('data-unstroked', bare.join(' ') || '-'); } };"
                              "</script></body></html>");
    // Beside the pages: a frame reads its page's layout only from the same folder, with file access allowed.
    const QString harnessPath = QDir(out).filePath(QStringLiteral("medida.html"));
    {
        QFile f(harnessPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(harness.toUtf8());
    }
    browser.start(dir.filePath(QStringLiteral("perfil-medida")),
                  {"--window-size=1400,1000", "--allow-file-access-from-files", "--dump-dom"},
                  harnessPath);
    const QStringList doms = browser.finish();
    ASSERT_EQ(doms.size(), 2 * pages.size() + 1);

    const QRegularExpression fits(QStringLiteral("<iframe src=\"([^\"]+)\" width=\"(\\d+)\"[^>]*data-fits=\"(\\d+) (\\d+)\""
                                                 " data-table=\"(\\d+) (\\d+) (\\d+) (-?\\d+) (-?\\d+)\""));
    // Guards against a series drawn without a colour (its class matching no stroke rule).
    const QRegularExpression unstroked(QStringLiteral("<iframe src=\"([^\"]+)\"[^>]*data-unstroked=\"([^\"]*)\""));
    int painted = 0;
    for (auto it = unstroked.globalMatch(doms.last()); it.hasNext(); ++painted) {
        const auto m = it.next();
        EXPECT_EQ(m.captured(2).toStdString(), "-") << m.captured(1).toStdString() << ": lines not painted";
    }
    EXPECT_EQ(painted, 2 * pages.size());
    int frames = 0;
    for (auto it = fits.globalMatch(doms.last()); it.hasNext(); ++frames) {
        const auto m = it.next();
        EXPECT_LE(m.captured(3).toInt(), m.captured(4).toInt())
            << m.captured(1).toStdString() << " at " << m.captured(2).toStdString() << " px scrolls sideways";
        EXPECT_GT(m.captured(4).toInt(), m.captured(2).toInt() - 40) << "a frame not laid out at its width";
        const QString where = m.captured(1) + " at " + m.captured(2) + " px";
        const int width = m.captured(2).toInt();
        // On a desktop the whole table shows; on a phone the period, halves and both shares do.
        if (width >= 1280) {
            EXPECT_LE(m.captured(5).toInt(), m.captured(6).toInt()) << where.toStdString() << ": the table is cut";
        }
        EXPECT_LE(m.captured(7).toInt(), m.captured(4).toInt()) << where.toStdString() << ": the maturation share is out of view";
        EXPECT_LE(std::abs(m.captured(8).toInt()), 1) << where.toStdString() << ": the heading scrolled away";
        EXPECT_LE(std::abs(m.captured(9).toInt()), 1) << where.toStdString() << ": the period's column scrolled away";
    }
    EXPECT_EQ(frames, 2 * pages.size()) << doms.last().toStdString();

    for (int p = 0; p < pages.size(); ++p) {
        const Page &page = pages[p];
        SCOPED_TRACE(page.file);
        for (const int width : {390, 1280}) {
            const QString png = dir.filePath(QStringLiteral("%1-%2.png").arg(QLatin1String(page.file)).arg(width));
            if (qEnvironmentVariableIsSet("R211_KEEP_SCREENSHOTS"))
                QFile::copy(png, QDir(qEnvironmentVariable("R211_KEEP_SCREENSHOTS")).filePath(QFileInfo(png).fileName()));
            const Screen s = look(png);
            EXPECT_EQ(s.width, width);
            EXPECT_EQ(s.height, kTall);
            // Not blank, and the chart's two lines in view on the first screen.
            EXPECT_GT(s.inked, qint64(width) * kTall / 50) << width;
            EXPECT_GT(s.phRed, 200) << width;
            EXPECT_GT(s.maturationBlue, 200) << width;
        }

        const QString dom = doms[2 * p + 1];
        const Csv csv = readCsv(csvPaths[p]);
        const int lineColumn = int(csv.header.indexOf("LINHA_PRODUCAO"));
        const int series = lineColumn < 0 ? 1 : 3;
        ASSERT_EQ(csv.rows.size(), (kFrom.daysTo(kTo) + 1) * series);
        const int enabled = int(csv.header.indexOf("HABILITADOS")), ph = int(csv.header.indexOf("PERCENTUAL_PH")),
                  maturation = int(csv.header.indexOf("PERCENTUAL_MATURACAO"));
        const QMap<QString, QString> phPoints = seriesOf(dom, "ph", "circle"),
                                     maturationPoints = seriesOf(dom, "maturacao", "circle"),
                                     bars = seriesOf(dom, "habilitados", "rect");
        QList<QStringList> totals;  // the CSV's rows of the company's total
        for (int r = 0; r < csv.rows.size(); r += series)
            totals << csv.rows[r];
        QMap<QString, QString> phExpected, maturationExpected, barsExpected;
        const auto pointValue = [](QString share) { return share.replace(u',', u'.'); };
        for (const QStringList &row : totals) {
            const QString iso = QDate::fromString(row[0], "dd/MM/yyyy").toString(Qt::ISODate);
            if (!row[ph].isEmpty())
                phExpected.insert(iso, pointValue(row[ph]));
            if (!row[maturation].isEmpty())
                maturationExpected.insert(iso, pointValue(row[maturation]));
            if (!row[enabled].isEmpty())
                barsExpected.insert(iso, row[enabled]);
        }
        EXPECT_EQ(phExpected.size(), kDemoDays);
        EXPECT_EQ(shown(phPoints), shown(phExpected));
        EXPECT_EQ(shown(maturationPoints), shown(maturationExpected));
        EXPECT_EQ(shown(bars), shown(barsExpected));
        // The dashed averages: a vertex on every day with one, a new stroke
        // after each day without one.
        for (const char *average : {"MEDIA_PH", "MEDIA_MATURACAO"}) {
            const int column = int(csv.header.indexOf(average));
            int withAverage = 0, strokes = 0;
            for (int d = 0; d < totals.size(); ++d)
                if (!totals[d][column].isEmpty()) {
                    ++withAverage;
                    strokes += d == 0 || totals[d - 1][column].isEmpty() ? 1 : 0;
                }
            const QString serie = QString::fromLatin1(average) == "MEDIA_PH" ? "ph-media" : "maturacao-media";
            const QRegularExpression path(QStringLiteral("data-serie=\"%1\"[^>]*><path d=\"([^\"]+)\"").arg(serie));
            const QString d = path.match(dom).captured(1);
            EXPECT_EQ(d.count(u'M') + d.count(u'L'), withAverage) << average;
            EXPECT_EQ(d.count(u'M'), strokes) << average;
        }
        EXPECT_EQ(shown(pointLinks(dom, "ph")), shown(page.expectedPointLinks));
        EXPECT_EQ(shown(pointLinks(dom, "maturacao")), shown(page.expectedPointLinks));

        // The table: each heading names its CSV column; the rows are the
        // CSV's, newest period first, value by value.
        const QRegularExpression named(QStringLiteral("<th scope=\"col\" data-coluna=\"([^\"]+)\""));
        QList<int> columnOf;
        for (auto it = named.globalMatch(dom); it.hasNext();) {
            const QString name = it.next().captured(1);
            columnOf << int(csv.header.indexOf(name));
            EXPECT_GE(columnOf.last(), 0) << name.toStdString();
        }
        const QStringList headings = tableHeadings(dom);
        ASSERT_EQ(headings.size(), columnOf.size());
        EXPECT_EQ(headings.value(1 + (series > 1 ? 1 : 0) + 1).toStdString(), "% PH") << "the shares beside the halves";
        const QList<Row> rows = tableRows(dom);
        ASSERT_EQ(rows.size(), csv.rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            // Newest first: the CSV's periods from the last, each period's series in their order.
            const int period = int(totals.size()) - 1 - r / series, serie = r % series;
            const QStringList &expected = csv.rows[period * series + serie];
            ASSERT_EQ(rows[r].cells.size(), columnOf.size()) << r;
            EXPECT_EQ(rows[r].date.toStdString(), QDate::fromString(expected[0], "dd/MM/yyyy").toString(Qt::ISODate).toStdString());
            if (serie == 0) {
                EXPECT_TRUE(rows[r].cells[0].startsWith(expected[0])) << rows[r].cells[0].toStdString();
            }
            for (int c = 1; c < columnOf.size(); ++c)
                EXPECT_EQ(csvValueOf(rows[r].cells[c]).toStdString(), expected[columnOf[c]].toStdString())
                    << expected[0].toStdString() << " " << csv.header[columnOf[c]].toStdString();
            const QStringList links = serie == 0 ? page.expectedLinks.value(rows[r].date) : QStringList();
            EXPECT_EQ(shown(rows[r].links), shown(links)) << rows[r].date.toStdString();
            for (const QString &href : rows[r].links)
                EXPECT_TRUE(QFile::exists(QDir(out).filePath(href))) << href.toStdString();
        }
    }
}

// Guards against texts from the database read as markup: a company, a line
// or a destination named with tags must show as those characters, and run
// or load nothing.
TEST(R211TrendPage, DatabaseTextsAreEscaped)
{
    const QString hostile = QStringLiteral("<script>document.title='x'</script><img src=x onerror=alert(1)> & \"aspas\"");
    r211::TrendData data;
    data.heading.company = 7;
    data.heading.companyName = hostile;
    data.heading.lines = {{3, QStringLiteral("<b>Abate</b> ") + hostile}};
    data.heading.from = data.heading.to = QDate(2026, 3, 10);
    r211::TrendDay day;
    day.date = data.heading.from;
    day.slaughter = true;
    day.enabled = 100;
    day.disqualifiedPh = 4;
    day.destinations = {{9, QStringLiteral("<i>UE"), 50}};
    data.days = {day};
    const QString html = QString::fromUtf8(r211export::trendPageHtml(r211::TrendModel(data), {}, QDateTime(QDate(2026, 3, 11), QTime(6, 0))));
    for (const char *markup : {"<script", "<img", "<b>", "<i>"})
        EXPECT_FALSE(html.contains(QLatin1String(markup))) << markup;
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;i&gt;UE")));

    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh): the page was checked as text only";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pagina.html"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
    }
    Browser browser(chromium);
    browser.start(dir.filePath(QStringLiteral("perfil")), {"--dump-dom"}, path);
    const QString dom = browser.finish().constFirst();
    // The rendered page holds the names as text: no element was made of them.
    EXPECT_FALSE(dom.contains(QLatin1String("<script"))) << dom.toStdString();
    EXPECT_FALSE(dom.contains(QLatin1String("<img")));
    EXPECT_FALSE(dom.contains(QLatin1String("<b>")));
    EXPECT_TRUE(dom.contains(QStringLiteral("Empresa: 7 - &lt;script&gt;document.title='x'&lt;/script&gt;&lt;img src=x "
                                            "onerror=alert(1)&gt; &amp; \"aspas\"")))
        << dom.toStdString();
    EXPECT_TRUE(dom.contains(QStringLiteral("data-coluna=\"&lt;i&gt;UE\">&lt;i&gt;UE</th>"))) << dom.toStdString();
}

// Guards against a page that does not say what stands out: the period above
// its control limit or the target neither listed before the chart, nor
// ringed on it, nor highlighted in the table.
TEST(R211TrendPage, APeriodThatStandsOutIsListedFirstRingedAndHighlighted)
{
    r211::TrendData data;
    data.heading.company = 1;
    data.heading.lines = {{1, QStringLiteral("Linha")}};
    data.heading.from = QDate(2026, 3, 1);
    data.heading.to = QDate(2026, 3, 10);
    for (int k = 0; k < 10; ++k) {
        r211::TrendDay day;
        day.date = data.heading.from.addDays(k);
        day.slaughter = true;
        day.enabled = 100;
        day.disqualifiedPh = k == 6 ? 20 : 2;
        day.disqualifiedMaturation = 1;
        data.days << day;
    }
    const r211::TrendModel model(data, {std::nullopt, std::nullopt, 0.05});
    ASSERT_EQ(model.alerts().size(), 1);
    const QString html = QString::fromUtf8(r211export::trendPageHtml(model, {}, QDateTime(QDate(2026, 3, 11), QTime(6, 0))));
    const QString bad = QStringLiteral("2026-03-07");
    const qsizetype listed = html.indexOf(QStringLiteral("<li data-date=\"%1\"><a href=\"#dia-%1\">07/03/2026: PH 20,00%").arg(bad));
    ASSERT_GE(listed, 0) << html.toStdString();
    EXPECT_LT(listed, html.indexOf(QStringLiteral("<figure"))) << "listed before the chart";
    EXPECT_EQ(html.count(QStringLiteral("<li data-date=")), 1);
    EXPECT_EQ(html.count(QStringLiteral("class=\"marca\"")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("<circle class=\"marca\" data-marca=\"%1\"").arg(bad)));
    EXPECT_EQ(html.count(QStringLiteral("<td class=\"marcado\"")), 1);
    const QRegularExpression row(QStringLiteral("<tr id=\"dia-%1\"[^>]*>(.*?)</tr>").arg(bad));
    EXPECT_TRUE(row.match(html).captured(1).contains(QStringLiteral("<td class=\"marcado\" title=\"acima do limite de controle")));
    // The maturation target at 5% marks nothing here (1%), and is drawn.
    EXPECT_TRUE(html.contains(QStringLiteral("data-serie=\"maturacao-meta\" data-value=\"0.050000\"")));
    // Newest first.
    EXPECT_LT(html.indexOf(QStringLiteral("id=\"dia-2026-03-10\"")), html.indexOf(QStringLiteral("id=\"dia-2026-03-01\"")));
}
