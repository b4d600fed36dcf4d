// Global_Library on a real plant database: session set-up in order, the
// company switch, type-mapping rules, server clock and logo look-ups.
#include "data/ServerLookups.h"
#include "data/U_Global_Library.h"
#include "plantsession/PlantSession.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "fixtures/TinyPlant.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using testplant::TinyPlant;

namespace {

// The current company is session state, so it has to be asked for on the very connection under
// test. The value is null when the session has not set one.
QVariant currentCompany(db::Connection &c)
{
    db::Query q(&c);
    q.setSql(QStringLiteral("SELECT ZARKO.PKG_ZARKO.GET_EMPRESA \"E\" FROM DUAL"));
    q.open();
    return q.fieldByName("E").value();
}

// Each test gets a new plant with five companies and a new, still closed library. The logos of
// companies 1 and 2 differ in size so that a picture tells whose it is; 3, 4 and 5 are the cases
// that must give no logo.
class GlobalLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session set-up reads this variable when the connection opens, so a test can still
        // change or remove it before it calls connect().
        qputenv(plantsession::kRolePasswordVariable, plant.rolePassword().toUtf8());
        plant.addCompany(1, testplant::bmpBytes(8, 4));
        plant.addCompany(2, testplant::bmpBytes(16, 6));
        plant.addCompany(3, testplant::pngBytes(8, 4));
        // Begins with the BMP signature "BM" but holds no picture, so a check of the first two
        // bytes alone would not be enough to refuse it.
        plant.addCompany(4, QByteArray("BM this is no bitmap"));
        plant.addCompany(5);  // NULL logo
        library = std::make_unique<TGlobal_Library>();
        // The global pointer is set by hand to this test's library; destroying the library clears
        // it again.
        Global_Library = library.get();
    }
    void TearDown() override
    {
        library.reset();
        qunsetenv(plantsession::kRolePasswordVariable);
    }
    // A null company removes the parameter and an empty one stores it as empty text, so both forms
    // can be tested. Errors from the session set-up come out of open() and reach the test.
    void connect(const QString &company)
    {
        db::Connection &c = library->DBXConnection;
        c.setDatabase(plant.path());
        c.setUserName(plant.user());
        c.setPassword(plant.password());
        if (company.isNull())
            c.removeParam(plantsession::kDefaultCompanyParam);
        else
            c.setParam(plantsession::kDefaultCompanyParam, company);
        c.open();
    }

    TinyPlant plant;
    std::unique_ptr<TGlobal_Library> library;
};

}  // namespace

TEST_F(GlobalLibrary, CreationLeavesBothConnectionsClosedAndTheReferenceClearsOnDestroy)
{
    EXPECT_FALSE(library->DBXConnection.isOpen());
    EXPECT_FALSE(library->SQLconectionThreads.isOpen());
    EXPECT_EQ(library->DBXConnection.driverId(), "Ora");
    library.reset();
    EXPECT_EQ(Global_Library, nullptr);
}

// Company 7 has no row in the plant, so the default is taken over without a look at the table. The
// count of 5 is the number of rows from SetUp.
TEST_F(GlobalLibrary, NewSessionHasTheRoleAndTheDefaultCompany)
{
    connect("7");
    EXPECT_EQ(currentCompany(library->DBXConnection).toDouble(), 7.0);
    db::Query q(&library->DBXConnection);
    q.setSql(QStringLiteral("SELECT COUNT(*) \"N\" FROM ZARKO_FIS.EMPRESA"));
    q.open();  // readable only with the role on
    EXPECT_EQ(q.fieldByName("N").asInteger(), 5);
}

// Under pt_BR the comma is the decimal separator, so "12,5" gives 12.5. The text "1.234" gives 0,
// neither 1.234 nor 1234, and so does other text that is not a number.
TEST_F(GlobalLibrary, DefaultCompanyIsReadWithTheLocaleDecimalSeparator)
{
    struct Case {
        QString text;  // null: parameter absent
        double company;
    };
    const Case cases[] = {
        {QString(), 0.0}, {"", 0.0},    {"1a", 0.0},     {"abc", 0.0},
        {"12", 12.0},     {"12,5", 12.5}, {"1.234", 0.0}, {"-3", -3.0},
    };
    for (const Case &c : cases) {
        // The default company is applied when a session opens, so each case needs a new one.
        library->DBXConnection.close();
        connect(c.text);
        EXPECT_EQ(currentCompany(library->DBXConnection).toDouble(), c.company)
            << c.text.toStdString();
    }
}

// SetEmpresa changes only the running session. The connection parameter still says "1", and the
// set-up applies it again on the next open.
TEST_F(GlobalLibrary, SetEmpresaSwitchesAndAReconnectRestoresTheDefault)
{
    connect("1");
    library->SetEmpresa(2);
    EXPECT_EQ(currentCompany(library->DBXConnection).toDouble(), 2.0);
    library->DBXConnection.close();
    library->DBXConnection.open();
    EXPECT_EQ(currentCompany(library->DBXConnection).toDouble(), 1.0);
}

TEST_F(GlobalLibrary, SetEmpresaBeforeAnyLoginFailsWithTheConnectionError)
{
    EXPECT_THROW(library->SetEmpresa(1), db::DbError);
    EXPECT_FALSE(library->DBXConnection.isOpen());
}

