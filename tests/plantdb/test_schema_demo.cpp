// The plant schema and the demo generator: declared types and indexes as the
// report needs them, and demo data that depend only on the seed.
#include "plantdb/DemoData.h"
#include "plantdb/PlantSummary.h"
#include "plantdb/Schema.h"
#include "plantdb/ServerObjects.h"
#include "plantdb/Secrets.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QCryptographicHash>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using db::sqlite::SqliteAdmin;

// Builds a small plant database in a temporary directory and checks it from three sides: the
// column types SQLite has on record, the indexes its planner picks, and the generated rows. The
// tests work through a DemoPlant, which is ready once its constructor returns: schema first, then
// server objects, then demo rows. They read back with plain SQL or through the plant summary. No
// state passes between tests, since each plant has a directory of its own.
struct DemoPlant {
    explicit DemoPlant(const plantdb::DemoOptions &o)
        : admin(SqliteAdmin::create(dir.filePath(QStringLiteral("plant.db"))))
    {
        // The order matters: the tables must exist before generateDemo fills them.
        plantdb::createSchema(admin);
        plantdb::installServerObjects(admin, plantdb::generatePassword());
        counts = plantdb::generateDemo(admin, o);
    }
    std::vector<std::vector<QVariant>> rows(const QString &sql) { return plantdb::selectRows(admin.handle(), sql); }
    QString table(const char *schema, const char *name)
    {
        return plantdb::sqlTableName(QString::fromLatin1(schema), QString::fromLatin1(name));
    }
    // A digest of every slaughter row, in key order.
    QByteArray digest()
    {
        // One line per chamber item, with its opening, record and lot joined in. The subquery
        // folds a record's anomalies into one cell, NULL when it has none, so several anomalies do
        // not multiply the item's rows. ORDER BY 1 sorts by item key, which keeps the hash
        // independent of the order in which SQLite visits the tables.
        QCryptographicHash h(QCryptographicHash::Sha256);
        const QString sql = QStringLiteral(
            "SELECT I.ID_HISTORICO_ABERTURA_CAMARA_ITEM, I.BANDA, H.ID_CAMARA, H.ID_LINHA_PRODUCAO, H.DATA_ABATE,"
            " R.ID_LOTE_ABATE, R.PROCEDENCIA_PH, R.PROCEDENCIA_PH_B, R.PROCEDENCIA_CLASSFINAL, L.ID_DESTINO_ABATE,"
            " (SELECT group_concat(MOTIVO_DESCLASSIFICACAO) FROM %4 A WHERE A.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE)"
            " FROM %1 I JOIN %2 H USING (ID_HISTORICO_ABERTURA_CAMARA) JOIN %3 R USING (ID_REGISTRO_ABATE)"
            " JOIN %5 L USING (ID_LOTE_ABATE) ORDER BY 1")
            .arg(table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM"), table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA"),
                 table("ZARKO_PEC", "REGISTRO_ABATE"), table("ZARKO_PEC", "HISTORICO_ANOMALIA"),
                 table("ZARKO_PEC", "LOTE_ABATE"));
        // Values end in a bar and NULL becomes a bare tilde, so the cells 1, NULL, 2 are hashed as
        // "1|~2|". An empty string gives just "|" and so differs from NULL.
        for (const auto &r : rows(sql))
            for (const QVariant &v : r)
                h.addData((v.isNull() ? QStringLiteral("~") : v.toString() + QLatin1Char('|')).toUtf8());
        return h.result();
    }

    // Must stay declared before admin: members are built in this order and admin's file path comes
    // from dir. Destruction runs the other way, so admin goes before the directory is removed.
    QTemporaryDir dir;
    SqliteAdmin admin;
    plantdb::RowCounts counts;
};

plantdb::DemoOptions smallDemo(quint64 seed)
{
    plantdb::DemoOptions o;
    o.seed = seed;
    o.days = 3;
    // A fixed end date keeps the rows independent of the day the test runs. Three days ending on
    // 10 March cover 8, 9 and 10 March, the range HoldsWhatTheReportNeeds expects.
    o.end = QDate(2026, 3, 10);
    return o;
}

