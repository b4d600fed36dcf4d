#pragma once
// Where the destination columns of report R211 go for a run with n
// destinations: at most six columns are shown, column 1 widens when it is
// alone, and the "MI" column, the upper "Habilitados" box and the summary rule
// follow the width of the destination area. All lengths are inches, as the
// report's run-time geometry is.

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
