// The script loader: INSERT scripts go in whole or not at all, every value is
// data, and a bad line is named in the error.
#include "fixtures/PlantFixture.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/PreparedInsert.h"
#include "plantdb/ProgressLine.h"
#include "plantdb/ScriptLoader.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <gtest/gtest.h>

namespace {

// Loads INSERT scripts into a fresh fixture plant and checks both outcomes: a good script's values
// as stored, and a bad script's error with the tables left empty. Row counts come from the plant
// summary by SCHEMA.TABLE name, while stored values are read with SQL on the table's stored name.
// The last tests cover the error text of a failed read, a script file that is not there, and the
// wording of the progress line, which needs no database.
qint64 rows(fixtures::PlantFixture &p, const char *table)
{
    return plantdb::summarize(p.admin()).rows(QString::fromLatin1(table));
}

// Packs the accepted forms into one script: both comment styles, lower-case names, NULL, a doubled
// quote, an empty string, a negative zero, statements over two lines, and dates with and without a
// time. Parents come before children: the company before its line, the line and chamber before the
// openings.
const QString kGoodScript = QStringLiteral(
    "-- two companies, a line, a chamber and an opening\n"
    "INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, SIF, CIDADE, UF) VALUES (1, '1940', 'Campo Grande', 'MS');\n"
    "insert into zarko_fis.empresa (codigo_empresa, sif, cidade, uf) values (2, NULL, 'Bagé', 'RS');\n"
    "INSERT INTO ZARKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, SIF, LOCAL_PRODUCAO, ATIVA, TIPO_PROCESSO)\n"
    "  VALUES (10, 1, 'ABATE D''OESTE', '', 'Planta', 1, 'M');\n"
    "/* chamber */ INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA, DESCRICAO) VALUES (5, -0, 'CAMARA 5');\n"
    "INSERT INTO ZARKO_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, ID_CAMARA, ID_LINHA_PRODUCAO, DATA_ABATE)\n"
    "  VALUES (1, 5, 10, '2026-03-10');\n"
    "INSERT INTO ZARKO_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, ID_CAMARA, ID_LINHA_PRODUCAO, DATA_ABATE)\n"
    "  VALUES (2, 5, 10, '2026-03-11 06:30:00');\n");

TEST(ScriptLoader, LoadsAGoodScript)
{
    fixtures::PlantFixture p;
    const plantdb::LoadResult r = plantdb::loadScript(p.admin(), kGoodScript);
    // Statements are counted, not lines: the script has ten lines, one of them a comment and three
    // of them continuations.
    EXPECT_EQ(r.statements, 6);
    // The second company was written in lower case, yet both count under the upper-case name.
    EXPECT_EQ(r.rowsPerTable.at(QStringLiteral("ZARKO_FIS.EMPRESA")), 2);
    EXPECT_EQ(rows(p, "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"), 2);

    const auto line = plantdb::selectRows(p.admin().handle(), QStringLiteral(
        "SELECT DESCRICAO, SIF FROM \"%1\"").arg(db::sqlite::storedTableName("ZARKO_PCP", "LINHA_PRODUCAO")));
    EXPECT_EQ(line[0][0].toString(), QStringLiteral("ABATE D'OESTE"));
    EXPECT_TRUE(line[0][1].isNull()) << "the empty string is NULL";

    const auto dates = plantdb::selectRows(p.admin().handle(), QStringLiteral(
        "SELECT DATA_ABATE FROM \"%1\" ORDER BY 1").arg(db::sqlite::storedTableName("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA")));
    // A date given without a time is stored with midnight added. In this form text order is also
    // time order, so ORDER BY 1 puts the opening of 10 March first.
    EXPECT_EQ(dates[0][0].toString(), QStringLiteral("2026-03-10 00:00:00"));
    EXPECT_EQ(dates[1][0].toString(), QStringLiteral("2026-03-11 06:30:00"));
}

struct BadScript {
    const char *what;
    const char *lastLine;  // appended after two good lines
    int line;              // line the error names
    // Left null, the test checks only the line number and the message's prefix.
    const char *serverError = nullptr;  // the server's error the message names, if any
};

class ScriptLoaderRefuses : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptLoaderRefuses, NamesTheLineAndLoadsNothing)
{
    const BadScript &bad = GetParam();
    fixtures::PlantFixture p;
    const QString script = QStringLiteral(
        "INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, SIF) VALUES (1, '1940');\n"
        "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (1, 1);\n")
        + QString::fromUtf8(bad.lastLine);
    try {
        // Only ScriptError is caught, so an exception of another type fails the test. FAIL returns
        // at once, which skips the row counts below for a script that was accepted.
        plantdb::loadScript(p.admin(), script);
        FAIL() << "accepted: " << bad.what;
    } catch (const plantdb::ScriptError &e) {
        EXPECT_EQ(e.line(), bad.line) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QStringLiteral("line %1:").arg(bad.line))) << e.what();
        // Guards against the file's own message in place of the server's error.
        if (bad.serverError) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(bad.serverError))) << e.what();
        }
    }
    // These rows came from the good lines, so zero shows that the whole script was taken back, not
    // just the bad statement.
    EXPECT_EQ(rows(p, "ZARKO_FIS.EMPRESA"), 0);
    EXPECT_EQ(rows(p, "ZARKO_MAT.CAMARA"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ScriptLoaderRefuses,
    ::testing::Values(
        BadScript{"unknown table", "INSERT INTO ZARKO_PEC.NADA (ID) VALUES (1);", 3},
        BadScript{"catalog table", "INSERT INTO SYS.USERS (NAME) VALUES ('X');", 3},
        BadScript{"unknown column", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, COR) VALUES (2, 'AZUL');", 3},
        BadScript{"not an insert", "DELETE FROM ZARKO_FIS.EMPRESA;", 3},
        BadScript{"expression", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, 1 + 1);", 3},
        BadScript{"function call", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, abs(1));", 3},
        BadScript{"too few values", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2);", 3},
        BadScript{"too many values", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA) VALUES (2, 3);", 3},
        BadScript{"text into a number", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, '1');", 3},
        BadScript{"number too large", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, 12345);", 3},
        BadScript{"text too long", "INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, UF) VALUES (2, 'MSX');", 3},
        BadScript{"bad date", "INSERT INTO ZARKO_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, DATA_ABATE) VALUES (1, '10/03/2026');", 3},
        BadScript{"impossible date", "INSERT INTO ZARKO_PEC.HISTORICO_ABERTURA_CAMARA (ID_HISTORICO_ABERTURA_CAMARA, DATA_ABATE) VALUES (1, '2026-02-30');", 3},
        BadScript{"missing semicolon", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, 2)", 3},
        BadScript{"second statement on a line", "INSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (2, 2); DROP TABLE X;", 3},
        BadScript{"duplicate key", "\n\nINSERT INTO ZARKO_MAT.CAMARA (ID_CAMARA, NUMERO_CAMARA) VALUES (1, 9);", 5, "ORA-00001: unique constraint violated"},
        BadScript{"missing parent", "INSERT INTO ZARKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, DESCRICAO, ATIVA) VALUES (1, 77, 'X', 1);", 3, "ORA-02291"},
        BadScript{"NOT NULL column left out", "INSERT INTO ZARKO_PCP.LINHA_PRODUCAO (ID_LINHA_PRODUCAO, CODIGO_EMPRESA, ATIVA) VALUES (1, 1, 1);", 3},
        BadScript{"unterminated string", "INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, CIDADE) VALUES (2, 'Campo);", 3}),
    [](const auto &info) {
        // GoogleTest takes only letters, digits and underscores in a test name, so "bad date"
        // becomes "baddate". Names must be unique within the suite, so two descriptions may not
        // differ in spaces or punctuation alone.
        std::string name;
        // The cast in the loop is needed because isalnum is undefined for negative char values.
        for (const char *c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c)))
                name += *c;
        return name;
    });

