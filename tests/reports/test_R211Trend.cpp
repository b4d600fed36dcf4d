// The figures across days against the daily reports: on a 30-day demo plant,
// every day of every line (and of all lines of a company) carries exactly the
// totals of that day's report summary and every destination of the report
// with its column's halves, the range's destinations in the order the
// reports first show them; days without slaughter carry none; bad requests
// are refused before any figure is read.
#include "fixtures/R211Session.h"
#include "data/ModuleSession.h"
#include "fixtures/DemoPlant.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Run.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendChart.h"
#include "reports/R211TrendCsv.h"
#include "reports/R211TrendModel.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

const QDate kEnd(2026, 6, 30);
constexpr int kDemoDays = 30;
const QDate kFirst = kEnd.addDays(-(kDemoDays - 1));
// The demo's slaughter lines: two of company 1, one of company 2.
const std::map<double, double> kCompanyOfLine{{1, 1}, {2, 1}, {5, 2}};
const QString kUser = QStringLiteral("LEITOR_TENDENCIA");

// What one day's report of one line shows in its summary band.
struct ReportTotals {
    bool rows = false;
    qint64 enabled = 0, ph = 0, maturation = 0, domestic = 0;
    QList<r211::TrendDestinationCount> columns;  // the page's columns with their halves
    QList<double> destinations;                   // every destination of the report, in its order
};

qint64 sumOf(dataset::ClientDataSet &ds, const QString &field)
{
    double sum = 0;
    for (ds.first(); !ds.eof(); ds.next())
        sum += ds.fieldByName(field).asFloat();
    return qint64(sum);
}

ReportTotals reportTotals(db::Connection *connection, double line, const QDate &date)
{
    r211::ReportRun run(connection);
    run.prepare(line, date);
    run.generate();  // fills each row's destination counts, as the page prints them
    auto &ds = run.cds_Relatorio;
    ReportTotals t;
    t.rows = ds.recordCount() > 0;
    t.enabled = sumOf(ds, QStringLiteral("TOTAL_HABILITADO_ABATE"));
    t.ph = sumOf(ds, QStringLiteral("TOTAL_PH_FORA_FAIXA"));
    t.maturation = sumOf(ds, QStringLiteral("TOTAL_TEMPO_MATURACAO"));
    t.domestic = sumOf(ds, QStringLiteral("TOTAL_MERCADO_INTERNO"));
    const auto &all = run.destinations();
    for (const auto &d : all)
        t.destinations << d.id;
    for (int k = 1; k <= std::min<int>(int(all.size()), r211::maxDestinationColumns); ++k)
        t.columns.append({all[k - 1].id, all[k - 1].sigla, sumOf(ds, QStringLiteral("TOTAL%1").arg(k))});
    return t;
}

QString describe(const QList<r211::TrendDestinationCount> &columns)
{
    QStringList parts;
    for (const auto &c : columns)
        parts << QStringLiteral("%1(%2)=%3").arg(c.sigla).arg(c.id).arg(c.halves);
    return parts.join(u' ');
}

class R211Trend : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        plant = new fixtures::DemoPlant({kDemoDays, kEnd, kUser, {1, 2}});
        session = new data::ModuleSession(
            {plant->path(), plant->user(), plant->password(), QStringLiteral("1"), plant->rolePassword()});
    }
    static void TearDownTestSuite()
    {
        delete session;
        delete plant;
        session = nullptr;
        plant = nullptr;
    }

    static db::Connection *connection() { return &session->connection(); }

    // The report's totals of a line and day, each run once for the suite.
    static const ReportTotals &report(double line, const QDate &date)
    {
        const auto key = std::make_pair(line, date);
        auto found = reports.find(key);
        if (found == reports.end())
            found = reports.emplace(key, reportTotals(connection(), line, date)).first;
        return found->second;
    }

    static inline fixtures::DemoPlant *plant = nullptr;
    static inline data::ModuleSession *session = nullptr;
    static inline std::map<std::pair<double, QDate>, ReportTotals> reports;
};

