/*
 * Produces the R211 figures from one aggregate statement and prints them on the report's own page
 * layout. The statement returns a row for each opening and counted destination; assemble folds
 * these into one row per opening in memory, spreads the destinations over numbered columns and
 * loads the result into m_rows, which the page prints. Field definitions, column order and logo
 * come from a report that has already run, so that both outputs can be compared. Rows and page
 * keep the last assembled day until the next call.
 */
#include "bench/R211Floor.h"

#include "reports/R211ColumnLayout.h"
#include "reports/R211ReportLayout.h"

#include <algorithm>
#include <map>

namespace bench {

// The left joins keep an opening that has no items. DC is the destination a half is counted under:
// half 1 takes PROCEDENCIA_PH and the other PROCEDENCIA_PH_B, each falling back to
// PROCEDENCIA_CLASSFINAL and then to the lot's destination. D1 and D2 skip the middle step and are
// joined for both sides on every half. One record with two halves and both destinations found thus
// adds 4 to HABILITADO but 2 to QTDE_DESTINO. Without a lot none of the three matches.
QStringList floorStatement()
{
    // Anomalies are tested with EXISTS because a join would repeat a half for each anomaly and
    // inflate the counts. A record with both PH and MAT-NC counts in neither column. MAX around
    // the line's texts only satisfies GROUP BY, as the statement reads a single line. The order by
    // chamber number and opening id keeps the rows of one opening together, which assemble relies
    // on.
    return {
        QStringLiteral("SELECT H.ID_HISTORICO_ABERTURA_CAMARA ID_ABERTURA, C.NUMERO_CAMARA, C.ID_CAMARA, C.DESCRICAO,"),
        QStringLiteral("       DC.ID_DESTINO_ABATE ID_DESTINO, DC.SIGLA,"),
        QStringLiteral("       COUNT(DC.ID_DESTINO_ABATE) QTDE_DESTINO,"),
        QStringLiteral("       COUNT(D1.ID_DESTINO_ABATE) + COUNT(D2.ID_DESTINO_ABATE) HABILITADO,"),
        QStringLiteral("       SUM(CASE WHEN EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA A"),
        QStringLiteral("                              WHERE A.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE AND A.MOTIVO_DESCLASSIFICACAO = 'PH')"),
        QStringLiteral("                 AND NOT EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA A"),
        QStringLiteral("                              WHERE A.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE AND A.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                THEN 1 ELSE 0 END) PH_FORA_FAIXA,"),
        QStringLiteral("       SUM(CASE WHEN EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA A"),
        QStringLiteral("                              WHERE A.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE AND A.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                 AND NOT EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA A"),
        QStringLiteral("                              WHERE A.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE AND A.MOTIVO_DESCLASSIFICACAO = 'PH')"),
        QStringLiteral("                THEN 1 ELSE 0 END) TEMPO_MATURACAO,"),
        QStringLiteral("       SUM(CASE WHEN (I.BANDA = 1 AND D1.MERCADO_INTERNO = 1) OR (I.BANDA = 2 AND D2.MERCADO_INTERNO = 1)"),
        QStringLiteral("                THEN 1 ELSE 0 END) MERCADO_INTERNO,"),
        QStringLiteral("       MAX('Serviço de Inspeção Federal - '||CASE WHEN (NOT (LP.SIF IS NULL)) AND (NOT (LP.LOCAL_PRODUCAO IS NULL))"),
        QStringLiteral("                THEN LP.SIF||' - '||LP.LOCAL_PRODUCAO"),
        QStringLiteral("                ELSE (E.SIF||' - '|| NVL(LP.LOCAL_PRODUCAO,(E.CIDADE||'-'||E.UF))) END) SIF,"),
        QStringLiteral("       trim(user) USUARIO,"),
        QStringLiteral("       MAX(LP.ID_LINHA_PRODUCAO || ' - ' || LP.DESCRICAO) P_LINHA_PRODUCAO,"),
        QStringLiteral("       :DATA_ABATE P_DATA_ABATE"),
        QStringLiteral("  FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("  JOIN ZARKO_MAT.CAMARA C ON C.ID_CAMARA = H.ID_CAMARA"),
        QStringLiteral("  JOIN ZARKO_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = H.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN ZARKO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = LP.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM I ON I.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.REGISTRO_ABATE R ON R.ID_REGISTRO_ABATE = I.ID_REGISTRO_ABATE"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.LOTE_ABATE LO ON LO.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE D1 ON LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral("        AND D1.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH, LO.ID_DESTINO_ABATE)"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE D2 ON LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral("        AND D2.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH_B, LO.ID_DESTINO_ABATE)"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE DC ON LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral("        AND DC.ID_DESTINO_ABATE = CASE WHEN I.BANDA = 1"),
        QStringLiteral("                 THEN NVL(R.PROCEDENCIA_PH, NVL(R.PROCEDENCIA_CLASSFINAL, LO.ID_DESTINO_ABATE))"),
        QStringLiteral("                 ELSE NVL(R.PROCEDENCIA_PH_B, NVL(R.PROCEDENCIA_CLASSFINAL, LO.ID_DESTINO_ABATE)) END"),
        QStringLiteral(" WHERE H.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND H.DATA_ABATE = :DATA_ABATE"),
        QStringLiteral(" GROUP BY H.ID_HISTORICO_ABERTURA_CAMARA, C.NUMERO_CAMARA, C.ID_CAMARA, C.DESCRICAO, DC.ID_DESTINO_ABATE, DC.SIGLA"),
        QStringLiteral(" ORDER BY C.NUMERO_CAMARA, H.ID_HISTORICO_ABERTURA_CAMARA"),
    };
}

R211Floor::R211Floor(db::Connection *connection, const dataset::ClientDataSet &fieldsLike,
                     std::vector<qint64> columnOrder, const QImage &logo)
    : m_query(connection), m_columnOrder(std::move(columnOrder))
{
    m_query.setSql(floorStatement());
    for (int i = 0; i < fieldsLike.fieldCount(); ++i) {
        // Only the definitions are copied, not the rows, and their order becomes the cell order of
        // every assembled row.
        const dataset::DataField &f = fieldsLike.field(i);
        m_fields.push_back(dataset::ClientDataSet::makeField(f.name(), f.dataType(), f.size()));
    }
    r211::buildReportLayout(m_page);
    // The page is given the address of m_rows, so a floor has to stay where it was built.
    m_page.pipeline().setDataSet(&m_rows);
    if (auto *image = m_page.find<report::Image>(QStringLiteral("ppImage1"))) {
        if (logo.isNull())
            image->clearPicture();
        else
            image->setPicture(logo);
    }
}

int R211Floor::assemble(double line, const QDate &date)
{
    struct Opening {
        std::vector<QVariant> row;  // in the report's field order
        double chamber = 0;
    };
    std::vector<Opening> openings;
    // Keyed by chamber, not by opening. If chamber 5 is opened twice, with 10 and 12 halves for
    // one destination, both rows show 22 in that column, while the sums in summedInto stay
    // separate per opening.
    std::map<std::pair<double, qint64>, double> perChamberDestination;  // (chamber, destination) -> halves
    std::map<qint64, QString> siglas;

    // Finds a field's position by name without regard to case. A missing field throws, so a
    // changed report data set is noticed at once.
    const auto index = [this](const char *name) {
        for (size_t i = 0; i < m_fields.size(); ++i)
            if (m_fields[i].name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return int(i);
        throw std::runtime_error(std::string("no field ") + name);
    };
    static const char *const copied[] = {"NUMERO_CAMARA", "ID_CAMARA", "SIF", "USUARIO", "P_LINHA_PRODUCAO",
                                         "P_DATA_ABATE", "DESCRICAO"};
    // Paired by position with summedInto: the value of summed[s] is added to the field
    // summedInto[s]. A new entry belongs in both lists and in the loop bound below.
    static const char *const summed[] = {"HABILITADO", "PH_FORA_FAIXA", "TEMPO_MATURACAO", "MERCADO_INTERNO"};
    static const char *const summedInto[] = {"TOTAL_HABILITADO_ABATE", "TOTAL_PH_FORA_FAIXA",
                                             "TOTAL_TEMPO_MATURACAO", "TOTAL_MERCADO_INTERNO"};

    // Closed first so that the same query can take new parameters on a repeated call.
    m_query.close();
    m_query.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(line);
    m_query.param(QStringLiteral("DATA_ABATE")).setAsDate(date);
    m_query.open();
    double lastOpening = -1;
    for (; !m_query.eof(); m_query.next()) {
        const double opening = m_query.fieldByName(QStringLiteral("ID_ABERTURA")).asFloat();
        // A new id starts a new row. The test for an empty list covers the first row, whatever its
        // id.
        if (openings.empty() || opening != lastOpening) {
            Opening o;
            // Every cell starts as numeric zero, so the additions below have a start value and
            // unused totals print as 0.
            o.row.assign(m_fields.size(), QVariant(0.0));
            for (const char *name : copied)
                o.row[size_t(index(name))] = m_query.fieldByName(QLatin1String(name)).value();
            o.row[size_t(index("ID_LINHA_PRODUCAO"))] = line;
            // Headings of unused columns hold four blanks instead of the zero set above.
            for (int k = 1; k <= r211::maxDestinationColumns; ++k)
                o.row[size_t(index(QStringLiteral("CABECALHO%1").arg(k).toLatin1().constData()))] = QStringLiteral("    ");
            o.chamber = m_query.fieldByName(QStringLiteral("ID_CAMARA")).asFloat();
            openings.push_back(std::move(o));
            lastOpening = opening;
        }
        Opening &o = openings.back();
        for (int s = 0; s < 4; ++s) {
            QVariant &cell = o.row[size_t(index(summedInto[s]))];
            // The statement splits an opening by destination, so its counts are added up again
            // here: 30 and 12 for two destinations make 42.
            cell = cell.toDouble() + m_query.fieldByName(QLatin1String(summed[s])).asFloat();
        }
        const db::Field &destination = m_query.fieldByName(QStringLiteral("ID_DESTINO"));
        // Halves without a destination still count in the sums above but get no column.
        if (!destination.isNull()) {
            perChamberDestination[{o.chamber, destination.asInteger()}] +=
                m_query.fieldByName(QStringLiteral("QTDE_DESTINO")).asFloat();
            siglas[destination.asInteger()] = m_query.fieldByName(QStringLiteral("SIGLA")).asString();
        }
    }
    m_query.close();

    // The columns in the report's order, among the destinations of this day.
    std::vector<qint64> columns;
    // The map is sorted by id, so the order has to come from m_columnOrder. With the order 7, 3, 9
    // and only 3 and 9 present today, destination 3 takes column 1 and 9 takes column 2.
    for (qint64 id : m_columnOrder)
        if (siglas.count(id))
            columns.push_back(id);
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(openings.size());
    for (Opening &o : openings) {
        // Field names count from 1, so k = 0 fills CABECALHO1 and TOTAL1. Destinations beyond the
        // layout's maximum get no cells.
        for (size_t k = 0; k < columns.size() && k < size_t(r211::maxDestinationColumns); ++k) {
            const QByteArray heading = QStringLiteral("CABECALHO%1").arg(k + 1).toLatin1();
            const QByteArray total = QStringLiteral("TOTAL%1").arg(k + 1).toLatin1();
            // Cut to four characters, the width of the blank headings: "ABCDEF" prints as "ABCD".
            o.row[size_t(index(heading.constData()))] = siglas[columns[k]].left(4);
            // A destination of the day that this chamber did not have gives 0.
            auto it = perChamberDestination.find({o.chamber, columns[k]});
            o.row[size_t(index(total.constData()))] = it == perChamberDestination.end() ? 0.0 : it->second;
        }
        rows.push_back(std::move(o.row));
    }
    m_rows.close();
    m_rows.openWith(m_fields, std::move(rows));
    // The layout depends on how many destinations the day has, so it is computed again for each
    // assembled day.
    r211::applyColumnLayout(m_page, r211::computeColumnLayout(int(siglas.size())));
    return int(siglas.size());
}

// The statement runs again on every call, so a timing of this method covers both query and
// rendering.
void R211Floor::writePdf(double line, const QDate &date, const QString &path)
{
    assemble(line, date);
    m_page.printToFile(path, report::DeviceType::Pdf);
}

}  // namespace bench