TEST(ScriptLoader, HostileTextStaysData)
{
    fixtures::PlantFixture p;
    const QString hostile = QStringLiteral("x'); DROP TABLE \"ZARKO_FIS.EMPRESA\"; --");
    QString literal = hostile;
    // Doubles the quotes as SQL requires, so x') becomes x''). The loader has to turn this back
    // into the raw text.
    literal.replace(QStringLiteral("'"), QStringLiteral("''"));
    plantdb::loadScript(p.admin(), QStringLiteral("INSERT INTO ZARKO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, '%1');\n")
                                       .arg(literal));
    const auto got = plantdb::selectRows(p.admin().handle(), QStringLiteral("SELECT RAZAO_SOCIAL FROM \"%1\"")
                                                                 .arg(db::sqlite::storedTableName("ZARKO_FIS", "EMPRESA")));
    ASSERT_EQ(got.size(), 1u);
    // Reading the row shows that the table is still there, and equality with the undoubled text
    // shows that nothing was cut off at the quote.
    EXPECT_EQ(got[0][0].toString(), hostile);
}

// Guards against a failed read of the file reporting the engine's message
// instead of the server's error.
TEST(ScriptLoader, AFailedReadNamesTheServersError)
{
    fixtures::PlantFixture p;
    try {
        plantdb::selectRows(p.admin().handle(), QStringLiteral("SELECT X FROM \"NADA.NADA\""));
        ADD_FAILURE() << "read a table that does not exist";
    } catch (const plantdb::PlantDbError &e) {
        // Compares the whole message, so engine text added after the server's error would fail
        // too.
        EXPECT_EQ(std::string(e.what()), "cannot read the plant database: ORA-00942: table or view does not exist");
    }
}

TEST(ScriptLoader, UnreadableFileIsAnError)
{
    fixtures::PlantFixture p;
    // A file that cannot be opened raises the same type as a bad line, so callers need one handler
    // for both.
    EXPECT_THROW(plantdb::loadScriptFile(p.admin(), p.directory() + QStringLiteral("/none.sql")), plantdb::ScriptError);
}

}  // namespace

// The progress line's text at each stage: nothing known of the rate at the
// start, then the rate and the time left, in seconds, minutes or hours.
TEST(ProgressLine, TextAtEachStage)
{
    // Percentages and times are cut, not rounded. For 120 of 365 in 10 s: 32.9% shows as 32%, the
    // rate is 12.0, and the 245 days left take 20.4 s, shown as 20 s. For 1 of 7300 in 1 s, 7299 s
    // are left, or 2 h 1 min 39 s, and the seconds are dropped once hours show. With nothing done
    // there is no rate to divide by, so both parts stay out even after 800 ms.
    const struct {
        qint64 done, total, elapsedMs;
        const char *text;
    } cases[] = {
        {0, 365, 0, "demo: 0/365 days (0%)"},
        {0, 365, 800, "demo: 0/365 days (0%)"},
        {120, 365, 10000, "demo: 120/365 days (32%), 12.0 days/s, 20 s left"},
        {10, 365, 10000, "demo: 10/365 days (2%), 1.0 days/s, 5 min 55 s left"},
        {1, 7300, 1000, "demo: 1/7300 days (0%), 1.0 days/s, 2 h 1 min left"},
        {365, 365, 45000, "demo: 365/365 days (100%), 8.1 days/s, 0 s left"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plantdb::progressText(QStringLiteral("demo"), QStringLiteral("days"), c.done, c.total, c.elapsedMs)
                      .toStdString(),
                  c.text);
}