TEST(PlantSchema, DeclaredTypesFollowThePlantServer)
{
    DemoPlant p(smallDemo(1));
    struct Expect { const char *schema, *table, *column, *type; };
    const Expect expected[] = {
        {"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA", "DATA_ABATE", "DATE"},
        {"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM", "BANDA", "NUMBER(1)"},
        {"ZARKO_PEC", "DESTINO_ABATE", "SIGLA", "VARCHAR2(4)"},
        {"ZARKO_FIS", "EMPRESA", "LOGOTIPO", "BLOB"},
        {"ZARKO_MAT", "CAMARA", "DESCRICAO", "VARCHAR2(40)"},
        {"ZARKO_PCP", "LINHA_PRODUCAO", "DESCRICAO", "VARCHAR2(30)"},
    };
    for (const Expect &e : expected) {
        SCOPED_TRACE(e.column);
        // SQLite keeps a column's declared type as written, so NUMBER(1) can be compared as text.
        const auto info = p.rows(QStringLiteral("SELECT type FROM pragma_table_info('%1') WHERE name = '%2'")
                                     .arg(db::sqlite::storedTableName(e.schema, e.table), QLatin1String(e.column)));
        // An unknown table or column gives no rows here, not an error, so the size is checked
        // before info[0] is read.
        ASSERT_EQ(info.size(), 1u);
        EXPECT_EQ(info[0][0].toString(), QLatin1String(e.type));
    }
}

