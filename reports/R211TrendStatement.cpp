#include "reports/R211Trend.h"

namespace r211 {

namespace {

// The openings of the range: of the chosen line, or of every line of the
// company (the line given empty).
const QStringList &rangeOfOpenings()
{
    static const QStringList lines{
        QStringLiteral("  FROM ZARKO_PCP.LINHA_PRODUCAO LP"),
        QStringLiteral("  JOIN ZARKO_FIS.EMPRESA E"),
        QStringLiteral("    ON E.CODIGO_EMPRESA = LP.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("    ON H.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN ZARKO_MAT.CAMARA C"),
        QStringLiteral("    ON C.ID_CAMARA = H.ID_CAMARA"),
    };
    return lines;
}

const QStringList &rangeConditions()
{
    static const QStringList lines{
        QStringLiteral(" WHERE LP.CODIGO_EMPRESA    = :CODIGO_EMPRESA"),
        QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = NVL(:ID_LINHA_PRODUCAO, LP.ID_LINHA_PRODUCAO)"),
        QStringLiteral("   AND H.DATA_ABATE BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
    };
    return lines;
}

}  // namespace

// Every opening of the range with its day, line and chamber (and the
// chamber's number). Openings at another time than midnight are left to the
// reader to drop (the report compares the slaughter date itself, so they are
// in no day's report): a condition like DATA_ABATE = TRUNC(DATA_ABATE) is one
// a planner cannot estimate, and it would price every step above it hundreds
// of times off.
QStringList sqlTrendOpenings()
{
    QStringList sql{
        QStringLiteral("SELECT H.ID_HISTORICO_ABERTURA_CAMARA ,"),
        QStringLiteral("       H.DATA_ABATE ,"),
        QStringLiteral("       H.ID_LINHA_PRODUCAO ,"),
        QStringLiteral("       H.ID_CAMARA ,"),
        QStringLiteral("       C.NUMERO_CAMARA"),
    };
    return sql + rangeOfOpenings() + rangeConditions();
}

// The range's halves in one pass, each read once with its record, lot and
// the destinations its codes name, grouped by opening, by the destination
// its report column counts it under (by pH of its band, else the final
// class, else the lot's; none without a lot) and by what it was
// disqualified for: 1 pH without maturation, 2 maturation without pH, 0
// neither or both. The grouping keys are numbers, so the groups are sorted
// on short keys, and the day, line and chamber come with the openings.
// A record's anomalies are asked for first whether it has any at all (most
// have none: one index look-up a half on the file), then the two reasons;
// the server may instead hash each reason's anomalies once.
QStringList sqlTrendHalves()
{
    QStringList sql{
        QStringLiteral("SELECT M.ID_HISTORICO_ABERTURA_CAMARA ,"),
        QStringLiteral("       M.ID_DESTINO_ABATE ,"),
        QStringLiteral("       M.DESCLASSIFICACAO ,"),
        QStringLiteral("       SUM(M.HABILITADO) TOTAL_HABILITADO_ABATE ,"),
        QStringLiteral("       SUM(M.MERCADO_INTERNO) TOTAL_MERCADO_INTERNO ,"),
        QStringLiteral("       COUNT(1) METADES"),
        QStringLiteral("  FROM (SELECT H.ID_HISTORICO_ABERTURA_CAMARA ,"),
        QStringLiteral("               DF.ID_DESTINO_ABATE ,"),
        QStringLiteral("               CASE WHEN NOT EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                                      WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE)"),
        QStringLiteral("                    THEN 0"),
        QStringLiteral("                    WHEN EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                                  WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                                    AND HA.MOTIVO_DESCLASSIFICACAO = 'PH')"),
        QStringLiteral("                    THEN CASE WHEN EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                                            WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                                              AND HA.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                              THEN 0 ELSE 1 END"),
        QStringLiteral("                    WHEN EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                                  WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                                    AND HA.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                    THEN 2"),
        QStringLiteral("                    ELSE 0"),
        QStringLiteral("               END DESCLASSIFICACAO ,"),
        QStringLiteral("               CASE WHEN DA.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END"),
        QStringLiteral("                 + CASE WHEN DB.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END HABILITADO ,"),
        QStringLiteral("               CASE WHEN HI.BANDA = 1 AND DA.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                    WHEN HI.BANDA = 2 AND DB.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                    ELSE 0 END MERCADO_INTERNO"),
    };
    for (const QString &line : rangeOfOpenings())
        sql << QStringLiteral("        ") + line;
    sql << QStringLiteral("          JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM HI")
        << QStringLiteral("            ON HI.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA")
        << QStringLiteral("          JOIN ZARKO_PEC.REGISTRO_ABATE R")
        << QStringLiteral("            ON R.ID_REGISTRO_ABATE = HI.ID_REGISTRO_ABATE")
        << QStringLiteral("          LEFT JOIN ZARKO_PEC.LOTE_ABATE LO")
        << QStringLiteral("            ON LO.ID_LOTE_ABATE = R.ID_LOTE_ABATE")
        << QStringLiteral("          LEFT JOIN ZARKO_PEC.DESTINO_ABATE DA")
        << QStringLiteral("            ON DA.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH , LO.ID_DESTINO_ABATE)")
        << QStringLiteral("           AND LO.ID_LOTE_ABATE IS NOT NULL")
        << QStringLiteral("          LEFT JOIN ZARKO_PEC.DESTINO_ABATE DB")
        << QStringLiteral("            ON DB.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH_B , LO.ID_DESTINO_ABATE)")
        << QStringLiteral("           AND LO.ID_LOTE_ABATE IS NOT NULL")
        << QStringLiteral("          LEFT JOIN ZARKO_PEC.DESTINO_ABATE DF")
        << QStringLiteral("            ON DF.ID_DESTINO_ABATE = CASE WHEN HI.BANDA = 1")
        << QStringLiteral("                                          THEN NVL(R.PROCEDENCIA_PH , NVL(R.PROCEDENCIA_CLASSFINAL , LO.ID_DESTINO_ABATE))")
        << QStringLiteral("                                          WHEN HI.BANDA = 2")
        << QStringLiteral("                                          THEN NVL(R.PROCEDENCIA_PH_B , NVL(R.PROCEDENCIA_CLASSFINAL , LO.ID_DESTINO_ABATE))")
        << QStringLiteral("                                      END")
        << QStringLiteral("           AND LO.ID_LOTE_ABATE IS NOT NULL");
    for (const QString &line : rangeConditions())
        sql << QStringLiteral("        ") + line;
    sql << QStringLiteral("       ) M")
        << QStringLiteral(" GROUP BY M.ID_HISTORICO_ABERTURA_CAMARA , M.ID_DESTINO_ABATE , M.DESCLASSIFICACAO");
    return sql;
}

}  // namespace r211
