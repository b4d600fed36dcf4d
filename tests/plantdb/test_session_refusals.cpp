// Logins and the role on a plant database built by plantdb, through the
// module's driver: what is refused, with which error, and that no password
// ever shows in a message.
#include "fixtures/PlantFixture.h"
#include "plantdb/PlantStore.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Driver.h"
#include "platform/db/Query.h"

#include <gtest/gtest.h>

namespace {

class SessionRefusals : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_plant.addCompany(1, QStringLiteral("1940"), QStringLiteral("Campo Grande"), QStringLiteral("MS"));
        m_plant.grantCompany(m_plant.user(), 1);
    }

    // Runs a statement on a fresh connection; returns the error it raised.
    std::optional<db::DbError> failureOf(db::Connection &c, const QString &sql)
    {
        try {
            db::Query q(&c);
            q.setSql(sql);
            q.open();
        } catch (const db::DbError &e) {
            for (const QString &secret : {m_plant.password(), m_plant.rolePassword(), m_otherPassword})
                EXPECT_FALSE(e.message().contains(secret)) << "a password in: " << e.message().toStdString();
            return e;
        }
        return std::nullopt;
    }

    // Logged in, nothing run after connecting: the role stays off.
    void configureWithoutRole(db::Connection &c)
    {
        m_plant.configure(c);
        c.setAfterConnect([](db::Connection &) {});
    }

    fixtures::PlantFixture m_plant;
    QString m_otherPassword = plantdb::generatePassword();
};

const QString kReadCompanies = QStringLiteral("SELECT CODIGO_EMPRESA FROM ZARKO_FIS.EMPRESA");

TEST_F(SessionRefusals, RoleOpensThePlantTables)
{
    db::Connection c;
    m_plant.configure(c);
    db::Query q(&c);
    q.setSql(kReadCompanies);
    q.open();
    ASSERT_FALSE(q.eof());
    EXPECT_EQ(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 1);
}

TEST_F(SessionRefusals, WrongPasswordIsRefusedAtLogon)
{
    db::Connection c;
    m_plant.configure(c, m_plant.user(), m_otherPassword);
    const auto e = failureOf(c, kReadCompanies);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message().toStdString(), "ORA-01017: invalid username/password; logon denied");
    EXPECT_FALSE(c.isOpen());
}

// Guards against a SET ROLE without a role name raising an error whose code
// and text disagree (another code's number with this text).
TEST_F(SessionRefusals, SetRoleWithoutARoleNameIsAMissingRoleName)
{
    db::Connection c;
    configureWithoutRole(c);
    for (const char *sql : {"SET ROLE", "SET ROLE 'ZARKO_USER'"}) {
        try {
            db::Query q(&c);
            q.setSql(QString::fromUtf8(sql));
            q.execute();
            ADD_FAILURE() << sql << " was accepted";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.message().toStdString(), "ORA-01937: missing or invalid role name") << sql;
        }
    }
}

TEST_F(SessionRefusals, TablesStayHiddenUntilTheRoleIsOn)
{
    db::Connection c;
    configureWithoutRole(c);
    const auto e = failureOf(c, kReadCompanies);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message().toStdString(), "ORA-00942: table or view does not exist");
}

TEST_F(SessionRefusals, WrongRolePasswordIsRefused)
{
    db::Connection c;
    configureWithoutRole(c);
    db::Query q(&c);
    q.setSql(QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + m_otherPassword);
    try {
        q.execute();
        FAIL() << "the role opened with a wrong password";
    } catch (const db::DbError &e) {
        // The same text on both databases, the role named (the server raises the code alone).
        EXPECT_EQ(e.message().toStdString(), "ORA-01979: missing or invalid password for role 'ZARKO_USER'");
    }
    EXPECT_EQ(failureOf(c, kReadCompanies).value().code(), db::ora::TableOrViewDoesNotExist);
}

TEST_F(SessionRefusals, LoginWithoutTheRoleCannotEnableIt)
{
    // A login made by hand, without the role grant.
    m_plant.addLoginWithoutRole(QStringLiteral("VISITANTE"), m_otherPassword);
    db::Connection c;
    m_plant.configure(c, QStringLiteral("VISITANTE"), m_otherPassword);
    const auto e = failureOf(c, kReadCompanies);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message().toStdString(), "ORA-01924: role 'ZARKO_USER' not granted or does not exist");
}

TEST_F(SessionRefusals, ChangedRolePasswordRefusesTheOldOne)
{
    const QString newPassword = plantdb::generatePassword();
    m_plant.setRolePassword(newPassword);
    db::Connection c;
    m_plant.configure(c);  // still the old role password
    const auto e = failureOf(c, kReadCompanies);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message().toStdString(), "ORA-01979: missing or invalid password for role 'ZARKO_USER'");
}

// Guards against one server's administrator storing a password the other refuses.
TEST_F(SessionRefusals, AWeakPasswordIsRefusedOnEitherDatabase)
{
    const std::unique_ptr<plantdb::PlantStore> store = plantdb::PlantStore::open(m_plant.path());
    EXPECT_THROW(store->setPassword(m_plant.user(), QStringLiteral("short")), std::invalid_argument);
    EXPECT_THROW(store->setRolePassword(QStringLiteral("long enough; DROP")), std::invalid_argument);
    // Nothing was written: the old passwords still open the plant.
    db::Connection c;
    m_plant.configure(c);
    EXPECT_FALSE(failureOf(c, kReadCompanies).has_value());
}