// The login itself succeeds and the failure comes from the role step after it, which is why the
// connection stays open. The null company shows that the company step was not reached, and the
// error text must not give away the password.
TEST_F(GlobalLibrary, WrongRolePasswordStopsTheSetUpAndReachesTheOpener)
{
    qputenv(plantsession::kRolePasswordVariable, "OutraSenha9");
    try {
        connect("7");
        FAIL() << "open must fail";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), db::ora::MissingOrInvalidRolePassword);
        EXPECT_FALSE(QString::fromUtf8(e.what()).contains("OutraSenha9"));
    }
    // Left open with the set-up incomplete: no company, no role.
    ASSERT_TRUE(library->DBXConnection.isOpen());
    EXPECT_TRUE(currentCompany(library->DBXConnection).isNull());
    db::Query q(&library->DBXConnection);
    q.setSql(QStringLiteral("SELECT COUNT(*) FROM ZARKO_FIS.EMPRESA"));
    EXPECT_THROW(q.open(), db::DbError);
}

TEST_F(GlobalLibrary, MissingRolePasswordSettingIsRefusedBeforeTheServerSeesIt)
{
    qunsetenv(plantsession::kRolePasswordVariable);
    EXPECT_THROW(connect("1"), db::DbError);
}

// Whole Bcd numbers go to the smallest type that holds all their digits: 99 fits SByte, 9999 fits
// Int16 and 99999999 fits Int32, while nine digits stay Bcd. A scale above 0 keeps Bcd as it is
// but turns FmtBcd into Double. The rules can be read without opening a connection.
TEST(TypeMappingRules, DBXConnectionReadsDecimalsAndDatesAsDesigned)
{
    TGlobal_Library library;
    const db::TypeMapping &m = library.DBXConnection.typeMapping();
    using D = db::DataType;
    struct Case {
        D source;
        int precision, scale;
        D expected;
    };
    const Case cases[] = {
        {D::FmtBcd, 10, 2, D::Double}, {D::FmtBcd, 38, 38, D::Double}, {D::FmtBcd, 20, 0, D::FmtBcd},
        {D::Bcd, 2, 0, D::SByte},      {D::Bcd, 0, 0, D::SByte},       {D::Bcd, 3, 0, D::Int16},
        {D::Bcd, 4, 0, D::Int16},      {D::Bcd, 5, 0, D::Int32},       {D::Bcd, 8, 0, D::Int32},
        {D::Bcd, 9, 0, D::Bcd},        {D::Bcd, 4, 2, D::Bcd},         {D::DateTime, 0, 0, D::DateTimeStamp},
        {D::String, 10, 0, D::String},
    };
    for (const Case &c : cases)
        EXPECT_EQ(m.map(c.source, c.precision, c.scale), c.expected)
            << db::dataTypeName(c.source).toStdString() << "(" << c.precision << "," << c.scale << ")";
}

TEST_F(GlobalLibrary, ServerClockIsReadToTheSecond)
{
    plant.setClockOffsetSeconds(2 * 3600);
    connect("1");
    const QDateTime server = DataHoraServidor(library->DBXConnection);
    ASSERT_TRUE(server.isValid());
    EXPECT_EQ(server.time().msec(), 0);
    const QDateTime local = QDateTime::currentDateTime();
    // Both clock readings are labelled UTC without converting them, so secsTo compares the plain
    // wall-clock figures and no zone or daylight-saving shift comes in. The margin of 5 seconds
    // covers the time the test itself takes.
    const qint64 ahead = QDateTime(local.date(), local.time(), Qt::UTC)
                             .secsTo(QDateTime(server.date(), server.time(), Qt::UTC));
    EXPECT_NEAR(double(ahead), 7200.0, 5.0);
}

TEST_F(GlobalLibrary, ServerClockFailureIsRaised)
{
    EXPECT_THROW(DataHoraServidor(library->DBXConnection), std::exception);  // no login yet
}

// The size changes from 8x4 to 16x6 on the same connection, so the logo follows SetEmpresa and not
// the default from the login. Where no logo can be had the answer is a null image, unlike the
// server clock, which throws.
TEST_F(GlobalLibrary, LogoIsTheCurrentCompanysBitmapOrNothing)
{
    EXPECT_TRUE(LogotipoEmpresa(library->DBXConnection).isNull());  // not connected: null, no exception
    connect("1");
    EXPECT_EQ(LogotipoEmpresa(library->DBXConnection).size(), QSize(8, 4));
    library->SetEmpresa(2);
    EXPECT_EQ(LogotipoEmpresa(library->DBXConnection).size(), QSize(16, 6));
    for (double company : {3.0, 4.0, 5.0, 99.0}) {  // PNG, garbage, NULL, no row
        library->SetEmpresa(company);
        EXPECT_TRUE(LogotipoEmpresa(library->DBXConnection).isNull()) << company;
    }
}

TEST_F(GlobalLibrary, SaveLogWritesBesideTheProgram)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/LogPDV";
    const QString file = folder + "/TesteGL_" + QDate::currentDate().toString("yyMMdd") + ".txt";
    // A file left from an earlier run on the same day would spoil the comparison of the whole
    // content below. The folder is not created here, so SaveLog has to do that.
    QFile::remove(file);
    library->SaveLog("Rotina INICIO", "TesteGL_");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("Rotina INICIO\r\n"));
    f.close();
    QFile::remove(file);
    // rmdir removes only an empty folder, so other logs in it are kept.
    QDir().rmdir(folder);
}
