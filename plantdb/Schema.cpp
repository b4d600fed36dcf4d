/*
 * Holds the plant's tables as data and turns them into SQLite DDL. buildTables() describes the
 * tables through small column helpers, plantTables() keeps the finished list, and findTable() and
 * Table::column() look names up in it without regard to case. createSchema() walks the same list,
 * so a table or index added there is created with no further code. Names reach the SQL through
 * quoteIdent() and sqlTableName().
 */
#include "plantdb/Schema.h"

#include "platform/db/ServerValues.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

namespace plantdb {
namespace {

// Columns are nullable unless asked otherwise. Precision counts all digits and scale those after
// the point, so a scale of 0 means whole numbers.
Column num(const char *name, int precision, int scale = 0, bool notNull = false)
{
    return Column{QString::fromLatin1(name), ColumnKind::Number, precision, scale, 0, notNull};
}
// NOT NULL is set explicitly because SQLite accepts NULL in a primary key column that is not an
// INTEGER PRIMARY KEY. The helper also serves foreign keys that must have a value; an optional one
// uses num().
Column key(const char *name, int precision = 10) { return num(name, precision, 0, true); }
Column text(const char *name, int length, bool notNull = false)
{
    return Column{QString::fromLatin1(name), ColumnKind::Text, 0, 0, length, notNull};
}
Column date(const char *name, bool notNull = false)
{
    return Column{QString::fromLatin1(name), ColumnKind::Date, 0, 0, 0, notNull};
}
Column blob(const char *name) { return Column{QString::fromLatin1(name), ColumnKind::Blob}; }

QStringList cols(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

ForeignKey fk(std::initializer_list<const char *> columns, const char *schema, const char *table)
{
    // Children name the parent's key columns the same way.
    return ForeignKey{cols(columns), QString::fromLatin1(schema), QString::fromLatin1(table),
                      cols(columns)};
}

// Entries follow the member order of Table: schema, name, columns, primary key, foreign keys,
// indexes. SQLite does not index the child side of a foreign key by itself, so each foreign key
// here has an index that starts with its column; without one, deleting a parent row would scan the
// whole child table. Keep this up when adding a foreign key.
std::vector<Table> buildTables()
{
    std::vector<Table> t;
    t.push_back({"ZARKO_FIS", "EMPRESA",
                 {key("CODIGO_EMPRESA", 4), text("RAZAO_SOCIAL", 60), text("SIF", 20),
                  text("CIDADE", 60), text("UF", 2), blob("LOGOTIPO")},
                 cols({"CODIGO_EMPRESA"}), {}, {}});
    t.push_back({"ZARKO_PCP", "LINHA_PRODUCAO",
                 {key("ID_LINHA_PRODUCAO"), key("CODIGO_EMPRESA", 4), text("DESCRICAO", 30, true),
                  text("SIF", 20), text("LOCAL_PRODUCAO", 100), num("ATIVA", 1, 0, true),
                  text("TIPO_PROCESSO", 1)},
                 cols({"ID_LINHA_PRODUCAO"}),
                 {fk({"CODIGO_EMPRESA"}, "ZARKO_FIS", "EMPRESA")},
                 {{"IX_LINHA_PRODUCAO_EMPRESA", cols({"CODIGO_EMPRESA"})}}});
    t.push_back({"ZARKO_MAT", "CAMARA",
                 {key("ID_CAMARA"), num("NUMERO_CAMARA", 4, 0, true), text("DESCRICAO", 40)},
                 cols({"ID_CAMARA"}), {}, {}});
    t.push_back({"ZARKO_PEC", "DESTINO_ABATE",
                 {key("ID_DESTINO_ABATE"), text("SIGLA", 4, true), text("DESCRICAO", 40),
                  num("MERCADO_INTERNO", 1, 0, true)},
                 cols({"ID_DESTINO_ABATE"}), {}, {}});
    // ID_DESTINO_ABATE is nullable, so a lot may have no destination; SQLite does not check a
    // foreign key whose value is NULL.
    t.push_back({"ZARKO_PEC", "LOTE_ABATE",
                 {key("ID_LOTE_ABATE"), num("NUMERO_LOTE", 6), num("ID_DESTINO_ABATE", 10)},
                 cols({"ID_LOTE_ABATE"}),
                 {fk({"ID_DESTINO_ABATE"}, "ZARKO_PEC", "DESTINO_ABATE")},
                 {{"IX_LOTE_ABATE_DESTINO", cols({"ID_DESTINO_ABATE"})},
                  // Covers the destination look-up of every half by its lot.
                  {"IX_LOTE_ABATE_ID_DESTINO", cols({"ID_LOTE_ABATE", "ID_DESTINO_ABATE"})}}});
    // The PROCEDENCIA_* columns name destinations but carry no foreign key: the
    // plant's classification writes codes the destination table may not hold.
    t.push_back({"ZARKO_PEC", "REGISTRO_ABATE",
                 {key("ID_REGISTRO_ABATE", 12), key("ID_LOTE_ABATE"), num("SEQUENCIAL", 6),
                  num("PROCEDENCIA_PH", 10), num("PROCEDENCIA_PH_B", 10),
                  num("PROCEDENCIA_CLASSFINAL", 10)},
                 cols({"ID_REGISTRO_ABATE"}),
                 {fk({"ID_LOTE_ABATE"}, "ZARKO_PEC", "LOTE_ABATE")},
                 {{"IX_REGISTRO_ABATE_LOTE", cols({"ID_LOTE_ABATE"})},
                  // Covers the record look-up of every half: lot and destinations
                  // in one descent, without visiting the table.
                  {"IX_REGISTRO_ABATE_DESTINOS", cols({"ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "PROCEDENCIA_PH",
                                                       "PROCEDENCIA_PH_B", "PROCEDENCIA_CLASSFINAL"})}}});
    // The first index suits a search for one line over a range of dates: the equality column
    // leads, the range column follows, and the chamber is read from the index itself.
    t.push_back({"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA",
                 {key("ID_HISTORICO_ABERTURA_CAMARA", 12), key("ID_CAMARA"),
                  key("ID_LINHA_PRODUCAO"), date("DATA_ABATE", true)},
                 cols({"ID_HISTORICO_ABERTURA_CAMARA"}),
                 {fk({"ID_CAMARA"}, "ZARKO_MAT", "CAMARA"),
                  fk({"ID_LINHA_PRODUCAO"}, "ZARKO_PCP", "LINHA_PRODUCAO")},
                 {{"IX_HAC_LINHA_DATA_CAMARA", cols({"ID_LINHA_PRODUCAO", "DATA_ABATE", "ID_CAMARA"})},
                  {"IX_HAC_CAMARA", cols({"ID_CAMARA"})}}});
    // BANDA is limited to 1 or 2 by a check that createTableSql() adds. The first index finds the
    // records of one opening, or of one BANDA in it, without visiting the table.
    t.push_back({"ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM",
                 {key("ID_HISTORICO_ABERTURA_CAMARA_ITEM", 12), key("ID_HISTORICO_ABERTURA_CAMARA", 12),
                  key("ID_REGISTRO_ABATE", 12), num("BANDA", 1, 0, true)},
                 cols({"ID_HISTORICO_ABERTURA_CAMARA_ITEM"}),
                 {fk({"ID_HISTORICO_ABERTURA_CAMARA"}, "ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA"),
                  fk({"ID_REGISTRO_ABATE"}, "ZARKO_PEC", "REGISTRO_ABATE")},
                 {{"IX_HACI_ABERTURA_BANDA_REGISTRO",
                   cols({"ID_HISTORICO_ABERTURA_CAMARA", "BANDA", "ID_REGISTRO_ABATE"})},
                  {"IX_HACI_REGISTRO", cols({"ID_REGISTRO_ABATE"})}}});
    // The index holds the reason as well, so finding a record's reasons needs no visit to the
    // table. It is not unique: a record may have several rows.
    t.push_back({"ZARKO_PEC", "HISTORICO_ANOMALIA",
                 {key("ID_HISTORICO_ANOMALIA", 12), key("ID_REGISTRO_ABATE", 12),
                  text("MOTIVO_DESCLASSIFICACAO", 10, true)},
                 cols({"ID_HISTORICO_ANOMALIA"}),
                 {fk({"ID_REGISTRO_ABATE"}, "ZARKO_PEC", "REGISTRO_ABATE")},
                 {{"IX_ANOMALIA_REGISTRO_MOTIVO", cols({"ID_REGISTRO_ABATE", "MOTIVO_DESCLASSIFICACAO"})}}});
    // The key of both columns stops a user from being given the same company twice and finds the
    // companies of a user. The index serves the other direction, from company to users.
    t.push_back({"ZARKO", "PERMISSAO_EMPRESA_USUARIO",
                 {text("USUARIO", 30, true), key("CODIGO_EMPRESA", 4)},
                 cols({"USUARIO", "CODIGO_EMPRESA"}),
                 {fk({"CODIGO_EMPRESA"}, "ZARKO_FIS", "EMPRESA")},
                 {{"IX_PERMISSAO_EMPRESA", cols({"CODIGO_EMPRESA"})}}});
    return t;
}

// Quotes each name by itself, so the commas between them stay SQL and do not become part of a
// name.
QString quotedList(const QStringList &names)
{
    QStringList q;
    for (const QString &n : names)
        q << quoteIdent(n);
    return q.join(QStringLiteral(", "));
}

QString createTableSql(const Table &t)
{
    QStringList parts;
    for (const Column &c : t.columns) {
        QString def = quoteIdent(c.name) + QLatin1Char(' ') + c.declaredType();
        if (c.notNull)
            def += QStringLiteral(" NOT NULL");
        // The match is by column name alone, so a BANDA column added to another table would get
        // the same check. A CHECK lets NULL pass; it is the column's NOT NULL that refuses it.
        if (c.name == QLatin1String("BANDA"))
            def += QStringLiteral(" CHECK (BANDA IN (1, 2))");
        parts << def;
    }
    // SQLite's grammar wants table constraints after all column definitions. Written this way, a
    // key of two columns needs no special case.
    parts << QStringLiteral("PRIMARY KEY (%1)").arg(quotedList(t.primaryKey));
    for (const ForeignKey &f : t.foreignKeys)
        parts << QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3)")
                     .arg(quotedList(f.columns), sqlTableName(f.refSchema, f.refTable),
                          quotedList(f.refColumns));
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(t.sqlName(), parts.join(QStringLiteral(",\n  ")));
}

}  // namespace

// SQLite keeps these type names but does not enforce their lengths or precision: VARCHAR2(30)
// alone stops no longer text. Limits therefore have to be checked before the insert, as the script
// loader does.
QString Column::declaredType() const
{
    switch (kind) {
    case ColumnKind::Number:
        // Without a precision the scale is ignored too.
        if (precision <= 0)
            return QStringLiteral("NUMBER");
        return scale > 0 ? QStringLiteral("NUMBER(%1,%2)").arg(precision).arg(scale)
                         : QStringLiteral("NUMBER(%1)").arg(precision);
    case ColumnKind::Text:
        return QStringLiteral("VARCHAR2(%1)").arg(length);
    case ColumnKind::Date:
        return QStringLiteral("DATE");
    case ColumnKind::Blob:
        return QStringLiteral("BLOB");
    }
    return {};
}

QString Table::sqlName() const { return sqlTableName(schema, name); }

const Column *Table::column(const QString &columnName) const
{
    // The result points into this table's own column list, so it is valid only while that list is
    // unchanged.
    for (const Column &c : columns)
        if (c.name.compare(columnName, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const std::vector<Table> &plantTables()
{
    // Built on the first call and never changed afterwards, so pointers to its tables and columns
    // can be kept while the program runs.
    static const std::vector<Table> tables = buildTables();
    return tables;
}

const Table *findTable(const QString &schema, const QString &name)
{
    for (const Table &t : plantTables())
        if (t.schema.compare(schema, Qt::CaseInsensitive) == 0
            && t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

QString quoteIdent(const QString &name) { return db::quoteIdentifier(name); }

QString sqlTableName(const QString &schema, const QString &table)
{
    // Schema and table become one stored name first, which is then quoted as a single identifier.
    // Quoted separately around a dot, the schema would be read by SQLite as the name of an
    // attached database.
    return quoteIdent(db::sqlite::storedTableName(schema, table));
}

void createSchema(db::sqlite::SqliteAdmin &admin)
{
    // SQLite can roll back DDL, so a failure halfway leaves no tables behind. The statements have
    // no IF NOT EXISTS: if one of the tables is already there, the creation fails as a whole.
    admin.begin();
    try {
        for (const Table &t : plantTables()) {
            admin.exec(createTableSql(t));
            // SQLite keeps index names in one namespace for the whole database, so an index name
            // must be unique across all tables, not just within its own.
            for (const Index &ix : t.indexes)
                admin.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                               .arg(quoteIdent(ix.name), t.sqlName(), quotedList(ix.columns)));
        }
        admin.commit();
    } catch (...) {
        admin.rollback();
        throw;
    }
}

// ANALYZE measures the rows present when it runs, so it belongs after the load and not after
// createSchema().
void analyze(db::sqlite::SqliteAdmin &admin) { admin.exec(QStringLiteral("ANALYZE")); }

}  // namespace plantdb
