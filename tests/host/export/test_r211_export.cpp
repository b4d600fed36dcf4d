#include "fixtures/R211HandFixture.h"
#include "host/export/ExportOptions.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using fixtures::r211::R211HandFixture;

namespace {

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

class R211Export : public ::testing::Test {
protected:
    static void SetUpTestSuite() { plant = new R211HandFixture(); }
    static void TearDownTestSuite()
    {
        delete plant;
        plant = nullptr;
    }

    Outcome run(const QStringList &args, bool withPasswords = true)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (withPasswords) {
            env.insert("R211_PASSWORD", plant->password());
            env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
        }
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(R211_EXPORT_PATH), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    QStringList base(qint64 line, const QString &date) const
    {
        return {"--server", plant->path(), "--user", plant->user(), "--company", "10",
                "--line", QString::number(line), "--date", date};
    }

    static R211HandFixture *plant;
    QTemporaryDir dir;
};

R211HandFixture *R211Export::plant = nullptr;

}  // namespace

TEST_F(R211Export, WritesPdfPngAndCsvOfTheRun)
{
    const auto &c = R211HandFixture::sixDestinations();
    const QString pdf = dir.filePath("r211.pdf"), csv = dir.filePath("r211.csv");
    QDir().mkpath(dir.filePath("png"));
    const Outcome r = run(base(c.line, c.date.toString("yyyy-MM-dd")) +
                      QStringList{"--pdf", pdf, "--png-dir", dir.filePath("png"), "--csv", csv});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QDir(dir.filePath("png")).entryList({"*.png"}).isEmpty());

    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(c.rows.size()) + 1);
    EXPECT_EQ(lines[0].toStdString(),
              "NUMERO_CAMARA;ID_CAMARA;SIF;USUARIO;P_LINHA_PRODUCAO;P_DATA_ABATE;TOTAL_HABILITADO_ABATE;"
              "TOTAL_PH_FORA_FAIXA;TOTAL_TEMPO_MATURACAO;TOTAL_MERCADO_INTERNO;CABECALHO1;CABECALHO2;"
              "CABECALHO3;CABECALHO4;CABECALHO5;CABECALHO6;TOTAL1;TOTAL2;TOTAL3;TOTAL4;TOTAL5;TOTAL6;"
              "ID_LINHA_PRODUCAO;DESCRICAO");
    // Every row: 24 fields, the date as dd/mm/yyyy, the destination counts filled.
    int countsOfDestinations = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(';');
        ASSERT_EQ(fields.size(), 24) << lines[i].toStdString();
        EXPECT_EQ(fields[5], c.date.toString("dd/MM/yyyy"));
        for (int k = 16; k < 22; ++k)
            countsOfDestinations += fields[k].toInt();
    }
    // Each row carries its chamber's counts (both openings of a chamber opened twice).
    int expected = 0;
    for (const auto &row : c.rows)
        for (const auto &d : c.destinations)
            expected += c.total(row.idCamara, d.id).value_or(0);
    EXPECT_EQ(countsOfDestinations, expected);
}

// Bad requests get a clear error and a non-zero status, and never replace a good file.
TEST_F(R211Export, RefusesBadRequestsWithoutTouchingOutputs)
{
    const QString csv = dir.filePath("keep.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("good");
    }
    struct Case {
        const char *name;
        QStringList args;
        int status;
        const char *message;
    };
    const auto &c = R211HandFixture::sixDestinations();
    const QString date = c.date.toString("yyyy-MM-dd");
    const std::vector<Case> cases = {
        {"bad date", base(c.line, "2026-02-30") + QStringList{"--csv", csv}, 2, "not a date"},
        {"unknown line", base(4242, date) + QStringList{"--csv", csv}, 2, "unknown production line"},
        {"unreachable database",
         QStringList{"--server", dir.filePath("none.db"), "--user", plant->user(), "--line", "100", "--date", date,
                     "--csv", csv},
         3, "ORA-12154"},
        {"password on the command line", base(c.line, date) + QStringList{"--password", "x", "--csv", csv}, 2,
         "not taken from the command line"},
        {"missing output folder", base(c.line, date) + QStringList{"--pdf", dir.filePath("no/such/r.pdf")}, 4,
         "folder does not exist"},
        {"csv into a missing folder", base(c.line, date) + QStringList{"--csv", dir.filePath("../nada/x/r.csv")}, 4,
         "folder does not exist"},
        {"csv onto a folder", base(c.line, date) + QStringList{"--csv", dir.path()}, 4, "cannot write"},
    };
    for (const Case &k : cases) {
        const Outcome r = run(k.args);
        EXPECT_EQ(r.exitCode, k.status) << k.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(k.message)) << k.name << ": " << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(plant->password())) << k.name;
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("good")) << k.name;
    }
}

TEST(R211ExportOptions, ParsesDatesInBothForms)
{
    EXPECT_EQ(r211export::parseDate("2026-03-10"), QDate(2026, 3, 10));
    EXPECT_EQ(r211export::parseDate("10/03/2026"), QDate(2026, 3, 10));
    EXPECT_EQ(r211export::parseDate("today"), QDate::currentDate());
    EXPECT_FALSE(r211export::parseDate("10-03-2026").isValid());
}
