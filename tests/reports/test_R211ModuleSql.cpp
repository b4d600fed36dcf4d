// The module's own statements (r211::sql*()) run unchanged through the SQLite
// driver on a small plant database: the session set-up (plantsession), the
// two server look-ups, the production-line list and the three report
// statements, with the module connection's type-mapping rules.
#include "PlantDbFixture.h"

#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "reports/R211Statements.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Stored as the role's password and also handed to the session set-up, so both uses must stay the
// same word.
const QString kRolePassword = QStringLiteral("Papel_Modulo_9");

// Gives each test its own plant database and a connection set up as the module does it, so rows a
// test adds or changes do not reach the next one.
class ModuleStatements : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = plant.connection();
        // The rules go in before a test opens its first query, because the field types checked
        // below depend on them.
        for (const db::TypeMapRule &rule : kDBXConnectionTypeMapping)
            conn->typeMapping().add(rule);
        // The module's set-up takes only a plain word for the role password.
        plant.admin().setRolePassword(plantsession::roleName(), kRolePassword);
        // The role and company 1 are set up from this hook once the connection is made, so the
        // password above has to be stored before that. The hook captures nothing and works on the
        // connection it is passed.
        conn->setAfterConnect([](db::Connection &c) { plantsession::setUpSession(c, kRolePassword, 1); });
    }

    // Switches the company of the running session; a query that is already prepared sees the
    // change when it is opened again.
    void setCompany(double company) { plantsession::selectCompany(*conn, company); }

    dbtest::PlantDb plant;
    // Declared after plant so that it is destroyed first, while the database it came from still
    // exists.
    std::unique_ptr<db::Connection> conn;
};

TEST_F(ModuleStatements, ServerClock)
{
    db::Query q(conn.get());
    q.setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("Data")).dataType(), db::DataType::DateTimeStamp);
    // The absolute difference lets either clock be ahead, and two seconds leave room for the time
    // between the query and the comparison.
    EXPECT_LE(std::abs(q.fieldByName(QStringLiteral("Data")).asDateTime().secsTo(QDateTime::currentDateTime())), 2);
}

TEST_F(ModuleStatements, CompanyLogoFollowsTheSessionCompany)
{
    // Written through the admin side, and only for company 2, so that company 1 keeps an empty
    // logo for the first check.
    plant.admin().exec(QStringLiteral("UPDATE \"ZARKO_FIS.EMPRESA\" SET LOGOTIPO = ?1 WHERE CODIGO_EMPRESA = 2"),
                       {QByteArray("BM-logo")});
    db::Query q(conn.get());
    q.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM ZARKO_FIS.EMPRESA"),
                         QStringLiteral(" WHERE CODIGO_EMPRESA = ZARKO.PKG_ZARKO.GET_EMPRESA")});
    q.open();
    // Company 1 has a row whose logo is null, which differs from the unknown company at the end,
    // where there is no row at all. The field still reports Blob although it holds no value.
    ASSERT_FALSE(q.eof());
    EXPECT_TRUE(q.fieldByName(QStringLiteral("LOGOTIPO")).isNull());
    EXPECT_EQ(q.fieldByName(QStringLiteral("LOGOTIPO")).dataType(), db::DataType::Blob);
    setCompany(2);
    // The text is not set again: the company is read from the session at each opening, so the same
    // query now finds the other row.
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray(), QByteArray("BM-logo"));
    setCompany(42);
    q.open();
    EXPECT_TRUE(q.eof());
}

TEST_F(ModuleStatements, ProductionLinesOfTheCurrentCompanyComeFirst)
{
    db::Query q(conn.get());
    q.setSql(r211::sqlLinhaProducao());
    q.open();
    QStringList ids;
    for (; !q.eof(); q.next())
        ids << q.fieldByName(QStringLiteral("Id_Linha_Producao")).asString();
    EXPECT_EQ(ids.join(QLatin1Char(',')), QStringLiteral("11,10,20"));
    setCompany(2);
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), 20);
    // Changing the company only moves its lines to the front; the other companies' lines stay in
    // the list. The field is also found under a different letter case than in the loop above.
    EXPECT_EQ(q.recordCount(), 3);
}