TEST_F(SessionRefusals, SessionsCannotWrite)
{
    db::Connection c;
    m_plant.configure(c);
    db::Query q(&c);
    q.setSql(QStringLiteral("DELETE FROM ZARKO_FIS.EMPRESA"));
    EXPECT_THROW(q.execute(), db::DbError);
    q.setSql(kReadCompanies);
    q.open();
    EXPECT_FALSE(q.eof());
}

TEST(ServerObjects, PasswordsAndNamesAreChecked)
{
    EXPECT_THROW(plantdb::checkPassword(QStringLiteral("short")), std::invalid_argument);
    EXPECT_THROW(plantdb::checkPassword(QStringLiteral("long enough; DROP")), std::invalid_argument);
    EXPECT_NO_THROW(plantdb::checkPassword(QStringLiteral("Abc_123$#xyz")));
    // The role's password is longer: a login may guess it online.
    EXPECT_NO_THROW(plantdb::checkPassword(QStringLiteral("Abc_1234")));
    EXPECT_THROW(plantdb::checkRolePassword(QStringLiteral("Abc_1234567")), std::invalid_argument);
    EXPECT_THROW(plantdb::checkRolePassword(QStringLiteral("long enough; DROP")), std::invalid_argument);
    EXPECT_NO_THROW(plantdb::checkRolePassword(QStringLiteral("Abc_12345678")));
    EXPECT_EQ(plantdb::normalUserName(QStringLiteral(" operador ")), QStringLiteral("OPERADOR"));
    EXPECT_THROW(plantdb::normalUserName(QStringLiteral("1ABC")), std::invalid_argument);
    EXPECT_THROW(plantdb::normalUserName(QStringLiteral("A'B")), std::invalid_argument);
}

}  // namespace

namespace {

// The checks every driver's statement shares (DriverStatementBase): a name
// the statement does not have, a parameter left unbound, a session closed.
TEST(DriverStatements, RefuseUnknownAndUnboundParametersAndAClosedSession)
{
    fixtures::PlantFixture plant;
    db::Connection c;
    plant.configure(c);
    auto statement = c.session().prepare(QStringLiteral("SELECT :a + :b FROM DUAL"));
    EXPECT_EQ(statement->parameterNames(), (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B")}));
    const auto codeOf = [](auto &&f) {
        try {
            f();
        } catch (const db::DbError &e) {
            return e.code();
        }
        return 0;
    };
    EXPECT_EQ(codeOf([&] { statement->bind(QStringLiteral("C"), db::ParamType::Float, 1.0); }),
              db::ora::BindVariableDoesNotExist);
    statement->bind(QStringLiteral("A"), db::ParamType::Float, 1.0);
    EXPECT_EQ(codeOf([&] { statement->execute(); }), db::ora::NotAllVariablesBound);
    statement->bind(QStringLiteral("B"), db::ParamType::Float, 2.0);
    ASSERT_TRUE(statement->execute());
    ASSERT_TRUE(statement->fetch());
    EXPECT_EQ(statement->value(0).toDouble(), 3.0);
    // A reset forgets the values.
    statement->reset();
    EXPECT_EQ(codeOf([&] { statement->execute(); }), db::ora::NotAllVariablesBound);
    c.close();
    EXPECT_EQ(codeOf([&] { statement->execute(); }), db::ora::NotConnected);
    EXPECT_EQ(codeOf([&] { statement->fetch(); }), db::ora::NotConnected);
}

// A batch goes through the same checks as one run, in the same order (the
// session first, then every set's names and values), on either database.
TEST(DriverStatements, ABatchIsCheckedAsOneRunIs)
{
    fixtures::PlantFixture plant;
    db::Connection c;
    plant.configure(c);
    auto statement = c.session().prepare(QStringLiteral("SELECT :a + :b FROM DUAL"));
    const auto set = [](std::initializer_list<std::pair<const char *, QVariant>> values) {
        db::BindingSet s;
        for (const auto &[name, value] : values)
            s.push_back({QString::fromLatin1(name), db::ParamType::Float, value});
        return s;
    };
    const auto codeOf = [&](const std::vector<db::BindingSet> &sets) {
        try {
            statement->executeBatch(sets);
        } catch (const db::DbError &e) {
            return e.code();
        }
        return 0;
    };
    const db::BindingSet good = set({{"A", 1.0}, {"B", 2.0}});
    EXPECT_EQ(codeOf({good, set({{"A", 1.0}, {"C", 2.0}})}), db::ora::BindVariableDoesNotExist);
    EXPECT_EQ(codeOf({good, set({{"A", 1.0}})}), db::ora::NotAllVariablesBound);
    EXPECT_EQ(codeOf({set({{"A", QStringLiteral("x")}, {"B", 2.0}})}), db::ora::InvalidNumber);
    const std::vector<db::BatchResult> results = statement->executeBatch({good, set({{"A", 5.0}, {"B", 0.5}})});
    ASSERT_EQ(results.size(), 2u);
    ASSERT_EQ(results[1].rows.size(), 1u);
    EXPECT_EQ(results[0].rows[0][0].toDouble(), 3.0);
    EXPECT_EQ(results[1].rows[0][0].toDouble(), 5.5);
    // The batch leaves no value bound behind it.
    EXPECT_EQ(codeOf({}), 0);
    try {
        statement->execute();
        ADD_FAILURE() << "ran with the batch's values";
    } catch (const db::DbError &e) {
        EXPECT_EQ(e.code(), db::ora::NotAllVariablesBound);
    }
    c.close();
    EXPECT_EQ(codeOf({set({{"C", 1.0}})}), db::ora::NotConnected);
}

}  // namespace
