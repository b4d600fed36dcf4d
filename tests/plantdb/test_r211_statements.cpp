// The report's own SQL, read from the module (r211::sql*()), run unchanged
// through the module's driver on the hand-worked plant, on a connection with
// the module connection's type-mapping rules: the plant session's set-up
// (plantsession), the two look-ups, the production-line list, and the three
// report statements.
#include "data/U_Global_Library.h"
#include "fixtures/R211HandFixture.h"
#include "plantsession/PlantSession.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "reports/R211Statements.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <ostream>
#include <set>

using namespace fixtures::r211;

namespace {

// --- Server look-ups ------------------------------------------------------------
const QString kDataHoraServidor = QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL");
// The company is no parameter: the WHERE clause asks the session's package for it, so the same
// text finds another row after setEmpresa().
const QStringList kLogotipo = {
    QStringLiteral("SELECT LOGOTIPO FROM ZARKO_FIS.EMPRESA"),
    QStringLiteral(" WHERE CODIGO_EMPRESA = ZARKO.PKG_ZARKO.GET_EMPRESA"),
};

// The plant is built once and shared by the whole suite, while each test opens a connection of its
// own. The current company belongs to the session, so a test may change it freely, but it must
// leave the plant's rows as they are.
class R211Statements : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_plant = new R211HandFixture; }
    static void TearDownTestSuite()
    {
        delete s_plant;
        s_plant = nullptr;
    }

    // Tests start as the plant's ordinary user in company 10, the value that
    // CurrentCompanyFollowsSetEmpresa expects before it changes anything.
    void SetUp() override { connectAs(s_plant->user(), s_plant->password(), kCompanyWithLogo); }

    // May be called again within a test: assigning m_conn destroys the connection SetUp opened. A
    // query made on the earlier connection must not be used afterwards.
    void connectAs(const QString &user, const QString &password, double company)
    {
        // The session every program opens: role, NLS, the default company.
        m_conn = std::make_unique<db::Connection>();
        // The rules are in place before open(), so that each statement of the session reports its
        // field types through them; the dataType() checks below depend on it.
        for (const db::TypeMapRule &rule : kDBXConnectionTypeMapping)
            m_conn->typeMapping().add(rule);
        s_plant->configure(*m_conn, user, password, company);
        m_conn->open();
    }

    // Changes the company on the open session only. Rows already fetched stay as they were, so
    // tests open their query again after the call.
    void setEmpresa(double company) { plantsession::selectCompany(*m_conn, company); }

    // Rows are returned in the order the server gave them, without sorting, because that order is
    // part of what the callers check.
    std::vector<LineListRow> lineList()
    {
        db::Query q(m_conn.get());
        q.setSql(r211::sqlLinhaProducao());
        q.open();
        std::vector<LineListRow> rows;
        for (; !q.eof(); q.next())
            rows.push_back({q.fieldByName(QStringLiteral("Id_Linha_Producao")).asInteger(),
                            q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(),
                            q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                            int(q.fieldByName(QStringLiteral("CAMPO_ORDEM")).asInteger())});
        return rows;
    }

    static inline R211HandFixture *s_plant = nullptr;
    std::unique_ptr<db::Connection> m_conn;
};

void expectLineList(const std::vector<LineListRow> &got, const std::vector<LineListRow> &want)
{
    // ASSERT leaves only this helper, not the calling test, but it keeps the loop from reading
    // past the end of got when rows are missing.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].id, want[i].id);
        EXPECT_EQ(got[i].company, want[i].company);
        EXPECT_EQ(got[i].descricao, want[i].descricao);
        EXPECT_EQ(got[i].campoOrdem, want[i].campoOrdem);
    }
}

TEST_F(R211Statements, CurrentCompanyFollowsSetEmpresa)
{
    db::Query q(m_conn.get());
    q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA EMPRESA FROM DUAL"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("EMPRESA")).asFloat(), 10.0);
    setEmpresa(20);
    // Opening again runs the statement afresh; the field would otherwise still hold 10.
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("EMPRESA")).asFloat(), 20.0);
}

