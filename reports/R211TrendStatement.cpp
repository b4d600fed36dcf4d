#include "reports/R211Trend.h"

namespace r211 {

// The report's totals per slaughter day and line, and the halves of each
// destination per day, line and band, for a range of days, in one pass over
// the range's openings and their halves. Each half is read once with its
// record, lot and the destinations its report rows count, and its record's
// anomalies looked up by index in the sums themselves (a per-half look-up
// keeps the server's plan the same whether or not it has statistics), so
// the report's counting subqueries become conditional sums. Rows are per chamber too: a
// destination's halves count once for every opening of their chamber that day
// (ABERTURAS, looked up once per row), as the report's destination columns
// count them, once per row. A day's totals are the sums of its rows; an
// opening without halves still gives its day a row of zeros.
// Only openings at midnight match a slaughter date, as in the report, which
// compares the date itself.
QStringList sqlTrendFigures()
{
    return {
        QStringLiteral("SELECT H.DATA_ABATE ,"),
        QStringLiteral("       H.ID_LINHA_PRODUCAO ,"),
        QStringLiteral("       H.ID_CAMARA ,"),
        QStringLiteral("       C.NUMERO_CAMARA ,"),
        QStringLiteral("       HI.BANDA ,"),
        QStringLiteral("       DF.ID_DESTINO_ABATE ,"),
        QStringLiteral("       SUM(CASE WHEN DA.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END"),
        QStringLiteral("         + CASE WHEN DB.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END) TOTAL_HABILITADO_ABATE ,"),
        QStringLiteral("       SUM(CASE WHEN R.ID_REGISTRO_ABATE IS NOT NULL"),
        QStringLiteral("                 AND EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                             WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                               AND HA.MOTIVO_DESCLASSIFICACAO = 'PH')"),
        QStringLiteral("                 AND NOT EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                             WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                               AND HA.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                THEN 1 ELSE 0 END) TOTAL_PH_FORA_FAIXA ,"),
        QStringLiteral("       SUM(CASE WHEN R.ID_REGISTRO_ABATE IS NOT NULL"),
        QStringLiteral("                 AND NOT EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                             WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                               AND HA.MOTIVO_DESCLASSIFICACAO = 'PH')"),
        QStringLiteral("                 AND EXISTS (SELECT 1 FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("                             WHERE HA.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral("                               AND HA.MOTIVO_DESCLASSIFICACAO = 'MAT-NC')"),
        QStringLiteral("                THEN 1 ELSE 0 END) TOTAL_TEMPO_MATURACAO ,"),
        QStringLiteral("       SUM(CASE WHEN HI.BANDA = 1 AND DA.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                WHEN HI.BANDA = 2 AND DB.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                ELSE 0 END) TOTAL_MERCADO_INTERNO ,"),
        QStringLiteral("       SUM(CASE WHEN DF.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END) TOTAL_DESTINO ,"),
        QStringLiteral("       (SELECT COUNT(1)"),
        QStringLiteral("          FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA GA"),
        QStringLiteral("         WHERE GA.ID_LINHA_PRODUCAO = H.ID_LINHA_PRODUCAO"),
        QStringLiteral("           AND GA.DATA_ABATE        = H.DATA_ABATE"),
        QStringLiteral("           AND GA.ID_CAMARA         = H.ID_CAMARA) ABERTURAS"),
        QStringLiteral("  FROM ZARKO_PCP.LINHA_PRODUCAO LP"),
        QStringLiteral("  JOIN ZARKO_FIS.EMPRESA E"),
        QStringLiteral("    ON E.CODIGO_EMPRESA = LP.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("    ON H.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN ZARKO_MAT.CAMARA C"),
        QStringLiteral("    ON C.ID_CAMARA = H.ID_CAMARA"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA_ITEM HI"),
        QStringLiteral("    ON HI.ID_HISTORICO_ABERTURA_CAMARA = H.ID_HISTORICO_ABERTURA_CAMARA"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.REGISTRO_ABATE R"),
        QStringLiteral("    ON R.ID_REGISTRO_ABATE = HI.ID_REGISTRO_ABATE"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.LOTE_ABATE LO"),
        QStringLiteral("    ON LO.ID_LOTE_ABATE = R.ID_LOTE_ABATE"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE DA"),
        QStringLiteral("    ON DA.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH , LO.ID_DESTINO_ABATE)"),
        QStringLiteral("   AND LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE DB"),
        QStringLiteral("    ON DB.ID_DESTINO_ABATE = NVL(R.PROCEDENCIA_PH_B , LO.ID_DESTINO_ABATE)"),
        QStringLiteral("   AND LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral("  LEFT JOIN ZARKO_PEC.DESTINO_ABATE DF"),
        QStringLiteral("    ON DF.ID_DESTINO_ABATE = CASE WHEN HI.BANDA = 1"),
        QStringLiteral("                                  THEN NVL(R.PROCEDENCIA_PH , NVL(R.PROCEDENCIA_CLASSFINAL , LO.ID_DESTINO_ABATE))"),
        QStringLiteral("                                  WHEN HI.BANDA = 2"),
        QStringLiteral("                                  THEN NVL(R.PROCEDENCIA_PH_B , NVL(R.PROCEDENCIA_CLASSFINAL , LO.ID_DESTINO_ABATE))"),
        QStringLiteral("                              END"),
        QStringLiteral("   AND LO.ID_LOTE_ABATE IS NOT NULL"),
        QStringLiteral(" WHERE LP.CODIGO_EMPRESA    = :CODIGO_EMPRESA"),
        QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = NVL(:ID_LINHA_PRODUCAO, LP.ID_LINHA_PRODUCAO)"),
        QStringLiteral("   AND H.DATA_ABATE BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("   AND H.DATA_ABATE         = TRUNC(H.DATA_ABATE)"),
        QStringLiteral(" GROUP BY H.DATA_ABATE , H.ID_LINHA_PRODUCAO , H.ID_CAMARA , C.NUMERO_CAMARA , HI.BANDA , DF.ID_DESTINO_ABATE"),
    };
}

}  // namespace r211