TEST_F(ModuleStatements, ReportRowsPerChamberOpening)
{
    db::Query q(conn.get());
    q.setSql(r211::sqlRelatorio());
    q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(10);
    q.param(QStringLiteral("DATA_ABATE")).setAsDate(QDate(2024, 3, 5));
    q.open();
    // Guards against result columns named by an unquoted alias keeping their
    // written case ("usuario"): the server reports them upper case.
    EXPECT_EQ(q.field(3).name(), QStringLiteral("USUARIO"));
    struct Expected { int chamber; int enabled; int ph; int maturation; int domestic; };
    // One row per chamber, in the order the statement must return them: chamber 3 has 4 enabled, 0
    // out of the pH range, 2 for maturation and 1 domestic.
    const Expected rows[] = {{3, 4, 0, 2, 1}, {7, 6, 1, 0, 0}};
    for (const Expected &e : rows) {
        // Stops the test when a row is missing, since the field reads below need a current row.
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_CAMARA")).asInteger(), e.chamber);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_HABILITADO_ABATE")).asInteger(), e.enabled);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_PH_FORA_FAIXA")).asInteger(), e.ph);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_TEMPO_MATURACAO")).asInteger(), e.maturation);
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_MERCADO_INTERNO")).asInteger(), e.domestic);
        EXPECT_EQ(q.fieldByName(QStringLiteral("SIF")).asString(),
                  QStringLiteral("Serviço de Inspeção Federal - 1234 - Planta 1"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("USUARIO")).asString(), QStringLiteral("ZARKO_APP"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("P_LINHA_PRODUCAO")).asString(), QStringLiteral("10 - Linha Bovinos"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("P_DATA_ABATE")).asDateTime(), QDate(2024, 3, 5).startOfDay());
        // An unused heading comes back as four blanks and its total as 0, neither of them null nor
        // trimmed.
        EXPECT_EQ(q.fieldByName(QStringLiteral("CABECALHO1")).asString(), QStringLiteral("    "));
        EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL6")).asFloat(), 0.0);
        q.next();
    }
    // Together with the loop this proves there are exactly two rows. The type checks that follow
    // need only the column descriptions, so they work past the last row.
    EXPECT_TRUE(q.eof());
    // Declared types go through the connection's rules.
    EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_CAMARA")).dataType(), db::DataType::Int16);
    EXPECT_EQ(q.fieldByName(QStringLiteral("ID_CAMARA")).dataType(), db::DataType::Bcd);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).dataType(), db::DataType::String);
    EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).size(), 40);
}

TEST_F(ModuleStatements, LineWithSifAndPlaceUsesThem)
{
    plant.admin().exec(QStringLiteral(
        "INSERT INTO \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\" VALUES (702, 100, 11, '2024-03-06 00:00:00')"));
    db::Query q(conn.get());
    q.setSql(r211::sqlRelatorio());
    q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(11);
    q.param(QStringLiteral("DATA_ABATE")).setAsDate(QDate(2024, 3, 6));
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("SIF")).asString(),
              QStringLiteral("Serviço de Inspeção Federal - 4321 - Planta 2"));
    // An opening for which nothing is counted still gives a row, with a total of 0.
    EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL_HABILITADO_ABATE")).asInteger(), 0);
}

TEST_F(ModuleStatements, DestinationsOfTheDay)
{
    db::Query q(conn.get());
    q.setSql(r211::sqlSiglasCabecalho());
    q.param(QStringLiteral("DATA_ABATE")).setAsDate(QDate(2024, 3, 5));
    q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(10);
    q.open();
    QStringList found;
    for (; !q.eof(); q.next())
        found << q.fieldByName(QStringLiteral("SIGLA")).asString() + QLatin1Char('=')
                     + q.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asString();
    // Sorted here so that the check does not depend on the order of the rows; a destination
    // returned twice would still show in the joined text.
    found.sort();
    EXPECT_EQ(found.join(QLatin1Char(',')), QStringLiteral("CHN=2,MI=3,UE=1"));
}

// The query gets its text and three of its parameters once, and only the destination changes
// between openings.
TEST_F(ModuleStatements, CountOfOneDestinationInOneChamberReusesTheStatement)
{
    db::Query q(conn.get());
    q.setSql(r211::sqlTotais());
    q.param(QStringLiteral("DATA_ABATE")).setAsDate(QDate(2024, 3, 5));
    q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(10);
    q.param(QStringLiteral("ID_CAMARA")).setAsFloat(100);
    struct Expected { double destination; const char *sum; };
    // Destination 3 is among those of the day, yet in chamber 100 its sum is null rather than 0.
    for (const Expected &e : {Expected{1, "2"}, Expected{2, "1"}, Expected{3, "<null>"}}) {
        q.param(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(e.destination);
        q.open();
        db::Field &f = q.fieldByName(QStringLiteral("QTDE"));
        // The marker keeps a null apart from a zero or an empty text, which a plain asString
        // comparison might not.
        EXPECT_EQ(f.isNull() ? QStringLiteral("<null>") : f.asString(), QString::fromUtf8(e.sum)) << e.destination;
    }
}

}  // namespace
