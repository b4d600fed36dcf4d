/*
 * Builds a small plant database on disk for each PlantDb and hands out connections to it that are
 * not yet open. The constructor creates the file through the admin object and fills in tables,
 * rows, logins, role and session routines inside one transaction, so other connections see the
 * contents only once it has committed. connection() sets file and login, and connectionWithRole()
 * adds a callback that enables the role. The file lives in the object's temporary folder, so a
 * PlantDb has to outlive the connections made from it.
 */
#include "PlantDbFixture.h"

#include "platform/db/Query.h"

#include <QDate>

using db::sqlite::RoutineKind;
using db::sqlite::SqliteAdmin;

namespace dbtest {

PlantDb::PlantDb()
{
    // m_dir is declared first, so the folder exists by now. On destruction the order is reversed:
    // m_admin goes before the folder is removed.
    m_path = m_dir.filePath(QStringLiteral("plant.db"));
    m_admin = std::make_unique<SqliteAdmin>(SqliteAdmin::create(m_path));
    SqliteAdmin &a = *m_admin;
    // A throw-away file: no need to wait for the disk.
    a.exec(QStringLiteral("PRAGMA synchronous=OFF"));
    a.begin();
    a.exec(QStringLiteral(R"(
CREATE TABLE "ZARKO_FIS.EMPRESA"(CODIGO_EMPRESA NUMBER(4) PRIMARY KEY, SIF VARCHAR2(10), CIDADE VARCHAR2(40),
  UF CHAR(2), LOGOTIPO BLOB);
CREATE TABLE "ZARKO_PCP.LINHA_PRODUCAO"(ID_LINHA_PRODUCAO NUMBER(10) PRIMARY KEY, CODIGO_EMPRESA NUMBER(4),
  DESCRICAO VARCHAR2(60), SIF VARCHAR2(10), LOCAL_PRODUCAO VARCHAR2(60), ATIVA NUMBER(1), TIPO_PROCESSO CHAR(1));
CREATE TABLE "ZARKO_MAT.CAMARA"(ID_CAMARA NUMBER(10) PRIMARY KEY, NUMERO_CAMARA NUMBER(4), DESCRICAO VARCHAR2(40));
CREATE TABLE "ZARKO_PEC.DESTINO_ABATE"(ID_DESTINO_ABATE NUMBER(10) PRIMARY KEY, SIGLA VARCHAR2(6),
  MERCADO_INTERNO NUMBER(1));
CREATE TABLE "ZARKO_PEC.LOTE_ABATE"(ID_LOTE_ABATE NUMBER(10) PRIMARY KEY, ID_DESTINO_ABATE NUMBER(10));
CREATE TABLE "ZARKO_PEC.REGISTRO_ABATE"(ID_REGISTRO_ABATE NUMBER(12) PRIMARY KEY, ID_LOTE_ABATE NUMBER(10),
  PROCEDENCIA_PH NUMBER(10), PROCEDENCIA_PH_B NUMBER(10), PROCEDENCIA_CLASSFINAL NUMBER(10));
CREATE TABLE "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA"(ID_HISTORICO_ABERTURA_CAMARA NUMBER(12) PRIMARY KEY,
  ID_CAMARA NUMBER(10), ID_LINHA_PRODUCAO NUMBER(10), DATA_ABATE DATE);
CREATE TABLE "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM"(ID_HISTORICO_ABERTURA_CAMARA NUMBER(12),
  ID_REGISTRO_ABATE NUMBER(12), BANDA NUMBER(1));
CREATE TABLE "ZARKO_PEC.HISTORICO_ANOMALIA"(ID_REGISTRO_ABATE NUMBER(12), MOTIVO_DESCLASSIFICACAO VARCHAR2(10));
CREATE TABLE "ZARKO.USUARIO_EMPRESA"(USUARIO VARCHAR2(30), CODIGO_EMPRESA NUMBER(4));

INSERT INTO "ZARKO_FIS.EMPRESA" VALUES (1, '1234', 'Chapecó', 'SC', NULL), (2, '999', 'Lages', 'SC', NULL),
  (3, '555', 'Xanxerê', 'SC', NULL);
INSERT INTO "ZARKO_PCP.LINHA_PRODUCAO" VALUES
  (10, 1, 'Linha Bovinos', NULL, 'Planta 1', 1, 'M'),
  (11, 1, 'Abate Suínos', '4321', 'Planta 2', 1, 'M'),
  (20, 2, 'Linha Lages', NULL, NULL, 1, 'M'),
  (21, 2, 'Inativa', NULL, NULL, 0, 'M'),
  (30, 3, 'Sem permissão', NULL, NULL, 1, 'M');
INSERT INTO "ZARKO.USUARIO_EMPRESA" VALUES ('ZARKO_APP', 1), ('ZARKO_APP', 2);
INSERT INTO "ZARKO_MAT.CAMARA" VALUES (100, 7, 'Câmara 7'), (101, 3, 'Câmara 3');
INSERT INTO "ZARKO_PEC.DESTINO_ABATE" VALUES (1, 'UE', 0), (2, 'CHN', 0), (3, 'MI', 1);
INSERT INTO "ZARKO_PEC.LOTE_ABATE" VALUES (500, 1), (501, 3);
INSERT INTO "ZARKO_PEC.REGISTRO_ABATE" VALUES (9001, 500, NULL, NULL, NULL), (9002, 500, 2, NULL, NULL),
  (9003, 501, NULL, 1, NULL);
INSERT INTO "ZARKO_PEC.HISTORICO_ANOMALIA" VALUES (9002, 'PH'), (9003, 'MAT-NC');
)"));
    // The date is bound as a QDate, which leaves its stored form to the admin object.
    a.exec(QStringLiteral("INSERT INTO \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\" VALUES (?1, ?2, ?3, ?4)"),
           {700, 100, 10, QDate(2024, 3, 5)});
    // Same day and line as 700 but another chamber, so a search by date and line finds two
    // openings.
    a.exec(QStringLiteral("INSERT INTO \"ZARKO_PEC.HISTORICO_ABERTURA_CAMARA\" VALUES (?1, ?2, ?3, ?4)"),
           {701, 101, 10, QDate(2024, 3, 5)});
    // Five items for three ID_REGISTRO_ABATE values; 9002 has only BANDA 1.
    a.exec(QStringLiteral(R"(INSERT INTO "ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM" VALUES
  (700, 9001, 1), (700, 9001, 2), (700, 9002, 1), (701, 9003, 1), (701, 9003, 2);)"));

    a.addUser(kUser, kPassword);
    a.addUser(QStringLiteral("OUTRO"), QStringLiteral("outra-senha"));
    a.createRole(kRole, kRolePassword);
    // Comes after addUser and createRole, because granting an unknown role throws.
    a.grantRole(kRole, kUser);
    // Semicolons separate the name=value pairs; the comma belongs to the second value.
    a.defineRoutine(QStringLiteral("ZARKO.SET_NLS_PARAMETERS"), RoutineKind::SetSessionVariables,
                    QStringLiteral("NLS_DATE_FORMAT=DD/MM/YYYY;NLS_NUMERIC_CHARACTERS=,."));
    // Shares the variable name EMPRESA with GET_EMPRESA below, which is how the getter sees what
    // this one stored.
    a.defineRoutine(QStringLiteral("ZARKO.PKG_ZARKO.SET_EMPRESA"), RoutineKind::SetSessionVariable,
                    QStringLiteral("EMPRESA"));
    a.defineRoutine(QStringLiteral("ZARKO.PKG_ZARKO.GET_EMPRESA"), RoutineKind::GetSessionVariable,
                    QStringLiteral("EMPRESA"));
    // ?1 is the caller's argument and user_name() the session's login: ZARKO_APP gets 1 for
    // company 2 and 0 for company 3.
    a.defineRoutine(QStringLiteral("ZARKO.PERMISSAO_EMPRESA"), RoutineKind::SqlFunction,
                    QStringLiteral("(SELECT COUNT(*) FROM \"ZARKO.USUARIO_EMPRESA\" WHERE USUARIO = user_name()"
                                   " AND CODIGO_EMPRESA = ?1)"));
    a.commit();
}

std::unique_ptr<db::Connection> PlantDb::connection() const
{
    auto c = std::make_unique<db::Connection>(QStringLiteral("Ora"));
    c->setDatabase(m_path);
    c->setUserName(kUser);
    c->setPassword(kPassword);
    return c;
}

std::unique_ptr<db::Connection> PlantDb::connectionWithRole() const
{
    auto c = connection();
    // Works on the connection it is handed and captures nothing, so it holds no pointer back to
    // this object.
    c->setAfterConnect([](db::Connection &conn) {
        db::Query q(&conn);
        q.setSql(QStringLiteral("SET ROLE ZARKO_USER IDENTIFIED BY ") + kRolePassword);
        q.execute();
    });
    return c;
}

}  // namespace dbtest