TEST_F(R211Statements, ServerClockReadsToTheSecond)
{
    // The server's time has no fraction, so it can seem to lie before a local time taken earlier.
    // With a local 12:00:05.700 and a server 12:00:05.000 the check would fail; one second of
    // slack makes the lower bound 12:00:04.700.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    db::Query q(m_conn.get());
    q.setSql(kDataHoraServidor);
    q.open();
    const QDateTime server = q.fieldByName(QStringLiteral("Data")).asDateTime();
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    ASSERT_TRUE(server.isValid());
    EXPECT_EQ(server.time().msec(), 0);
    EXPECT_LE(before, server);
    EXPECT_GE(after, server);
    EXPECT_EQ(q.fieldByName(QStringLiteral("Data")).dataType(), db::DataType::DateTimeStamp);
}

TEST_F(R211Statements, LogoOfTheCurrentCompany)
{
    db::Query q(m_conn.get());
    q.setSql(kLogotipo);
    q.open();
    ASSERT_FALSE(q.eof());
    // Compared byte for byte first, so that a change made on the way through the driver shows up
    // even where the image would still load.
    const QByteArray bytes = q.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray();
    EXPECT_EQ(bytes, R211HandFixture::logo(kCompanyWithLogo));
    EXPECT_EQ(q.fieldByName(QStringLiteral("LOGOTIPO")).dataType(), db::DataType::Blob);
    QImage bmp;
    EXPECT_TRUE(bmp.loadFromData(bytes, "BMP"));
    EXPECT_EQ(bmp.size(), QSize(16, 8));

    setEmpresa(kCompanyWithoutLogo);
    q.open();
    ASSERT_FALSE(q.eof());
    // A company without a logo still has its row, with a null field. That differs from the missing
    // company at the end, which gives no row at all, and a caller has to handle both.
    EXPECT_TRUE(q.fieldByName(QStringLiteral("LOGOTIPO")).isNull());

    setEmpresa(kCompanyOtherFormat);
    q.open();
    ASSERT_FALSE(q.eof());
    // The row is there, but its bytes must not load when read as BMP.
    EXPECT_FALSE(QImage().loadFromData(q.fieldByName(QStringLiteral("LOGOTIPO")).value().toByteArray(), "BMP"));

    setEmpresa(kCompanyMissing);
    q.open();
    EXPECT_TRUE(q.eof());
}

TEST_F(R211Statements, LineListPutsTheCurrentCompanyFirst)
{
    // One session goes through all three companies, so a list that stuck to the first company
    // chosen would fail on the second pass.
    for (qint64 company : {qint64(10), qint64(20), qint64(0)}) {
        SCOPED_TRACE(company);
        setEmpresa(double(company));
        expectLineList(lineList(), R211HandFixture::lineList(company));
    }
}

TEST_F(R211Statements, LineListShowsOnlyPermittedCompanies)
{
    // Replaces the session from SetUp with one for another login. The expected lists depend on
    // both the login and the current company, so the second half changes only the company.
    connectAs(R211HandFixture::auditor(), s_plant->auditorPassword(), kCompanyWithLogo);
    expectLineList(lineList(), R211HandFixture::auditorLineList(kCompanyWithLogo));
    setEmpresa(kCompanyOtherFormat);
    expectLineList(lineList(), R211HandFixture::auditorLineList(kCompanyOtherFormat));
}

// The row statement's fields, in the data set's order.
const QStringList kRowFields = {
    "NUMERO_CAMARA", "ID_CAMARA", "SIF", "USUARIO", "P_LINHA_PRODUCAO", "P_DATA_ABATE",
    "TOTAL_HABILITADO_ABATE", "TOTAL_PH_FORA_FAIXA", "TOTAL_TEMPO_MATURACAO", "TOTAL_MERCADO_INTERNO",
    "CABECALHO1", "CABECALHO2", "CABECALHO3", "CABECALHO4", "CABECALHO5", "CABECALHO6",
    "TOTAL1", "TOTAL2", "TOTAL3", "TOTAL4", "TOTAL5", "TOTAL6", "ID_LINHA_PRODUCAO", "DESCRICAO"};

