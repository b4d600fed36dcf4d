#pragma once
// Where the destination columns of report R211 go for a run with n
// destinations: at most six columns are shown, column 1 widens when it is
// alone, and the "MI" column, the upper "Habilitados" box and the summary rule
// follow the width of the destination area. All lengths are inches, as the
// report's run-time geometry is.

#include <QString>

namespace r211 {

constexpr double mmPerInch = 25.4;
constexpr double inches(double mm) { return mm / mmPerInch; }

// Design geometry that the layout starts from (millimetres in the form description).
namespace design {
constexpr double ret1Left = 110.925;     // ppRet1 left: L1
constexpr double retWidth = 10.848;      // ppRet1 ... ppRet6 and ppRetMI width: WM
constexpr double txtCab1Width = 7.935;
constexpr double txtTotal1Width = 7.934;
constexpr double sum1Width = 8.465;
}  // namespace design

constexpr int maxDestinationColumns = 6;

// The page's columns as every output shows them (page, CSV headings,
// workbook). A destination column's heading is the destination's code cut to
// the four characters the row statement's heading fields hold.
constexpr int destinationHeadingWidth = 4;
QString destinationHeading(const QString &sigla);
// Whether the total of destination column k (0-based) prints blank when zero.
constexpr bool destinationTotalBlankWhenZero[maxDestinationColumns] = {false, true, true, true, false, true};

// The fixed columns before the destinations, with the lines of their headings.
struct FixedColumn {
    const char *field;
    const char *heading;  // UTF-8, lines separated by '\n'
};
constexpr FixedColumn fixedColumns[] = {
    {"NUMERO_CAMARA", "Câmara"},
    {"DESCRICAO", "Descrição"},
    {"TOTAL_HABILITADO_ABATE", "Habilitados\nAbate"},
    {"TOTAL_PH_FORA_FAIXA", "PH Fora da\nFaixa"},
    {"TOTAL_TEMPO_MATURACAO", "Tempo de\nMaturação"},
};
// The domestic market's column, after the destinations.
constexpr FixedColumn marketColumn = {"TOTAL_MERCADO_INTERNO", "MI"};
// Line `line` (0-based) of a fixed column's heading.
QString headingLine(const FixedColumn &column, int line);
// Width of column 1 when it stands alone (one destination or none).
constexpr double singleColumnWidth = 0.5908;

struct ColumnLayout {
    int shownColumns = 0;        // n' = min(n, 6)
    bool columnVisible[maxDestinationColumns] = {};
    double ret1Width = 0;        // ppRet1
    double areaWidth = 0;        // W
    double txtCab1Width = 0;     // ppTxtCab1
    double txtTotal1Width = 0;   // ppTxtTotal1
    double sum1Width = 0;        // ppSum1
    double ln1Left = 0;          // ppLn1
    double retMILeft = 0;        // ppRetMI
    double txtCabMILeft = 0;     // ppTxtCabMI
    double txtTotalMILeft = 0;   // ppTxtTotalMI
    double sumMILeft = 0;        // ppSumMI
    double lnMILeft = 0;         // ppLnMI
    double lineTotalWidth = 0;   // ppLineTotal
    double retDesclassificadosWidth = 0;  // ppRetDesclassificados
    double txtClassificadosWidth = 0;     // ppTxtClassificados
};

ColumnLayout computeColumnLayout(int destinations);

}  // namespace r211