void expectDay(const r211::TrendDay &day, const ReportTotals &r, const QString &what)
{
    SCOPED_TRACE(what.toStdString());
    EXPECT_EQ(day.slaughter, r.rows);
    EXPECT_EQ(day.enabled, r.enabled);
    EXPECT_EQ(day.disqualifiedPh, r.ph);
    EXPECT_EQ(day.disqualifiedMaturation, r.maturation);
    EXPECT_EQ(day.domesticMarket, r.domestic);
    // The report's columns with their halves, and every other destination of the report.
    QList<r211::TrendDestinationCount> shown;
    for (const auto &c : r.columns)
        for (const auto &d : day.destinations)
            if (d.id == c.id)
                shown << d;
    EXPECT_EQ(describe(shown).toStdString(), describe(r.columns).toStdString());
    QList<double> ids, expected = r.destinations;
    for (const auto &d : day.destinations)
        ids << d.id;
    std::sort(ids.begin(), ids.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    if (r.enabled > 0) {
        ASSERT_TRUE(day.phShare() && day.maturationShare());
        EXPECT_DOUBLE_EQ(*day.phShare(), double(r.ph) / double(r.enabled));
        EXPECT_DOUBLE_EQ(*day.maturationShare(), double(r.maturation) / double(r.enabled));
    }
}

// Guards against figures that drift from the report's rules (a subquery,
// a join, the chamber opened twice, the column choice or order).
TEST_F(R211Trend, EveryDayOfEveryLineIsThatDaysReport)
{
    // One day on each side of the demo: days without slaughter.
    const QDate from = kFirst.addDays(-1), to = kEnd.addDays(1);
    for (const auto &[line, company] : kCompanyOfLine) {
        const r211::TrendData trend = r211::readTrend(connection(), {company, line, from, to});
        EXPECT_EQ(trend.heading.company, company);
        ASSERT_EQ(trend.heading.lines.size(), 1);
        EXPECT_EQ(trend.heading.lines[0].id, line);
        EXPECT_FALSE(trend.heading.allLines);
        EXPECT_FALSE(trend.heading.companyName.isEmpty());
        ASSERT_EQ(trend.days.size(), kDemoDays + 2);
        int slaughterDays = 0;
        for (const r211::TrendDay &day : trend.days) {
            expectDay(day, report(line, day.date),
                      QStringLiteral("line %1 on %2").arg(line).arg(day.date.toString(Qt::ISODate)));
            slaughterDays += day.slaughter ? 1 : 0;
        }
        EXPECT_EQ(slaughterDays, kDemoDays) << "the demo slaughters every day of its range";
        // A day without slaughter has no figures at all, never zeros to draw.
        const r211::TrendDay &before = trend.days.first();
        EXPECT_FALSE(before.slaughter);
        EXPECT_FALSE(before.phShare().has_value());
        EXPECT_TRUE(before.destinations.isEmpty());
    }
}

// Guards against a long range whose parts leave out, repeat or split a day
// (a range is read a year at a time).
TEST_F(R211Trend, ALongRangeReadInPartsIsEveryDaysReport)
{
    // 390 days: the first part ends on the demo's sixth day.
    const QDate from = kFirst.addDays(-360);
    QList<std::pair<int, int>> told;
    const r211::TrendData trend = r211::readTrend(connection(), {1, 1.0, from, kEnd}, [&](int done, int total) {
        told.append({done, total});
    });
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
    ASSERT_EQ(trend.days.size(), from.daysTo(kEnd) + 1);
    for (const r211::TrendDay &day : trend.days)
        if (day.date >= kFirst.addDays(3) && day.date <= kFirst.addDays(8))
            expectDay(day, report(1, day.date), QStringLiteral("line 1 on %1").arg(day.date.toString(Qt::ISODate)));
        else
            EXPECT_EQ(day.slaughter, day.date >= kFirst) << day.date.toString(Qt::ISODate).toStdString();

    // A year and the days looked back before it are one part (a server reads
    // a part by scanning its tables once).
    told.clear();
    r211::TrendRequest year{1, 1.0, kEnd.addDays(-365), kEnd};
    year.lookBackDays = 27;
    const r211::TrendData withLookBack = r211::readTrend(connection(), year, [&](int done, int total) {
        told.append({done, total});
    });
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(withLookBack.daysBefore.size(), 27);
    EXPECT_EQ(withLookBack.days.size(), 366);
}

// Guards against all lines read as one line's figures, or a line counted twice.
TEST_F(R211Trend, AllLinesAreTheSumOfTheirLinesReports)
{
    const r211::TrendData trend = r211::readTrend(connection(), {1, std::nullopt, kFirst, kEnd});
    EXPECT_TRUE(trend.heading.allLines);
    ASSERT_EQ(trend.heading.lines.size(), 2);
    ASSERT_EQ(trend.days.size(), kDemoDays);
    std::map<double, r211::TrendData> single;
    for (const double line : {1.0, 2.0})
        single[line] = r211::readTrend(connection(), {1, line, kFirst, kEnd});
    for (int index = 0; index < trend.days.size(); ++index) {
        const r211::TrendDay &day = trend.days[index];
        ReportTotals sum;
        for (const double line : {1.0, 2.0}) {
            const ReportTotals &r = report(line, day.date);
            sum.rows = sum.rows || r.rows;
            sum.enabled += r.enabled;
            sum.ph += r.ph;
            sum.maturation += r.maturation;
            sum.domestic += r.domestic;
            for (const double id : r.destinations)
                if (!sum.destinations.contains(id))
                    sum.destinations << id;
        }
        // Each destination's halves: the sum of the lines' own (each checked against its report above).
        for (const double id : sum.destinations) {
            r211::TrendDestinationCount total{id, {}, 0};
            for (const double line : {1.0, 2.0})
                for (const auto &d : single[line].days[index].destinations)
                    if (d.id == id) {
                        total.sigla = d.sigla;
                        total.halves += d.halves;
                    }
            if (sum.columns.size() < r211::maxDestinationColumns)
                sum.columns << total;
        }
        expectDay(day, sum, QStringLiteral("all lines on %1").arg(day.date.toString(Qt::ISODate)));
    }
    // Each line's own series beside the total: that line's trend, period by period.
    const r211::TrendModel model(trend, {r211::TrendPeriodKind::Week, {}, {}});
    ASSERT_EQ(model.lines().size(), 2);
    for (int k = 0; k < 2; ++k) {
        const double line = trend.heading.lines[k].id;
        const r211::TrendModel alone(single[line], {r211::TrendPeriodKind::Week, {}, {}});
        ASSERT_EQ(model.lines()[k].line->id, line);
        ASSERT_EQ(model.lines()[k].points.size(), alone.total().points.size());
        for (int p = 0; p < alone.periodCount(); ++p) {
            const r211::TrendDay &a = model.lines()[k].points[p].figures, &b = alone.total().points[p].figures;
            EXPECT_EQ(a.date, b.date);
            EXPECT_EQ(a.enabled, b.enabled) << "line " << line << " period " << p;
            EXPECT_EQ(a.disqualifiedPh, b.disqualifiedPh) << "line " << line << " period " << p;
            EXPECT_EQ(a.disqualifiedMaturation, b.disqualifiedMaturation) << "line " << line << " period " << p;
            EXPECT_EQ(model.lines()[k].points[p].ph.share, alone.total().points[p].ph.share);
        }
    }
    // Each line's averages look back before the range as the line's own trend's do.
    const QDate from = kFirst.addDays(10);
    r211::TrendRequest request{1, std::nullopt, from, kEnd};
    request.lookBackDays = r211::lookBackDays(r211::TrendPeriodKind::Day, from);
    const r211::TrendModel byDay(r211::readTrend(connection(), request));
    for (int k = 0; k < 2; ++k) {
        request.line = trend.heading.lines[k].id;
        const r211::TrendModel alone(r211::readTrend(connection(), request));
        ASSERT_EQ(byDay.lines()[k].points.size(), alone.total().points.size());
        ASSERT_TRUE(alone.total().points.first().ph.average);
        for (int p = 0; p < alone.periodCount(); ++p)
            EXPECT_EQ(byDay.lines()[k].points[p].ph.average, alone.total().points[p].ph.average) << "line " << k << " day " << p;
    }
    // The first day's average spans the week before it, not the day alone.
    EXPECT_NE(byDay.lines()[0].points.first().ph.average, byDay.lines()[0].points.first().ph.share);
}

// Guards against a bad request that reads (or half-reads) figures instead of refusing.
TEST_F(R211Trend, BadRequestsAreRefusedWithTheirReason)
{
    struct Case {
        const char *what;
        r211::TrendRequest request;
        const char *reason;
    };
    const Case cases[] = {
        {"start after the end", {1, 1.0, kEnd, kFirst}, "is after the last"},
        {"three years and a day", {1, 1.0, QDate(2023, 7, 1), QDate(2026, 7, 1)}, "longer than 3 years"},
        {"not a date", {1, 1.0, QDate(), kEnd}, "needs a first and a last"},
        {"a cutting line, never offered", {1, 3.0, kFirst, kEnd}, "unknown production line 3"},
        {"no such line", {1, 99.0, kFirst, kEnd}, "unknown production line 99"},
        {"a company never granted", {3, std::nullopt, kFirst, kEnd}, "company 3 has no production line"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            r211::readTrend(connection(), c.request);
            ADD_FAILURE() << "accepted";
        } catch (const r211::TrendRequestError &e) {
            EXPECT_TRUE(e.text().contains(QLatin1String(c.reason))) << e.text().toStdString();
        }
    }
    // The longest range still taken: three years less a day.
    EXPECT_EQ(r211::readTrend(connection(), {1, 1.0, QDate(2023, 7, 1), QDate(2026, 6, 30)}).days.size(), 1096);
}

// The hand-worked plant: a seventh destination without a column, a chamber
// opened twice, an opening at a time of day, days before, between and after.
// Guards against figures that differ from the report on the cases worked by hand.
TEST(R211TrendHandWorked, EveryDayIsThatDaysReport)
{
    r211test::R211Session hand;
    db::Connection *connection = &hand.session->connection();
    const QDate from(2026, 3, 8), to(2026, 3, 13);
    // The range's columns in the order the days' reports first show them,
    // also a destination first seen on a later day.
    int seenLater = 0;
    for (const double line : {100.0, 101.0, 200.0}) {
        const r211::TrendData trend = r211::readTrend(connection, {0, line, from, to});
        ASSERT_EQ(trend.days.size(), from.daysTo(to) + 1);
        QList<double> firstShown;
        for (const r211::TrendDay &day : trend.days) {
            const ReportTotals r = reportTotals(connection, line, day.date);
            expectDay(day, r, QStringLiteral("line %1 on %2").arg(line).arg(day.date.toString(Qt::ISODate)));
            const bool later = !firstShown.isEmpty();
            for (const double id : r.destinations)
                if (!firstShown.contains(id)) {
                    seenLater += later ? 1 : 0;
                    firstShown << id;
                }
        }
        QList<double> ids;
        for (const auto &d : r211::trendDestinationColumns(trend))
            ids << d.id;
        EXPECT_EQ(ids, firstShown) << "line " << line;
    }
    EXPECT_GT(seenLater, 0) << "no destination is first seen after a range's first day, or this proves nothing";
    // Seven destinations where the page has six columns: the seventh is there too.
    const r211::TrendData seven = r211::readTrend(connection, {0, 100.0, QDate(2026, 3, 11), QDate(2026, 3, 11)});
    ASSERT_EQ(seven.days[0].destinations.size(), r211::maxDestinationColumns + 1);
    EXPECT_GT(seven.days[0].destinations.last().halves, 0);
}

// Guards against a table that loses, repeats or reorders days across pages.
TEST(R211TrendPages, EveryDayOnExactlyOnePageInOrder)
{
    for (const int days : {1, 31, 32, 365, 1096}) {
        r211::TrendData data;
        data.heading.from = kFirst;
        data.heading.to = kFirst.addDays(days - 1);
        for (int i = 0; i < days; ++i) {
            r211::TrendDay day;
            day.date = kFirst.addDays(i);
            data.days.append(day);
        }
        const r211::TrendModel model(data, {r211::TrendPeriodKind::Day, {}, {}});
        const report::Document doc = r211::trendDocument(model, QDateTime::currentDateTime());
        if (days == 1) {
            EXPECT_EQ(doc.pageCount(), 1);
        }
        QStringList seen;
        for (const report::Page &page : doc.pages)
            for (const QString &text : page.textStrings())
                if (QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid())
                    seen << text;
        QStringList all;
        for (int i = 0; i < days; ++i)
            all << kFirst.addDays(i).toString(QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(seen, all) << days << " days";
    }
}

// Guards against an average that counts a day without a value as zero, or draws one on it.
TEST(R211TrendAverage, AveragesTheDaysWithAValueInTheWindow)
{
    using V = std::optional<double>;
    const V none;
    const QList<V> values{V(0.1), none, V(0.3), none, none, none, none, none, V(0.5), none, V(0.4)};
    const QList<V> averages = r211::movingAverage(values, 7);
    ASSERT_EQ(averages.size(), values.size());
    EXPECT_DOUBLE_EQ(*averages[0], 0.1);
    EXPECT_FALSE(averages[1].has_value()) << "a day without a value is a gap";
    EXPECT_DOUBLE_EQ(*averages[2], 0.2);
    EXPECT_DOUBLE_EQ(*averages[8], 0.4);   // days 2 to 8: 0.3 and 0.5
    EXPECT_FALSE(averages[9].has_value());
    EXPECT_DOUBLE_EQ(*averages[10], 0.45);  // days 4 to 10: 0.5 and 0.4
}

}  // namespace

namespace {

// Ten days of one line, 50 halves a day (each counted once per code: 100
// enabled), 2 disqualified for pH a day, 20 on the sixth: the pooled share is
// 38/1000, the upper limit 3.8% + 3 sqrt(0.038 x 0.962 / 100) = 9.54%, so the
// sixth day (20%) alone is out of control.
class BadDayPlant : public fixtures::PlantFixture {
public:
    static constexpr int days = 10, badDay = 5;
    static inline const QDate first{2026, 3, 2};
    BadDayPlant()
    {
        addCompany(1, QStringLiteral("123"), QStringLiteral("Cidade"), QStringLiteral("SC"));
        grantCompany(user(), 1);
        addLine(1, 1, QStringLiteral("Linha"), QStringLiteral("123"), QStringLiteral("Local"));
        addDestination(1, QStringLiteral("D1"), 0);
        addLot(1, 1);
        addChamber(1, 7, QStringLiteral("Camara 7"));
        qint64 half = 0;
        for (int day = 0; day < days; ++day) {
            addOpening(day + 1, 1, 1, first.addDays(day));
            for (int k = 0; k < 50; ++k) {
                ++half;
                addRecord(half, 1, std::nullopt, std::nullopt, std::nullopt);
                addItem(half, day + 1, half, 1 + k % 2);
                if (k < (day == badDay ? 20 : 2))
                    addAnomaly(half, half, QStringLiteral("PH"));
            }
        }
    }
};

QList<QStringList> csvRows(const QByteArray &csv)
{
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(csv).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows << line.split(u';');
    return rows;
}

}  // namespace

// Guards against limits that are not the p-chart's, a bad day left unmarked
// (chart, table, list, CSV), or a good day marked.
TEST(R211TrendControl, AKnownBadDayIsMarkedOnEveryOutput)
{
    BadDayPlant plant;
    data::ModuleSession session({plant.path(), plant.user(), plant.password(), QStringLiteral("1"), plant.rolePassword()});
    const r211::TrendData data = r211::readTrend(&session.connection(), {1, 1.0, BadDayPlant::first,
                                                                          BadDayPlant::first.addDays(BadDayPlant::days - 1)});
    const r211::TrendModel model(data, {std::nullopt, 0.05, std::nullopt});
    ASSERT_EQ(model.kind(), r211::TrendPeriodKind::Day);
    ASSERT_EQ(model.periodCount(), BadDayPlant::days);
    const double p = 38.0 / 1000.0, upper = p + 3 * std::sqrt(p * (1 - p) / 100.0);
    ASSERT_TRUE(model.total().phCentre);
    EXPECT_DOUBLE_EQ(*model.total().phCentre, p);
    for (int d = 0; d < BadDayPlant::days; ++d) {
        const r211::TrendShareStat &s = model.total().points[d].ph;
        EXPECT_NEAR(*s.upper, upper, 1e-12) << d;
        EXPECT_EQ(s.aboveLimit, d == BadDayPlant::badDay) << d;
        EXPECT_EQ(s.aboveTarget, d == BadDayPlant::badDay) << d << ": the target is 5%";
    }
    ASSERT_EQ(model.alerts().size(), 1);
    EXPECT_EQ(model.alerts()[0].period, BadDayPlant::badDay);

    // The CSV: limits and marks on each row.
    const QList<QStringList> csv = csvRows(r211::trendAsCsv(model));
    const int above = int(csv[0].indexOf("FORA_CONTROLE_PH")), limit = int(csv[0].indexOf("LIMITE_SUPERIOR_PH")),
              target = int(csv[0].indexOf("ACIMA_META_PH"));
    ASSERT_GE(above, 0);
    ASSERT_GE(target, 0);
    for (int d = 0; d < BadDayPlant::days; ++d) {
        EXPECT_EQ(csv[d + 1][above], d == BadDayPlant::badDay ? "1" : "0") << d;
        EXPECT_EQ(csv[d + 1][target], d == BadDayPlant::badDay ? "1" : "0") << d;
        EXPECT_EQ(csv[d + 1][limit], QString::number(upper, 'f', 4).replace(u'.', u',')) << d;
    }

    // The first page: listed at its top, highlighted in the table, ringed on the chart.
    const report::Document doc = r211::trendDocument(model, QDateTime::currentDateTime());
    const report::Page &page = doc.pages.front();
    const QString badDate = BadDayPlant::first.addDays(BadDayPlant::badDay).toString(QStringLiteral("dd/MM/yyyy"));
    const QStringList texts = page.textStrings();
    const auto listed = std::find_if(texts.begin(), texts.end(), [&](const QString &t) { return t.contains(badDate + ": PH"); });
    ASSERT_NE(listed, texts.end());
    EXPECT_TRUE(listed->contains(QStringLiteral("acima do limite de controle")));
    EXPECT_LT(listed - texts.begin(), texts.indexOf(QStringLiteral("0%"))) << "listed above the chart";
    int highlighted = 0, rings = 0;
    for (const report::RectItem *r : page.rects()) {
        highlighted += r->filled && r->fill == QColor(0xFF, 0xE0, 0xB0).rgba() && r->width > 5 ? 1 : 0;
        rings += !r->filled && r->outlined && r->penColor == r211::trendcolour::mark.rgba() ? 1 : 0;
    }
    EXPECT_EQ(highlighted, 1) << "the bad day's share alone";
    EXPECT_EQ(rings, 2) << "the bad day, and the legend's sample";

    // The chamber's map: its one chamber (number 7) by day, the bad day's 20,0 among its cells; then its ranking.
    QStringList all;
    for (const report::Page &p : doc.pages)
        all += p.textStrings();
    const qsizetype map = all.indexOf(r211::trendtext::chambersTitle + QStringLiteral(" (escala até 20,0%)"));
    ASSERT_GE(map, 0) << all.join(u'|').toStdString();
    const QStringList after = all.mid(map);
    EXPECT_EQ(after.value(after.indexOf(QStringLiteral("Câmara")) + BadDayPlant::days + 1), QStringLiteral("7"));
    EXPECT_EQ(after.count(QStringLiteral("2,0")), BadDayPlant::days - 1);
    EXPECT_EQ(after.count(QStringLiteral("20,0")), 1);
    EXPECT_GE(after.indexOf(r211::trendtext::rankingTitle), 0);
}

// Guards against a period whose figures are not the sum of its days'
// reports, across a year's end, and dates without their year there.
TEST(R211TrendPeriods, AWeekAndAMonthAcrossAYearsEndAreTheSumsOfTheirDays)
{
    const fixtures::DemoPlant plant({45, QDate(2026, 1, 15), kUser, {1}, fixtures::PlantServer::File});
    data::ModuleSession session({plant.path(), plant.user(), plant.password(), QStringLiteral("1"), plant.rolePassword()});
    const QDate from(2025, 12, 20), to(2026, 1, 10);
    const r211::TrendData data = r211::readTrend(&session.connection(), {1, 1.0, from, to});
    struct Case {
        r211::TrendPeriodKind kind;
        QDate first, last;  // the period that crosses (or ends at) the year's end
        const char *label;
    };
    for (const Case &c : {Case{r211::TrendPeriodKind::Week, QDate(2025, 12, 29), QDate(2026, 1, 4), "29/12/25"},
                          Case{r211::TrendPeriodKind::Month, QDate(2025, 12, 20), QDate(2025, 12, 31), "12/2025"}}) {
        const r211::TrendModel model(data, {c.kind, {}, {}});
        int found = -1;
        for (int k = 0; k < model.periodCount(); ++k)
            if (model.total().points[k].figures.date == c.first)
                found = k;
        ASSERT_GE(found, 0) << c.label;
        const r211::TrendPoint &period = model.total().points[found];
        EXPECT_EQ(period.last, c.last);
        EXPECT_EQ(model.axisLabel(found).toStdString(), c.label);
        ReportTotals sum;
        for (QDate d = c.first; d <= c.last; d = d.addDays(1)) {
            const ReportTotals r = reportTotals(&session.connection(), 1, d);
            sum.enabled += r.enabled;
            sum.ph += r.ph;
            sum.maturation += r.maturation;
            sum.domestic += r.domestic;
        }
        EXPECT_GT(sum.enabled, 0);
        EXPECT_EQ(period.figures.enabled, sum.enabled) << c.label;
        EXPECT_EQ(period.figures.disqualifiedPh, sum.ph) << c.label;
        EXPECT_EQ(period.figures.disqualifiedMaturation, sum.maturation) << c.label;
        EXPECT_EQ(period.figures.domesticMarket, sum.domestic) << c.label;

        // Each chamber's period: the sum of that chamber's rows in the days' reports.
        std::map<double, qint64> enabledByChamber, phByChamber;
        for (QDate d = c.first; d <= c.last; d = d.addDays(1)) {
            r211::ReportRun run(&session.connection());
            run.prepare(1, d);
            auto &ds = run.cds_Relatorio;
            for (ds.first(); !ds.eof(); ds.next()) {
                const double number = ds.fieldByName(QStringLiteral("NUMERO_CAMARA")).asFloat();
                enabledByChamber[number] += qint64(ds.fieldByName(QStringLiteral("TOTAL_HABILITADO_ABATE")).asFloat());
                phByChamber[number] += qint64(ds.fieldByName(QStringLiteral("TOTAL_PH_FORA_FAIXA")).asFloat());
            }
        }
        int chambers = 0;
        for (const r211::TrendChamberPeriod &p : model.chamberPeriods())
            if (p.first == c.first) {
                ++chambers;
                EXPECT_EQ(p.enabled, enabledByChamber[p.number]) << c.label << " chamber " << p.number;
                EXPECT_EQ(p.disqualifiedPh, phByChamber[p.number]) << c.label << " chamber " << p.number;
            }
        EXPECT_EQ(chambers, int(enabledByChamber.size())) << c.label;
    }
}

// Guards against an average window other than seven days, and an average
// that depends on where the range starts (no look-back before it).
TEST_F(R211Trend, TheSevenDayAverageLooksBackBeforeTheRange)
{
    const QDate day = kFirst.addDays(15);
    QList<std::optional<double>> shares;
    for (int k = 6; k >= 0; --k) {
        const ReportTotals &r = report(1, day.addDays(-k));
        shares << (r.enabled > 0 ? std::optional<double>(double(r.ph) / double(r.enabled)) : std::nullopt);
    }
    double sum = 0;
    int n = 0;
    for (const auto &s : shares)
        if (s) {
            sum += *s;
            ++n;
        }
    ASSERT_EQ(n, 7);
    for (const QDate &from : {kFirst.addDays(2), day}) {
        r211::TrendRequest request{1, 1.0, from, kEnd};
        request.lookBackDays = r211::lookBackDays(r211::TrendPeriodKind::Day, from);
        const r211::TrendModel model(r211::readTrend(connection(), request));
        const QList<QStringList> csv = csvRows(r211::trendAsCsv(model));
        const int average = int(csv[0].indexOf("MEDIA_PH"));
        const auto row = std::find_if(csv.begin(), csv.end(), [&](const QStringList &r) {
            return r[0] == day.toString(QStringLiteral("dd/MM/yyyy"));
        });
        ASSERT_NE(row, csv.end());
        EXPECT_EQ((*row)[average].toStdString(), QString::number(sum / n, 'f', 4).replace(u'.', u',').toStdString())
            << "from " << from.toString(Qt::ISODate).toStdString();
    }
}

// Guards against a day without slaughter drawn as 0 % (a vertex of a share's
// line or of its average at that day), which also pulls the averages down.
TEST_F(R211Trend, ADayWithoutSlaughterIsAGapInTheDrawnChart)
{
    const r211::TrendModel model(r211::readTrend(connection(), {1, 1.0, kFirst.addDays(-2), kFirst.addDays(8)}));
    report::Document doc;
    doc.pages.emplace_back();
    const r211::TrendChartGeometry g =
        r211::drawTrendChart(doc, doc.pages.front(), QRectF(0, 0, 200, 100), model, false);
    const int n = model.periodCount();
    int phStrokes = 0;
    for (const report::LineItem *l : doc.pages.front().lines()) {
        if (l->color != r211::trendcolour::ph.rgba())
            continue;
        ++phStrokes;
        for (const int gap : {0, 1})  // the two days before the demo's first
            for (const float x : {l->x1, l->x2})
                EXPECT_GT(std::abs(x - g.x(gap, n)), 0.01) << "a stroke at a day without slaughter";
    }
    EXPECT_GT(phStrokes, 8);
}

// Guards against the range's destination columns in another order than the
// reports' (sorted by code or by id).
TEST_F(R211Trend, DestinationColumnsAreInTheOrderTheReportsFirstShowThem)
{
    const r211::TrendModel model(r211::readTrend(connection(), {1, 1.0, kFirst, kFirst.addDays(9)}));
    QList<double> expected;
    for (int k = 0; k < 10; ++k)
        for (const double id : report(1, kFirst.addDays(k)).destinations)
            if (!expected.contains(id))
                expected << id;
    QList<double> ids;
    QStringList codes;
    for (const auto &d : model.destinations()) {
        ids << d.id;
        codes << d.sigla;
    }
    EXPECT_EQ(ids, expected);
    QStringList sorted = codes;
    sorted.sort();
    EXPECT_NE(codes, sorted) << "the demo's order differs from the codes' order, or this proves nothing";
    // And the CSV's columns follow it; no destination's field of a day with
    // slaughter is blank (a destination without halves that day reads 0).
    const QList<QStringList> csv = csvRows(r211::trendAsCsv(model));
    const QStringList header = csv.first();
    const int firstDestination = int(header.indexOf(codes.first()));
    EXPECT_EQ(header.mid(firstDestination, codes.size()), codes);
    int zeros = 0;
    for (const QStringList &row : csv.mid(1))
        for (int c = firstDestination; c < firstDestination + codes.size(); ++c) {
            EXPECT_FALSE(row[c].isEmpty()) << row[0].toStdString() << " " << header[c].toStdString();
            zeros += row[c] == u"0" ? 1 : 0;
        }
    EXPECT_GT(zeros, 0) << "some destination had no halves on some day, or this proves nothing";
}