TEST(PlantSchema, ReportJoinsSearchByIndex)
{
    DemoPlant p(smallDemo(1));
    // The report's filters and joins, written plainly for SQLite's planner.
    struct Probe { const char *what; QString sql; const char *index; };
    // Each probe names the index its plan must mention. The last gives only the prefix SQLite uses
    // for the indexes it makes itself for PRIMARY KEY and UNIQUE constraints.
    const Probe probes[] = {
        {"openings of a line and date",
         QStringLiteral("SELECT * FROM %1 H WHERE H.ID_LINHA_PRODUCAO = 1 AND H.DATA_ABATE = '2026-03-10 00:00:00' AND H.ID_CAMARA = 101")
             .arg(p.table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA")), "IX_HAC_LINHA_DATA_CAMARA"},
        {"items of an opening and half",
         QStringLiteral("SELECT COUNT(1) FROM %1 HI WHERE HI.ID_HISTORICO_ABERTURA_CAMARA = 1 AND HI.BANDA = 1")
             .arg(p.table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM")), "IX_HACI_ABERTURA_BANDA_REGISTRO"},
        {"anomalies of a record",
         QStringLiteral("SELECT 1 FROM %1 HA WHERE HA.ID_REGISTRO_ABATE = 1 AND HA.MOTIVO_DESCLASSIFICACAO = 'PH'")
             .arg(p.table("ZARKO_PEC", "HISTORICO_ANOMALIA")), "IX_ANOMALIA_REGISTRO_MOTIVO"},
        {"records of a lot",
         QStringLiteral("SELECT * FROM %1 R WHERE R.ID_LOTE_ABATE = 1").arg(p.table("ZARKO_PEC", "REGISTRO_ABATE")),
         "IX_REGISTRO_ABATE_LOTE"},
        {"a destination by key",
         QStringLiteral("SELECT * FROM %1 D WHERE D.ID_DESTINO_ABATE = 1").arg(p.table("ZARKO_PEC", "DESTINO_ABATE")),
         "sqlite_autoindex"},
    };
    for (const Probe &probe : probes) {
        SCOPED_TRACE(probe.what);
        QString plan;
        // The last column of EXPLAIN QUERY PLAN holds the readable step, such as "SEARCH ... USING
        // INDEX ...".
        for (const auto &r : p.rows(QStringLiteral("EXPLAIN QUERY PLAN ") + probe.sql))
            plan += r.back().toString() + QLatin1Char('\n');
        EXPECT_TRUE(plan.contains(QLatin1String(probe.index))) << plan.toStdString();
        // The index name alone is not enough: a plan can also walk a whole index, which SQLite
        // reports as SCAN.
        EXPECT_FALSE(plan.contains(QLatin1String("SCAN"))) << plan.toStdString();
    }
}

TEST(DemoData, SameSeedSameRows)
{
    DemoPlant a(smallDemo(7)), b(smallDemo(7)), c(smallDemo(8));
    EXPECT_EQ(a.counts, b.counts);
    EXPECT_EQ(a.digest(), b.digest());
    // Only the digest has to differ for another seed; the row counts may well agree.
    EXPECT_NE(a.digest(), c.digest());
}

TEST(DemoData, HoldsWhatTheReportNeeds)
{
    DemoPlant p(smallDemo(211));
    const plantdb::PlantSummary s = plantdb::summarize(p.admin);
    EXPECT_EQ(s.firstSlaughterDate, QDate(2026, 3, 8));
    EXPECT_EQ(s.lastSlaughterDate, QDate(2026, 3, 10));
    EXPECT_EQ(s.slaughterDays, 3);
    for (const auto &[table, n] : s.rowsPerTable) {
        // This table may stay empty; the others in the summary must have rows.
        if (table != QLatin1String("ZARKO.PERMISSAO_EMPRESA_USUARIO")) {
            EXPECT_GT(n, 0) << table.toStdString();
        }
    }

    bool nullSif = false, nullPlace = false, inactive = false, otherProcess = false;
    // The flags add up over the lines, so the four special cases may sit on different lines or
    // share one.
    for (const plantdb::LineSummary &l : s.lines) {
        nullSif |= l.sif.isNull();
        nullPlace |= l.localProducao.isNull();
        inactive |= l.ativa == 0;
        otherProcess |= l.tipoProcesso != QLatin1String("M");
    }
    EXPECT_TRUE(nullSif && nullPlace && inactive && otherProcess);

    // Indexing [0][0] needs at least one row. The queries passed here are aggregates without GROUP
    // BY, which return exactly one row even for an empty table.
    const auto one = [&](const QString &sql) { return p.rows(sql)[0][0]; };
    // The filter lets through two reasons only, so a distinct count of 2 means that both occur.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(DISTINCT MOTIVO_DESCLASSIFICACAO) FROM %1 WHERE MOTIVO_DESCLASSIFICACAO IN ('PH', 'MAT-NC')")
                      .arg(p.table("ZARKO_PEC", "HISTORICO_ANOMALIA"))).toInt(), 2);
    EXPECT_GE(one(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE MERCADO_INTERNO = 1").arg(p.table("ZARKO_PEC", "DESTINO_ABATE"))).toInt(), 1);
    // SQLite does not enforce the length in VARCHAR2(4), so the data are measured. MAX over an
    // empty table would be NULL, read as 0, and pass; the check above rules that out by requiring
    // a row.
    EXPECT_LE(one(QStringLiteral("SELECT MAX(length(SIGLA)) FROM %1").arg(p.table("ZARKO_PEC", "DESTINO_ABATE"))).toInt(), 4);
    EXPECT_GT(one(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PROCEDENCIA_PH IS NULL").arg(p.table("ZARKO_PEC", "REGISTRO_ABATE"))).toInt(), 0);
    EXPECT_GT(one(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PROCEDENCIA_CLASSFINAL IS NOT NULL").arg(p.table("ZARKO_PEC", "REGISTRO_ABATE"))).toInt(), 0);
    for (int banda : {1, 2})
        EXPECT_GT(one(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BANDA = %2").arg(p.table("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM")).arg(banda)).toInt(), 0);

    const auto logos = p.rows(QStringLiteral("SELECT LOGOTIPO FROM %1 WHERE LOGOTIPO IS NOT NULL").arg(p.table("ZARKO_FIS", "EMPRESA")));
    // Without this the loop below would pass with no logo at all.
    ASSERT_FALSE(logos.empty());
    for (const auto &r : logos)
        EXPECT_TRUE(QImage().loadFromData(r[0].toByteArray(), "BMP"));
}

}  // namespace
