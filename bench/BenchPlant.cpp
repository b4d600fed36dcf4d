/*
 * Supplies the SQLite plant files that the benchmarks read, together with the logins that open
 * them. A generated plant is kept per set of options, and one date of it can be copied into a
 * smaller file. The passwords set while a file is created are not kept, so a file needs freshLogin
 * before anyone can log in to it. Choosing the line to report on only reads the file and needs no
 * login. The functions share no state except the file paths handed to them and the one user name.
 */
#include "bench/BenchPlant.h"

#include "plantdb/Schema.h"
#include "plantdb/Secrets.h"
#include "plantdb/ServerObjects.h"
#include "plantsession/PlantSession.h"
#include "platform/db/ServerValues.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sqlite3.h>
#include <stdexcept>

namespace bench {
namespace {

using db::sqlite::SqliteAdmin;

const QString kUser = QStringLiteral("OPERADOR");

// The result is put into statements both bare and behind the prefix "y.", so it has to be one
// complete table name in SQL form that stays valid after a qualifier.
QString table(const char *schema, const char *name)
{
    return plantdb::sqlTableName(QString::fromLatin1(schema), QString::fromLatin1(name));
}

SqliteAdmin createWithLogin(const QString &path, plantdb::DemoSize size)
{
    SqliteAdmin admin = SqliteAdmin::create(path);
    plantdb::createSchema(admin);
    // Placeholder secrets: every run sets new ones with freshLogin.
    plantdb::installServerObjects(admin, plantdb::generatePassword());
    plantdb::addPlantUser(admin, kUser, plantdb::generatePassword());
    // The size alone decides which companies the user may select, so it must match the plant whose
    // rows the file will hold.
    for (qint64 company : plantdb::demoCompanies(size))
        plantdb::grantCompany(admin, kUser, company);
    return admin;
}

// Two option sets that agree on these seven values share one cached file. A small plant with seed
// 3 and 30 days gets a name that begins plant-small-s3-d30-e, followed by the end date in ISO form
// and the three counts.
QString cacheName(const plantdb::DemoOptions &o)
{
    return QStringLiteral("plant-%1-s%2-d%3-e%4-c%5-o%6-h%7.db")
        .arg(o.size == plantdb::DemoSize::Large ? QStringLiteral("large") : QStringLiteral("small"))
        .arg(o.seed).arg(o.days).arg(o.end.toString(Qt::ISODate))
        .arg(o.chambers).arg(o.openingsPerLine).arg(o.halvesPerOpening);
}

// A read-only connection for the plain queries of this file. The handle stays owned by the object,
// so statements made on it have to be finished before the object leaves its scope.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path.toStdString());
    }
    ~ReadOnlyFile() { sqlite3_close_v2(m_db); }
    sqlite3 *handle() const { return m_db; }

private:
    sqlite3 *m_db = nullptr;
};

// The plant's indexes as plantdb creates them today, and as the file holds them.
QStringList expectedIndexes()
{
    QStringList names;
    for (const plantdb::Table &t : plantdb::plantTables())
        for (const plantdb::Index &ix : t.indexes)
            names << ix.name;
    // Sorted like the result of indexesIn, because the caller compares the two lists element by
    // element.
    names.sort();
    return names;
}

QStringList indexesIn(const QString &path)
{
    ReadOnlyFile file(path);
    sqlite3_stmt *stmt = nullptr;
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have no sql text.
    // They are left out here because expectedIndexes lists only the declared ones.
    sqlite3_prepare_v2(file.handle(),
                       "SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL", -1,
                       &stmt, nullptr);
    QStringList names;
    while (sqlite3_step(stmt) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    names.sort();
    return names;
}

}  // namespace

QString cachedDemoDatabase(const QString &folder, const plantdb::DemoOptions &options)
{
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create " + folder.toStdString());
    const QString path = QDir(folder).filePath(cacheName(options));
    // A file from before a schema change is built again.
    if (QFileInfo::exists(path)) {
        // Index names alone decide whether the file is reused; columns and rows are not compared.
        if (indexesIn(path) == expectedIndexes())
            return path;
        std::fprintf(stderr, "%s has other indexes than the plant schema: generating it again\n", qPrintable(path));
        // QFile::rename does not overwrite an existing file, so the outdated one has to go before
        // its successor can take the name.
        QFile::remove(path);
    }
    const QString building = path + QStringLiteral(".building");
    // An interrupted run can leave a partly generated file under this name, and generation has to
    // start from nothing.
    QFile::remove(building);
    std::fprintf(stderr, "generating %s (%d days) ...\n", qPrintable(path), options.days);
    {
        // The enclosing block ends the life of admin before the file is renamed.
        SqliteAdmin admin = createWithLogin(building, options.size);
        plantdb::generateDemo(admin, options);
    }
    if (!QFile::rename(building, path))
        throw std::runtime_error("cannot rename " + building.toStdString());
    return path;
}

