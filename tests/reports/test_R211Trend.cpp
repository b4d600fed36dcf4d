// The figures across days against the daily reports: on a 30-day demo plant,
// every day of every line (and of all lines of a company) carries exactly the
// totals of that day's report summary, with the report's destination
// columns in its order; days without slaughter carry none; bad requests are
// refused before any figure is read.
#include "R211Session.h"
#include "data/ModuleSession.h"
#include "fixtures/PgCluster.h"
#include "fixtures/PlantFixture.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Run.h"
#include "reports/R211Trend.h"
#include "reports/R211TrendChart.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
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
    QList<r211::TrendDestinationCount> columns;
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
        password = plantdb::generatePassword();
        const QString rolePassword = plantdb::generatePassword();
        QString target;
        if (fixtures::testsOnServer()) {
            server = new fixtures::PgScratchDatabase(QStringLiteral("trend"));
            target = server->target();
        } else {
            folder = new QTemporaryDir();
            target = folder->filePath(QStringLiteral("plant.db"));
        }
        {
            auto store = plantdb::PlantStore::create(target, rolePassword, {}, true);
            plantdb::DemoOptions demo;
            demo.days = kDemoDays;
            demo.end = kEnd;
            store->generateDemo(demo);
            store->addUser(kUser, password);
            store->grantCompany(kUser, 1);
            store->grantCompany(kUser, 2);
        }
        session = new data::ModuleSession({target, kUser, password, QStringLiteral("1"), rolePassword});
    }
    static void TearDownTestSuite()
    {
        delete session;
        delete server;
        delete folder;
        session = nullptr;
        server = nullptr;
        folder = nullptr;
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

    static inline QTemporaryDir *folder = nullptr;
    static inline fixtures::PgScratchDatabase *server = nullptr;
    static inline data::ModuleSession *session = nullptr;
    static inline QString password;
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
    EXPECT_EQ(describe(day.destinations).toStdString(), describe(r.columns).toStdString());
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
// (the range is read about three months at a time).
TEST_F(R211Trend, ALongRangeReadInPartsIsEveryDaysReport)
{
    // 111 days: the first part ends on the demo's twelfth day.
    const QDate from = kFirst.addDays(-80);
    QList<std::pair<int, int>> told;
    const r211::TrendData trend = r211::readTrend(connection(), {1, 1.0, from, kEnd}, [&](int done, int total) {
        told.append({done, total});
    });
    EXPECT_EQ(told, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    ASSERT_EQ(trend.days.size(), from.daysTo(kEnd) + 1);
    for (const r211::TrendDay &day : trend.days)
        if (day.date >= kFirst.addDays(9) && day.date <= kFirst.addDays(14))
            expectDay(day, report(1, day.date), QStringLiteral("line 1 on %1").arg(day.date.toString(Qt::ISODate)));
        else
            EXPECT_EQ(day.slaughter, day.date >= kFirst) << day.date.toString(Qt::ISODate).toStdString();
}

// Guards against all lines read as one line's figures, or a line counted twice.
TEST_F(R211Trend, AllLinesAreTheSumOfTheirLinesReports)
{
    const r211::TrendData trend = r211::readTrend(connection(), {1, std::nullopt, kFirst, kEnd});
    EXPECT_TRUE(trend.heading.allLines);
    ASSERT_EQ(trend.heading.lines.size(), 2);
    ASSERT_EQ(trend.days.size(), kDemoDays);
    for (const r211::TrendDay &day : trend.days) {
        ReportTotals sum;
        for (const double line : {1.0, 2.0}) {
            const ReportTotals &r = report(line, day.date);
            sum.rows = sum.rows || r.rows;
            sum.enabled += r.enabled;
            sum.ph += r.ph;
            sum.maturation += r.maturation;
            sum.domestic += r.domestic;
            for (const auto &c : r.columns) {
                auto it = std::find_if(sum.columns.begin(), sum.columns.end(),
                                       [&](const auto &s) { return s.id == c.id; });
                if (it == sum.columns.end())
                    sum.columns.append(c);
                else
                    it->halves += c.halves;
            }
        }
        expectDay(day, sum, QStringLiteral("all lines on %1").arg(day.date.toString(Qt::ISODate)));
    }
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
    for (const double line : {100.0, 101.0, 200.0}) {
        const r211::TrendData trend = r211::readTrend(connection, {0, line, from, to});
        ASSERT_EQ(trend.days.size(), from.daysTo(to) + 1);
        for (const r211::TrendDay &day : trend.days)
            expectDay(day, reportTotals(connection, line, day.date),
                      QStringLiteral("line %1 on %2").arg(line).arg(day.date.toString(Qt::ISODate)));
    }
    // Six columns of seven destinations, as the page shows them.
    const r211::TrendData seven = r211::readTrend(connection, {0, 100.0, QDate(2026, 3, 11), QDate(2026, 3, 11)});
    EXPECT_EQ(seven.days[0].destinations.size(), r211::maxDestinationColumns);
}

// Guards against a table that loses, repeats or reorders days across pages.
TEST(R211TrendPages, EveryDayOnExactlyOnePageInOrder)
{
    struct Case {
        int days;
        int pages;  // 0: more than one, not checked exactly
    };
    for (const Case c : {Case{1, 1}, Case{31, 1}, Case{32, 2}, Case{365, 0}, Case{1096, 0}}) {
        r211::TrendData data;
        for (int i = 0; i < c.days; ++i)
            data.days.append(r211::TrendDay{kFirst.addDays(i)});
        const r211::TrendPages pages(data, QDateTime::currentDateTime());
        if (c.pages)
            EXPECT_EQ(pages.pageCount(), c.pages) << c.days << " days";
        QList<int> seen;
        for (int p = 0; p < pages.pageCount(); ++p) {
            EXPECT_FALSE(pages.rowsOfPage(p).isEmpty()) << "page " << p + 1 << " of " << c.days << " days";
            seen += pages.rowsOfPage(p);
        }
        QList<int> all;
        for (int i = 0; i < c.days; ++i)
            all << i;
        EXPECT_EQ(seen, all) << c.days << " days";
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
