#include "reports/R211Trend.h"

namespace r211 {

// The report's totals per slaughter day and line, and the halves of each
// destination per day, line and band, for a range of days, in one pass over
// the range's openings and their halves. Each half is read once with its
// record, lot and the destinations its report rows count, and its record's
// anomalies are folded into one row of flags, so the report's counting
// subqueries become conditional sums. A destination's halves count once for
// every opening of the half's chamber that day (ABERTURAS), as the report's
// destination columns count them, once per row. A day's totals are the sums
// of its rows; an opening without halves still gives its day a row of zeros.
// Only openings at midnight match a slaughter date, as in the report, which
// compares the date itself.
QStringList sqlTrendFigures()
{
    return {
        QStringLiteral("SELECT H.DATA_ABATE ,"),
        QStringLiteral("       H.ID_LINHA_PRODUCAO ,"),
        QStringLiteral("       HI.BANDA ,"),
        QStringLiteral("       DF.ID_DESTINO_ABATE ,"),
        QStringLiteral("       SUM(CASE WHEN DA.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END"),
        QStringLiteral("         + CASE WHEN DB.ID_DESTINO_ABATE IS NULL THEN 0 ELSE 1 END) TOTAL_HABILITADO_ABATE ,"),
        QStringLiteral("       SUM(CASE WHEN AN.PH = 1 AND AN.MAT = 0 THEN 1 ELSE 0 END) TOTAL_PH_FORA_FAIXA ,"),
        QStringLiteral("       SUM(CASE WHEN AN.PH = 0 AND AN.MAT = 1 THEN 1 ELSE 0 END) TOTAL_TEMPO_MATURACAO ,"),
        QStringLiteral("       SUM(CASE WHEN HI.BANDA = 1 AND DA.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                WHEN HI.BANDA = 2 AND DB.MERCADO_INTERNO = 1 THEN 1"),
        QStringLiteral("                ELSE 0 END) TOTAL_MERCADO_INTERNO ,"),
        QStringLiteral("       SUM(CASE WHEN DF.ID_DESTINO_ABATE IS NULL THEN 0 ELSE G.ABERTURAS END) TOTAL_DESTINO"),
        QStringLiteral("  FROM ZARKO_PCP.LINHA_PRODUCAO LP"),
        QStringLiteral("  JOIN ZARKO_FIS.EMPRESA E"),
        QStringLiteral("    ON E.CODIGO_EMPRESA = LP.CODIGO_EMPRESA"),
        QStringLiteral("  JOIN ZARKO_PEC.HISTORICO_ABERTURA_CAMARA H"),
        QStringLiteral("    ON H.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO"),
        QStringLiteral("  JOIN ZARKO_MAT.CAMARA C"),
        QStringLiteral("    ON C.ID_CAMARA = H.ID_CAMARA"),
        QStringLiteral("  JOIN (SELECT GA.ID_LINHA_PRODUCAO , GA.DATA_ABATE , GA.ID_CAMARA , COUNT(1) ABERTURAS"),
        QStringLiteral("          FROM ZARKO_PEC.HISTORICO_ABERTURA_CAMARA GA"),
        QStringLiteral("         WHERE GA.DATA_ABATE BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("         GROUP BY GA.ID_LINHA_PRODUCAO , GA.DATA_ABATE , GA.ID_CAMARA) G"),
        QStringLiteral("    ON G.ID_LINHA_PRODUCAO = H.ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND G.DATA_ABATE        = H.DATA_ABATE"),
        QStringLiteral("   AND G.ID_CAMARA         = H.ID_CAMARA"),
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
        QStringLiteral("  LEFT JOIN (SELECT HA.ID_REGISTRO_ABATE ,"),
        QStringLiteral("                    MAX(CASE WHEN HA.MOTIVO_DESCLASSIFICACAO = 'PH' THEN 1 ELSE 0 END) PH ,"),
        QStringLiteral("                    MAX(CASE WHEN HA.MOTIVO_DESCLASSIFICACAO = 'MAT-NC' THEN 1 ELSE 0 END) MAT"),
        QStringLiteral("               FROM ZARKO_PEC.HISTORICO_ANOMALIA HA"),
        QStringLiteral("              GROUP BY HA.ID_REGISTRO_ABATE) AN"),
        QStringLiteral("    ON AN.ID_REGISTRO_ABATE = R.ID_REGISTRO_ABATE"),
        QStringLiteral(" WHERE LP.CODIGO_EMPRESA    = :CODIGO_EMPRESA"),
        QStringLiteral("   AND LP.ID_LINHA_PRODUCAO = NVL(:ID_LINHA_PRODUCAO, LP.ID_LINHA_PRODUCAO)"),
        QStringLiteral("   AND H.DATA_ABATE BETWEEN :DATA_INICIAL AND :DATA_FINAL"),
        QStringLiteral("   AND H.DATA_ABATE         = TRUNC(H.DATA_ABATE)"),
        QStringLiteral(" GROUP BY H.DATA_ABATE , H.ID_LINHA_PRODUCAO , HI.BANDA , DF.ID_DESTINO_ABATE"),
    };
}

}  // namespace r211