// The openings of the date decide everything else: items are found by opening, records by item,
// then lots and anomalies by record. If opening 8 has two items for record 50, day_item gets two
// rows but day_record one, because IN yields a row once however often its key is listed.
void extractDay(const QString &source, const QString &target, const QDate &date)
{
    SqliteAdmin admin = createWithLogin(target, plantdb::DemoSize::Large);
    // The path is bound as a value, so quotes in it need no escaping.
    admin.exec(QStringLiteral("ATTACH DATABASE ?1 AS y"), {source});
    const QString opening = table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA");
    const QString item = table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM");
    const QString record = table("ZARKO_PEC", "REGISTRO_ABATE");
    const QString lot = table("ZARKO_PEC", "LOTE_ABATE");
    const QString anomaly = table("ZARKO_PEC", "HISTORICO_ANOMALIA");
    admin.begin();
    try {
        // One arg call fills both places of %1, the target table and its twin in y. SELECT * pairs
        // columns by position, so both files need the same column order.
        for (const QString &master : {table("ZARKO_FIS", "EMPRESA"), table("ZARKO_PCP", "LINHA_PRODUCAO"),
                                      table("ZARKO_MAT", "CAMARA"), table("ZARKO_PEC", "DESTINO_ABATE")})
            admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM y.%1").arg(master));
        admin.exec(QStringLiteral("CREATE TEMP TABLE day_opening AS SELECT * FROM y.%1 WHERE DATA_ABATE = ?1")
                       .arg(opening), {date});
        admin.exec(QStringLiteral("CREATE TEMP TABLE day_item AS SELECT * FROM y.%1 WHERE ID_HISTORICO_ABERTURA_CAMARA"
                                  " IN (SELECT ID_HISTORICO_ABERTURA_CAMARA FROM temp.day_opening)").arg(item));
        admin.exec(QStringLiteral("CREATE TEMP TABLE day_record AS SELECT * FROM y.%1 WHERE ID_REGISTRO_ABATE"
                                  " IN (SELECT ID_REGISTRO_ABATE FROM temp.day_item)").arg(record));
        // Rows go in from the referenced side to the referencing side: lots before the records
        // that name them, then records and openings before the items that name both.
        admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM y.%1 WHERE ID_LOTE_ABATE"
                                  " IN (SELECT ID_LOTE_ABATE FROM temp.day_record)").arg(lot));
        admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.day_record").arg(record));
        admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.day_opening").arg(opening));
        admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM temp.day_item").arg(item));
        admin.exec(QStringLiteral("INSERT INTO %1 SELECT * FROM y.%1 WHERE ID_REGISTRO_ABATE"
                                  " IN (SELECT ID_REGISTRO_ABATE FROM temp.day_record)").arg(anomaly));
        admin.commit();
    } catch (...) {
        // The temporary tables were created inside the transaction, so the rollback removes them
        // as well.
        admin.rollback();
        throw;
    }
    // This has to follow the commit, since SQLite cannot detach a database that an open
    // transaction has read.
    admin.exec(QStringLiteral("DROP TABLE temp.day_opening; DROP TABLE temp.day_item; DROP TABLE temp.day_record;"
                              " DETACH DATABASE y"));
    plantdb::analyze(admin);
}

PlantLogin freshLogin(const QString &path)
{
    // The braces fill PlantLogin in declaration order. Both passwords are plain strings, so
    // swapping them would still compile.
    PlantLogin login{path, kUser, plantdb::generatePassword(), plantdb::generatePassword()};
    SqliteAdmin admin(path);
    admin.setPassword(login.user, login.password);
    admin.setRolePassword(plantsession::roleName(), login.rolePassword);
    return login;
}

ReportDay busiestLine(const QString &path, const QDate &date)
{
    ReadOnlyFile file(path);
    const QString sql = QStringLiteral(
        "SELECT H.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA, COUNT(*) FROM %1 H JOIN %2 L"
        " ON L.ID_LINHA_PRODUCAO = H.ID_LINHA_PRODUCAO"
        " WHERE H.DATA_ABATE = ?1 AND L.ATIVA = 1 AND L.TIPO_PROCESSO = 'M'"
        " GROUP BY H.ID_LINHA_PRODUCAO, L.CODIGO_EMPRESA ORDER BY 3 DESC, 1 LIMIT 1")
        .arg(table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA"), table("ZARKO_PCP", "LINHA_PRODUCAO"));
    sqlite3_stmt *stmt = nullptr;
    // The exception copies the message before the connection that owns it is closed.
    if (sqlite3_prepare_v2(file.handle(), sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(file.handle()));
    // The comparison with DATA_ABATE is on text, so the date must be written in the same canonical
    // form as the stored values.
    const QByteArray day = db::canonicalDateText(date.startOfDay()).toUtf8();
    sqlite3_bind_text(stmt, 1, day.constData(), int(day.size()), SQLITE_TRANSIENT);
    ReportDay result;
    result.date = date;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        result.line = sqlite3_column_int64(stmt, 0);
        result.company = sqlite3_column_int64(stmt, 1);
        result.openings = sqlite3_column_int(stmt, 2);
    }
    sqlite3_finalize(stmt);
    // COUNT(*) of a group is at least 1, so zero means that no row came back.
    if (result.openings == 0)
        throw std::runtime_error("no openings on " + date.toString(Qt::ISODate).toStdString());
    return result;
}

}  // namespace bench