// Holds the values that tell one row of a case from another. Those that are the same in all rows
// of a case, such as SIF and the user, are checked directly while reading.
struct RowCounts {
    int numero;
    qint64 camara;
    QString descricao;
    int habilitado, ph, maturacao, mi;
    // Both operators go through this one key, so sorting and equality agree. A field added to the
    // struct must be added here too, or no comparison would notice it. The tuple holds references
    // and is valid only as long as the row.
    auto key() const { return std::tie(numero, camara, descricao, habilitado, ph, maturacao, mi); }
    bool operator<(const RowCounts &o) const { return key() < o.key(); }
    bool operator==(const RowCounts &o) const { return key() == o.key(); }
    // GoogleTest finds this through the argument's type and uses it to print rows in a failed
    // comparison, instead of raw bytes.
    friend void PrintTo(const RowCounts &r, std::ostream *os)
    {
        *os << "{chamber " << r.numero << " (" << r.camara << ", " << r.descricao.toStdString() << "): "
            << r.habilitado << ", " << r.ph << ", " << r.maturacao << ", " << r.mi << "}";
    }
};

TEST_F(R211Statements, RowStatementGivesTheHandWorkedRows)
{
    db::Query q(m_conn.get());
    q.setSql(r211::sqlRelatorio());
    for (const Case *c : R211HandFixture::allCases()) {
        SCOPED_TRACE(c->name);
        // One query serves all the cases, so it is closed before new parameters are set. On the
        // first pass it has not been opened yet, and close() has to accept that.
        q.close();
        q.param(QStringLiteral("DATA_ABATE")).setAsDate(c->date);
        // The line number travels as a floating-point value, which holds whole numbers exactly up
        // to 2^53.
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(double(c->line));
        q.open();
        // An ASSERT because the loop below uses the same index for kRowFields and would run past
        // its end if the statement returned more fields.
        ASSERT_EQ(q.fieldCount(), kRowFields.size());
        for (int i = 0; i < q.fieldCount(); ++i)
            EXPECT_EQ(q.field(i).name().toUpper(), kRowFields[i]);
        // Guards against result columns named by an unquoted alias keeping their
        // written case ("usuario"): the server reports them upper case.
        EXPECT_EQ(q.field(3).name(), QStringLiteral("USUARIO"));
        // Declared types go through the connection's rules.
        EXPECT_EQ(q.fieldByName(QStringLiteral("NUMERO_CAMARA")).dataType(), db::DataType::Int16);
        EXPECT_EQ(q.fieldByName(QStringLiteral("ID_CAMARA")).dataType(), db::DataType::Bcd);
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).dataType(), db::DataType::String);
        // The size is the column's declared length, not that of a value, so it is the same in each
        // case.
        EXPECT_EQ(q.fieldByName(QStringLiteral("DESCRICAO")).size(), 40);

        std::vector<RowCounts> got;
        for (; !q.eof(); q.next()) {
            got.push_back({int(q.fieldByName(QStringLiteral("NUMERO_CAMARA")).asFloat()),
                           q.fieldByName(QStringLiteral("ID_CAMARA")).asInteger(),
                           q.fieldByName(QStringLiteral("DESCRICAO")).asString(),
                           int(q.fieldByName(QStringLiteral("TOTAL_HABILITADO_ABATE")).asFloat()),
                           int(q.fieldByName(QStringLiteral("TOTAL_PH_FORA_FAIXA")).asFloat()),
                           int(q.fieldByName(QStringLiteral("TOTAL_TEMPO_MATURACAO")).asFloat()),
                           int(q.fieldByName(QStringLiteral("TOTAL_MERCADO_INTERNO")).asFloat())});
            EXPECT_EQ(q.fieldByName(QStringLiteral("SIF")).asString(), c->sif);
            EXPECT_EQ(q.fieldByName(QStringLiteral("USUARIO")).asString(), s_plant->user());
            EXPECT_EQ(q.fieldByName(QStringLiteral("P_LINHA_PRODUCAO")).asString(), c->linhaProducao);
            EXPECT_EQ(q.fieldByName(QStringLiteral("P_DATA_ABATE")).asDateTime().date(), c->date);
            EXPECT_EQ(q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), c->line);
            for (int k = 1; k <= 6; ++k) {
                // The row statement leaves its six heading and total pairs blank: four spaces and
                // 0. Destinations and their counts come from the two statements tested below.
                EXPECT_EQ(q.fieldByName(QStringLiteral("CABECALHO%1").arg(k)).asString(), QStringLiteral("    "));
                EXPECT_EQ(q.fieldByName(QStringLiteral("TOTAL%1").arg(k)).asFloat(), 0.0);
            }
        }

        std::vector<RowCounts> want;
        for (const Row &r : c->rows)
            want.push_back({r.numeroCamara, r.idCamara, r.descricao, r.habilitadoAbate, r.phForaFaixa,
                            r.tempoMaturacao, r.mercadoInterno});
        // The loop that follows indexes got by the size of want, so a missing row has to stop the
        // test here.
        ASSERT_EQ(got.size(), want.size());
        // Chamber-number order; rows of one chamber number in any order.
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i].numero, want[i].numero) << "row " << i;
        // Sorting comes after the order check, since it would hide a wrong chamber order. It
        // settles ties only: if the server gives two rows of chamber 3 as B, A and the fixture
        // lists A, B, the loop above passes and both lists are equal once sorted.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(R211Statements, DestinationStatementListsEachDestinationOnce)
{
    db::Query q(m_conn.get());
    q.setSql(r211::sqlSiglasCabecalho());
    for (const Case *c : R211HandFixture::allCases()) {
        SCOPED_TRACE(c->name);
        q.close();
        q.param(QStringLiteral("DATA_ABATE")).setAsDate(c->date);
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(double(c->line));
        q.open();
        std::vector<std::pair<QString, qint64>> got;
        for (; !q.eof(); q.next())
            got.emplace_back(q.fieldByName(QStringLiteral("SIGLA")).asString(),
                             q.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asInteger());
        std::vector<std::pair<QString, qint64>> want;
        for (const Destination &d : c->destinations)
            want.emplace_back(d.sigla, d.id);
        // The order of destinations is left open, but sorting keeps duplicates: a destination
        // returned twice gives two entries against one expected, and the comparison fails.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_F(R211Statements, CountStatementGivesEachChamberAndDestination)
{
    db::Query q(m_conn.get());
    q.setSql(r211::sqlTotais());
    for (const Case *c : R211HandFixture::allCases()) {
        // Crosses each chamber of the case with all destination ids, including pairs that have no
        // count. Three chambers and four destinations would give 12 runs of the statement for one
        // case.
        for (qint64 camara : c->chambers()) {
            for (qint64 destino : allDestinationIds()) {
                SCOPED_TRACE(QStringLiteral("%1, chamber %2, destination %3").arg(QLatin1String(c->name)).arg(camara).arg(destino).toStdString());
                q.close();
                q.param(QStringLiteral("ID_CAMARA")).setAsFloat(double(camara));
                q.param(QStringLiteral("DATA_ABATE")).setAsDate(c->date);
                q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(double(c->line));
                q.param(QStringLiteral("ID_DESTINO_ABATE")).setAsFloat(double(destino));
                q.open();
                // The statement has to return a row even for a pair with nothing to count; absence
                // shows as a null QTDE, not as an empty result.
                ASSERT_FALSE(q.eof());
                // Looked up again after each open(), so the reference never outlasts the result it
                // belongs to.
                const db::Field &qtde = q.fieldByName(QStringLiteral("QTDE"));
                // An empty optional means that no count is expected, which is not the same as a
                // count of 0. QTDE must then be null, and a 0 from the server would fail.
                const std::optional<int> want = c->total(camara, destino);
                if (want) {
                    EXPECT_FALSE(qtde.isNull());
                    EXPECT_EQ(qtde.asFloat(), double(*want));
                } else {
                    EXPECT_TRUE(qtde.isNull()) << "QTDE " << qtde.asFloat();
                }
            }
        }
    }
}

}  // namespace
