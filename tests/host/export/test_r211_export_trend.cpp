// r211-export --trend as a scheduled job runs it: the figures across days of
// the hand-worked plant written as PDF, PNG pages, SVG and CSV; bad requests
// refused with status 2 before anything is written.
#include "ExportProcess.h"
#include "fixtures/R211HandFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using fixtures::r211::R211HandFixture;

namespace {

using exporttest::Outcome;

class R211ExportTrend : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plant = new R211HandFixture(); }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }

    Outcome run(const QStringList &args)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("R211_PASSWORD", plant->password());
        env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
        return exporttest::runExporter(args, env);
    }

    QStringList base() const
    {
        return {"--trend", "--server", plant->path(), "--user", plant->user(), "--company", "10"};
    }

    static QString read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static R211HandFixture *plant;
    QTemporaryDir dir;
};

R211HandFixture *R211ExportTrend::plant = nullptr;

// Guards against a trend file that drops the report's figures, draws no chart
// texts, or writes zeros for a day without slaughter.
TEST_F(R211ExportTrend, WritesTheChartTheTableAndTheCsv)
{
    QDir().mkpath(dir.filePath("png"));
    const Outcome r = run(base() + QStringList{"--line", "100", "--from", "2026-03-08", "--to", "2026-03-12",
                                               "--output-dir", dir.path(), "--pdf", "t-{line}-{from}-{to}.pdf",
                                               "--png-dir", "png", "--svg", "t.svg", "--csv", "t.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("5 days, 3 with slaughter")) << r.out.toStdString();

    // The day of six destinations (2026-03-10) as its report's summary shows it
    // (hand-worked in R211HandFixture), the days around it without slaughter.
    const auto &six = R211HandFixture::sixDestinations();
    int enabled = 0, ph = 0, maturation = 0, domestic = 0;
    for (const auto &row : six.rows) {
        enabled += row.habilitadoAbate;
        ph += row.phForaFaixa;
        maturation += row.tempoMaturacao;
        domestic += row.mercadoInterno;
    }
    const QStringList lines = read(dir.filePath("t.csv")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith("DATA_ABATE;HABILITADOS;DESCLASSIFICADOS_PH;PERCENTUAL_PH;"
                                    "DESCLASSIFICADOS_MATURACAO;PERCENTUAL_MATURACAO;"));
    EXPECT_TRUE(lines[0].endsWith(";MERCADO_INTERNO"));
    const int fields = int(lines[0].split(';').size());
    QStringList day10 = lines[3].split(';');
    ASSERT_EQ(day10.size(), fields);
    EXPECT_EQ(day10[0], "10/03/2026");
    EXPECT_EQ(day10[1].toInt(), enabled);
    EXPECT_EQ(day10[2].toInt(), ph);
    EXPECT_EQ(day10[4].toInt(), maturation);
    EXPECT_EQ(day10.last().toInt(), domestic);
    // A share with a decimal comma, as a Brazilian-Portuguese spreadsheet reads a number.
    EXPECT_EQ(day10[3], QString::number(double(ph) / enabled, 'f', 4).replace(u'.', u','));
    // 2026-03-12 has no opening: its date and empty fields, never zeros.
    EXPECT_EQ(lines[5], "12/03/2026" + QString(fields - 1, u';'));

    const QString pdf = dir.filePath("t-100-2026-03-08-2026-03-12.pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString pageText = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"Tendência Rebaixamento PH e Maturação", "Empresa: 10", "Linha Produção: 100 - ABATE BOVINO A",
                                 "Período: 08/03/2026 a 12/03/2026", "Desclassificados PH", "Desclassificados Maturação",
                                 "Habilitados", "Emissão:", "Página 1 de 1", "10/03/2026"})
        EXPECT_TRUE(pageText.contains(QString::fromUtf8(expected))) << expected << "\n" << pageText.toStdString();

    const QString svg = read(dir.filePath("t.svg"));
    EXPECT_TRUE(svg.startsWith("<?xml")) << svg.left(80).toStdString();
    for (const char *expected : {"Desclassificados PH", "Desclassificados Maturação", "PH - média de 7 dias",
                                 "Habilitados", "% dos habilitados"})
        EXPECT_TRUE(svg.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_EQ(QDir(dir.filePath("png")).entryList({"R211-tendencia-*.png"}).size(), 1);
}

// Guards against all lines read as one line, or written under one line's name.
TEST_F(R211ExportTrend, AllLinesOfTheCompanyTogether)
{
    const Outcome r = run(base() + QStringList{"--all-lines", "--from", "2026-03-10", "--to", "2026-03-10",
                                               "--output-dir", dir.path(), "--csv", "t-{line}.csv", "--svg", "t-{line}.svg"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    int enabled = 0;
    for (const auto *c : {&R211HandFixture::sixDestinations(), &R211HandFixture::noDestinations()})
        for (const auto &row : c->rows)
            enabled += row.habilitadoAbate;
    const QStringList lines = read(dir.filePath("t-todas.csv")).split("\r\n", Qt::SkipEmptyParts);
    // The company's total, then each line's own row.
    ASSERT_EQ(lines.size(), 4) << r.out.toStdString();
    EXPECT_TRUE(lines[0].startsWith("DATA_ABATE;LINHA_PRODUCAO;HABILITADOS;"));
    EXPECT_EQ(lines[1].split(';').value(1), "Todas");
    EXPECT_EQ(lines[1].split(';').value(2).toInt(), enabled);
    EXPECT_EQ(lines[2].split(';').value(1), "100");
    EXPECT_EQ(lines[3].split(';').value(1), "101");
    EXPECT_EQ(lines[2].split(';').value(2).toInt() + lines[3].split(';').value(2).toInt(), enabled);
    EXPECT_TRUE(read(dir.filePath("t-todas.svg"))
                    .contains(QString::fromUtf8("Linhas de Produção (todas): 100 - ABATE BOVINO A, 101 - ABATE BOVINO B")));
}

// Guards against periods or chambers' files that drop or move halves: by
// week, the chambers' rows add up to the periods' halves, and each period's
// row is headed by its first day.
TEST_F(R211ExportTrend, ByWeekWithTheChambersFile)
{
    const Outcome r = run(base() + QStringList{"--line", "100", "--from", "2026-03-08", "--to", "2026-03-13", "--by", "week",
                                               "--output-dir", dir.path(), "--csv", "t.csv", "--chamber-csv", "c.csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("2 periods")) << r.out.toStdString();
    const QStringList periods = read(dir.filePath("t.csv")).split("\r\n", Qt::SkipEmptyParts);
    // Sunday 8 March closes one ISO week; Monday 9 opens the next.
    ASSERT_EQ(periods.size(), 3);
    EXPECT_TRUE(periods[1].startsWith("08/03/2026;"));
    EXPECT_TRUE(periods[2].startsWith("09/03/2026;"));
    const QStringList chambers = read(dir.filePath("c.csv")).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_GT(chambers.size(), 1);
    EXPECT_EQ(chambers[0], "DATA_ABATE;LINHA_PRODUCAO;NUMERO_CAMARA;HABILITADOS;DESCLASSIFICADOS_PH;DESCLASSIFICADOS_MATURACAO");
    std::map<QString, qint64> enabled, ph;
    for (const QString &line : chambers.mid(1)) {
        const QStringList f = line.split(';');
        ASSERT_EQ(f.size(), 6);
        EXPECT_EQ(f[1], "100");
        enabled[f[0]] += f[3].toLongLong();
        ph[f[0]] += f[4].toLongLong();
    }
    for (const QString &period : periods.mid(1)) {
        const QStringList f = period.split(';');
        EXPECT_EQ(enabled[f[0]], f[1].toLongLong()) << f[0].toStdString();
        EXPECT_EQ(ph[f[0]], f[2].toLongLong()) << f[0].toStdString();
    }
}

// Guards against a bad request that writes (or replaces) a file, or that ends
// with another status than a bad request's.
TEST_F(R211ExportTrend, BadRequestsEndWithStatusTwoAndWriteNothing)
{
    const QString csv = dir.filePath("keep.csv"), pdf = dir.filePath("new.pdf");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("good");
    }
    const QStringList out{"--csv", csv, "--pdf", pdf};
    struct Case {
        const char *name;
        QStringList args;
        const char *message;
    };
    const std::vector<Case> cases = {
        {"start after the end", {"--line", "100", "--from", "2026-03-12", "--to", "2026-03-08"}, "is after the last"},
        {"over three years", {"--line", "100", "--from", "2023-03-12", "--to", "2026-03-12"}, "longer than 3 years"},
        {"too many days", {"--line", "100", "--days", "1200", "--date", "2026-03-12"}, "longer than 3 years"},
        {"not a date", {"--line", "100", "--from", "2026-02-30", "--to", "2026-03-12"}, "not a date: 2026-02-30"},
        {"no days", {"--line", "100", "--days", "0"}, "not a number of days"},
        {"a line the login may not report", {"--line", "4242", "--days", "5", "--date", "2026-03-12"},
         "unknown production line 4242"},
        {"a company that is no whole number", {"--company", "1.5", "--all-lines", "--days", "5"}, "not a company"},
        {"no range", {"--line", "100"}, "--trend needs --from and --to, or --days"},
        {"not a period", {"--line", "100", "--days", "5", "--by", "quarter"}, "not a period: quarter"},
        {"a target over 100 %", {"--line", "100", "--days", "5", "--target-ph", "120"}, "not a share in per cent: 120"},
        {"a target that is no number", {"--line", "100", "--days", "5", "--target-maturation", "x"},
         "not a share in per cent: x"},
        {"daily files without a page", {"--line", "100", "--days", "5", "--day-files", "R211-{date}"},
         "--day-files goes with --html"},
        {"daily files without their date",
         {"--line", "100", "--days", "5", "--xlsx", dir.filePath("t.xlsx"), "--html", dir.filePath("t.html"),
          "--day-files", "R211-{line}"},
         "--day-files needs {date}"},
    };
    for (const Case &k : cases) {
        const Outcome r = run(base() + k.args + out);
        EXPECT_EQ(r.exitCode, 2) << k.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(k.message)) << k.name << ": " << r.err.toStdString();
        EXPECT_EQ(read(csv), "good") << k.name;
        EXPECT_FALSE(QFile::exists(pdf)) << k.name;
        EXPECT_FALSE(QFile::exists(dir.filePath("t.xlsx")) || QFile::exists(dir.filePath("t.html"))) << k.name;
    }
}

// Guards against a period reaching back before the year 1 failing on the
// server with an internal error (its date input has no year -1) where the
// file answers: the same empty trend on both.
TEST_F(R211ExportTrend, APeriodBeforeTheFirstYearIsAnEmptyTrend)
{
    const QString csv = dir.filePath("old.csv");
    const Outcome r = run(base() + QStringList{"--line", "100", "--days", "30", "--date", "0001-01-05", "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList rows = read(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 31) << read(csv).toStdString();
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].section(QLatin1Char(';'), 1).remove(QLatin1Char(';')).trimmed(), QString()) << rows[i].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("07/12/-0001"))) << rows[1].toStdString();
    EXPECT_TRUE(rows[30].startsWith(QStringLiteral("05/01/0001"))) << rows[30].toStdString();
}

}  // namespace
