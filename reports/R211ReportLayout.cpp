/*
 * Builds the printed page of the report in two stages. buildReportLayout sets the page and band
 * sizes, then four builders fill the header, detail, footer and summary with named elements at
 * design positions in millimetres. applyColumnLayout runs later, when the number of destinations
 * is known, finds elements again by those names, and shows, hides, moves or resizes them. The
 * names are thus the link between the stages: renaming an element in a builder means renaming it
 * in applyColumnLayout too. Texts bound to a field take their values from the report's rows.
 */
#include "R211ReportLayout.h"

#include "platform/report/Report.h"

#include <QColor>
#include <stdexcept>

namespace r211 {
namespace {

using report::Band;
using report::TextAlign;

// The part after the semicolon is for negative counts. The detail counts and the summary totals
// share this format, so a column and its total read alike.
constexpr const char *kCountFormat = "#,0;-#,0";

// Text elements: transparent, black, Arial 8 regular, left unless told otherwise.
report::Label &label(Band &band, const QString &name, double l, double t, double w, double h,
                     const QString &caption, TextAlign align = TextAlign::Left, bool bold = false,
                     bool fixedWidth = false)
{
    auto &e = band.add<report::Label>(name, l, t, w, h);
    e.setCaption(caption);
    e.setFont(QStringLiteral("Arial"), 8, bold);
    e.setAlignment(align);
    // A fixed width keeps the design box, which matters for a centred or right-aligned caption and
    // for one whose width applyColumnLayout sets later, such as ppTxtClassificados.
    e.setAutoSize(!fixedWidth);
    return e;
}

// An empty format leaves the field's value to the element's default display. Callers pass one for
// counts and for the slaughter date.
report::DBText &dbText(Band &band, const QString &name, double l, double t, double w, double h,
                       const QString &field, TextAlign align = TextAlign::Left,
                       const QString &format = {})
{
    auto &e = band.add<report::DBText>(name, l, t, w, h);
    e.setFieldName(field);
    e.setFont(QStringLiteral("Arial"), 8);
    e.setAlignment(align);
    e.setDisplayFormat(format);
    return e;
}

// Adds a bold total of one field for the summary band. With blankWhenZero a total of 0 prints as
// nothing; by default the zero is shown.
report::DBCalc &sum(Band &band, const QString &name, double l, double t, double w, double h,
                    const QString &field, bool blankWhenZero = false)
{
    auto &e = band.add<report::DBCalc>(name, l, t, w, h);
    e.setFieldName(field);
    e.setFont(QStringLiteral("Arial"), 8, true);
    e.setAlignment(TextAlign::Right);
    e.setDisplayFormat(QString::fromLatin1(kCountFormat));
    e.setBlankWhenZero(blankWhenZero);
    return e;
}

report::Shape &box(Band &band, const QString &name, double l, double t, double w, double h)
{
    return band.add<report::Shape>(name, l, t, w, h);
}

void vline(Band &band, const QString &name, double left)
{
    // The length is the band's height at this moment, so the band must have its height before any
    // vertical line is added.
    auto &e = band.add<report::Line>(name, left, 0, 0.265, band.height());
    e.setOrientation(report::Line::Orientation::Vertical);
}

report::Line &hline(Band &band, const QString &name, double l, double t, double w, double h)
{
    auto &e = band.add<report::Line>(name, l, t, w, h);
    e.setOrientation(report::Line::Orientation::Horizontal);
    return e;
}

// Design positions of the destination columns (left; width in mm).
struct DestinationColumn {
    // The left edges of the column's heading box, heading text, count, closing vertical line and
    // summary total follow in this order. Within a column the count and its total end at the same
    // right edge, so their digits line up: in column 2, 122.834 + 7.139 and 121.508 + 8.465 are
    // both 129.973.
    double retLeft;
    double cabLeft, cabWidth;
    double totalLeft, totalWidth;
    double lnLeft;
    double sumLeft;
};

// Element and field names count columns from 1 while this table counts from 0, hence the k - 1 at
// each use. The closing line of the sixth column, at 174.424, is also the design left edge of the
// "MI" box.
constexpr DestinationColumn kColumns[maxDestinationColumns] = {
    {110.925, 111.190, 7.935, 111.191, 7.934, 121.243, 110.660},
    {121.508, 121.509, 7.669, 122.834, 7.139, 132.093, 121.508},
    {132.093, 132.093, 7.669, 132.093, 8.464, 142.675, 132.092},
    {142.675, 142.676, 7.669, 142.676, 8.464, 153.258, 142.675},
    {153.258, 153.259, 7.669, 153.131, 8.464, 163.841, 153.130},
    {163.841, 163.843, 7.669, 163.979, 8.464, 174.424, 163.978},
};

// The heading boxes end at 40.481 + 8.731 = 49.212, the bottom of the 49.213 header, so they meet
// the vertical lines of the first detail row.
constexpr double kHeadingTop = 40.481, kHeadingBoxHeight = 8.731;
constexpr double kHeadingTextTop = 43.127, kTextHeight = 3.704;
constexpr double kCountTop = 0.262;
constexpr double kSumTop = 1.055, kSumHeight = 3.969, kSumWidth = 8.465;

// Makes the names of a destination column's elements and fields: numbered("TOTAL", 3) gives
// "TOTAL3". Builders and applyColumnLayout both go through it, which keeps the names in step.
QString numbered(const char *prefix, int k)
{
    return QString::fromLatin1(prefix) + QString::number(k);
}

void buildHeader(Band &h)
{
    // Despite its name, this box frames the "Habilitados" heading above the destination columns.
    // The "Desclassificados" caption stands in ppShape5, further left.
    box(h, QStringLiteral("ppRetDesclassificados"), 110.921, 34.396, 63.765, 6.350);
    box(h, QStringLiteral("ppRetMI"), 174.424, kHeadingTop, design::retWidth, kHeadingBoxHeight);
    for (int k = maxDestinationColumns; k >= 1; --k)
        box(h, numbered("ppRet", k), kColumns[k - 1].retLeft, kHeadingTop, design::retWidth, kHeadingBoxHeight);

    box(h, QStringLiteral("ppShape1"), 0.794, 18.785, 194.469, 13.229);
    h.add<report::Image>(QStringLiteral("ppImage1"), 1.060, 1.058, 48.948, 16.404);
    // label() has already set Arial 8 bold; the returned reference lets the title replace that
    // with size 14.
    auto &title = label(h, QStringLiteral("ppLabel1"), 69.850, 11.642, 125.413, 5.821,
                        QStringLiteral("Mapeamento Rebaixamento PH e Maturação"), TextAlign::Right, true);
    title.setFont(QStringLiteral("Arial"), 14, true);
    label(h, QStringLiteral("ppLabel5"), 3.165, 20.373, 24.871, 3.440, QStringLiteral("Linha Produção:"),
          TextAlign::Right, true, true);
    // The run's parameters are printed from fields of the rows, so the layout needs no values of
    // its own.
    dbText(h, QStringLiteral("ppDBText6"), 29.623, 20.373, 105.304, 3.440, QStringLiteral("P_LINHA_PRODUCAO"));
    label(h, QStringLiteral("ppLabel12"), 6.340, 24.342, 21.696, 3.440, QStringLiteral("Data do Abate:"),
          TextAlign::Right, true);
    dbText(h, QStringLiteral("ppDBText10"), 29.623, 24.342, 34.660, 3.440, QStringLiteral("P_DATA_ABATE"),
           TextAlign::Left, QStringLiteral("dd/mm/yyyy"));
    auto &badge = box(h, QStringLiteral("ppShape2"), 179.123, 19.050, 15.875, 5.027);
    // The trailing number is the same grey as one integer: 215 * 65536 + 215 * 256 + 215 =
    // 14145495.
    badge.setFillColor(QColor(215, 215, 215));  // 14145495
    badge.setOutline(false);
    auto &r211 = label(h, QStringLiteral("ppLabel3"), 183.353, 19.580, 7.673, 3.440, QStringLiteral("R211"),
                       TextAlign::Right, true, true);
    r211.setFont(QStringLiteral("Arial"), 9, true);
    dbText(h, QStringLiteral("ppDBText18"), 86.258, 27.517, 106.892, 3.175, QStringLiteral("SIF"), TextAlign::Right);
    box(h, QStringLiteral("ppShape3"), 1.058, 40.483, 13.751, 8.731);
    box(h, QStringLiteral("ppShape4"), 56.145, 40.478, 18.513, 8.735);
    // The second argument of headingLine picks the line of the heading. A one-line heading is a
    // single label near 43.1; a two-line heading is two labels, at 41.542 and 44.717, in the same
    // box.
    label(h, QStringLiteral("ppLabel4"), 3.174, 43.131, 9.790, 3.704, headingLine(fixedColumns[0], 0), TextAlign::Right);
    box(h, QStringLiteral("ppShape5"), 74.399, 34.397, 36.767, 6.350);
    label(h, QStringLiteral("ppLabel6"), 58.522, 41.542, 13.758, 3.704, headingLine(fixedColumns[2], 0), TextAlign::Center);
    label(h, QStringLiteral("ppLabel7"), 61.565, 44.717, 7.673, 3.704, headingLine(fixedColumns[2], 1), TextAlign::Center);
    label(h, QStringLiteral("ppLabel8"), 81.802, 35.983, 21.961, 3.705, QStringLiteral("Desclassificados"),
          TextAlign::Center);
    box(h, QStringLiteral("ppShape6"), 74.415, 40.481, 18.521, 8.731);
    label(h, QStringLiteral("ppLabel10"), 76.664, 41.542, 14.023, 3.704, headingLine(fixedColumns[3], 0), TextAlign::Center);
    label(h, QStringLiteral("ppLabel11"), 80.236, 44.717, 6.879, 3.704, headingLine(fixedColumns[3], 1), TextAlign::Center);
    box(h, QStringLiteral("ppShape7"), 92.668, 40.481, 18.521, 8.731);
    label(h, QStringLiteral("ppLabel13"), 95.845, 41.542, 12.435, 3.704, headingLine(fixedColumns[4], 0), TextAlign::Center);
    label(h, QStringLiteral("ppLabel14"), 95.316, 44.717, 13.493, 3.704, headingLine(fixedColumns[4], 1), TextAlign::Center);
    label(h, QStringLiteral("ppTxtClassificados"), 110.926, 35.983, 63.501, 3.705, QStringLiteral("Habilitados"),
          TextAlign::Center, false, true);
    // The destination headings are data, not captions: ReportRun::prepare writes CABECALHO1 to
    // CABECALHO6 into the rows, as far as there are destinations. It writes the same heading to
    // all rows, so the header reads alike whichever row is current.
    for (int k = 1; k <= maxDestinationColumns; ++k) {
        const DestinationColumn &c = kColumns[k - 1];
        dbText(h, numbered("ppTxtCab", k), c.cabLeft, kHeadingTextTop, c.cabWidth, kTextHeight,
               numbered("CABECALHO", k), TextAlign::Right);
    }
    label(h, QStringLiteral("ppTxtCabMI"), 175.080, kHeadingTextTop, 7.416, kTextHeight, QString::fromUtf8(marketColumn.heading),
          TextAlign::Right, false, true);
    box(h, QStringLiteral("ppShape8"), 14.548, 40.481, 41.804, 8.731);
    label(h, QStringLiteral("ppLabel15"), 16.671, 43.127, 15.350, 3.704, headingLine(fixedColumns[1], 0));
}

void buildDetail(Band &d)
{
    const QString count = QString::fromLatin1(kCountFormat);
    vline(d, QStringLiteral("ppLine2"), 1.058);
    vline(d, QStringLiteral("ppLine3"), 14.275);
    vline(d, QStringLiteral("ppLine4"), 74.415);
    vline(d, QStringLiteral("ppLine5"), 92.668);
    vline(d, QStringLiteral("ppLine6"), 110.925);
    for (int k = 1; k <= maxDestinationColumns; ++k)
        vline(d, numbered("ppLn", k), kColumns[k - 1].lnLeft);
    vline(d, QStringLiteral("ppLnMI"), 184.745);
    dbText(d, QStringLiteral("ppDBText4"), 2.910, kCountTop, 10.319, kTextHeight, QStringLiteral("NUMERO_CAMARA"),
           TextAlign::Center);
    dbText(d, QStringLiteral("ppDBText9"), 60.242, kCountTop, 10.319, kTextHeight,
           QStringLiteral("TOTAL_HABILITADO_ABATE"), TextAlign::Right, count);
    dbText(d, QStringLiteral("ppDBText11"), 78.516, kCountTop, 10.319, kTextHeight,
           QStringLiteral("TOTAL_PH_FORA_FAIXA"), TextAlign::Right, count);
    dbText(d, QStringLiteral("ppDBText12"), 96.903, kCountTop, 10.319, kTextHeight,
           QStringLiteral("TOTAL_TEMPO_MATURACAO"), TextAlign::Right, count);
    // TOTAL1 to TOTAL6 are filled by ReportRun::PreencheTotais, which runs from the detail band's
    // beforePrint, just before the row is printed.
    for (int k = 1; k <= maxDestinationColumns; ++k) {
        const DestinationColumn &c = kColumns[k - 1];
        dbText(d, numbered("ppTxtTotal", k), c.totalLeft, kCountTop, c.totalWidth, kTextHeight,
               numbered("TOTAL", k), TextAlign::Right, count);
    }
    dbText(d, QStringLiteral("ppTxtTotalMI"), 174.827, kCountTop, 8.464, kTextHeight,
           QStringLiteral("TOTAL_MERCADO_INTERNO"), TextAlign::Right, count);
    dbText(d, QStringLiteral("ppDBText1"), 16.671, 0.265, 38.633, kTextHeight, QStringLiteral("DESCRICAO"));
    vline(d, QStringLiteral("ppLine7"), 56.092);
}

void buildFooter(Band &f, double printableWidth)
{
    auto &brand = label(f, QStringLiteral("ppLabel2"), 0, 0.529, 28.914, 3.387, QStringLiteral("VANDRELL Software"));
    brand.setFont(QStringLiteral("Verdana"), 8);
    // The rule spans the page between its margins, so the width comes from the caller and not from
    // a design number.
    hline(f, QStringLiteral("ppLine1"), 0, 0, printableWidth, 0.265);
    label(f, QStringLiteral("ppLabel9"), 64.823, 0.529, 10.583, 3.175, QStringLiteral("Usuário:"));
    dbText(f, QStringLiteral("ppDBText7"), 78.846, 0.529, 39.688, 3.969, QStringLiteral("USUARIO"));
    label(f, QStringLiteral("ppLabel40"), 136.258, 0.794, 11.642, 3.175, QStringLiteral("Emissão:"));
    auto &printed = f.add<report::SystemVariable>(QStringLiteral("ppSystemVariable2"), 148.956, 0.794, 28.049, 3.175);
    printed.setVariable(report::SystemVariable::Variable::PrintDateTime);
    printed.setFont(QStringLiteral("Arial"), 8);
    auto &page = f.add<report::SystemVariable>(QStringLiteral("ppSystemVariable4"), 184.677, 0.794, 11.113, 3.175);
    page.setVariable(report::SystemVariable::Variable::PageNoDesc);
    page.setFont(QStringLiteral("Arial"), 8);
}

void buildSummary(Band &s)
{
    // The design width reaches from the first vertical line, at 1.058, to 184.479, next to the
    // line that closes the "MI" column. applyColumnLayout adjusts it when that column moves.
    hline(s, QStringLiteral("ppLineTotal"), 1.058, 0, 183.421, 0.259);
    sum(s, QStringLiteral("ppDBCalc1"), 56.273, 1.056, 14.288, 3.968, QStringLiteral("TOTAL_HABILITADO_ABATE"));
    sum(s, QStringLiteral("ppDBCalc2"), 74.547, kSumTop, 14.288, kSumHeight, QStringLiteral("TOTAL_PH_FORA_FAIXA"));
    sum(s, QStringLiteral("ppDBCalc3"), 92.934, kSumTop, 14.288, kSumHeight, QStringLiteral("TOTAL_TEMPO_MATURACAO"));
    for (int k = 1; k <= maxDestinationColumns; ++k) {
        const DestinationColumn &c = kColumns[k - 1];
        // Whether a zero total stays blank is decided per destination column by
        // destinationTotalBlankWhenZero; the other totals print their zero.
        sum(s, numbered("ppSum", k), c.sumLeft, kSumTop, kSumWidth, kSumHeight, numbered("TOTAL", k),
            destinationTotalBlankWhenZero[k - 1]);
    }
    sum(s, QStringLiteral("ppSumMI"), 174.826, kSumTop, kSumWidth, kSumHeight, QStringLiteral("TOTAL_MERCADO_INTERNO"));
}

// Finds an element that a builder must have added. A misspelt or renamed element stops the run
// with its name in the message, instead of leaving a column silently out of place.
report::Element &element(report::Report &r, const QString &name)
{
    report::Element *e = r.findElement(name);
    if (!e)
        throw std::logic_error("R211 layout: no element " + name.toStdString());
    return *e;
}

}  // namespace

// Called once for a report, from ReportRun's constructor, before any applyColumnLayout. It adds
// elements and removes none.
void buildReportLayout(report::Report &r)
{
    r.setPaperSizeCode(9);
    r.setOrientation(report::Report::Orientation::Portrait);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r.setDocumentName(QStringLiteral("Report"));
    r.setDeviceType(report::DeviceType::Screen);
    r.setCachePages(true);
    r.setAllowPrintToFile(true);
    r.setDefaultFileDevice(report::DeviceType::Pdf);
    r.setTextFileName(QStringLiteral("($MyDocuments)\\Report.pdf"));
    r.setAllowPrintToArchive(true);
    r.setArchiveFileName(QStringLiteral("($MyDocuments)\\ReportArchive.raf"));
    r.pdfSettings().embedFontSubsets = true;
    r.pdfSettings().imageCompressionLevel = 25;
    r.pdfSettings().encrypt = false;

    // The heights come before the builders because vline reads them. Likewise paper, orientation
    // and margins are set before printableWidth() is asked for the footer rule: A4 portrait leaves
    // 210 - 2 * 6.35 = 197.3 mm.
    r.header().setHeight(49.213);
    r.header().setCanGrow(true);
    r.detail().setHeight(3.969);
    r.detail().setCanGrow(true);
    r.footer().setHeight(4.763);
    r.summary().setHeight(8.731);

    buildHeader(r.header());
    buildDetail(r.detail());
    buildFooter(r.footer(), r.printableWidth());
    buildSummary(r.summary());
}

// Run by ReportRun::prepare before the pages are generated. The same report object serves several
// runs, so what one run hid or moved must be set back by the next.
void applyColumnLayout(report::Report &r, const ColumnLayout &c)
{
    for (int k = 1; k <= maxDestinationColumns; ++k) {
        // Visibility is set both ways: after a run with five destinations, one with two hides
        // columns 3 to 5, and a later run with five shows them again. The five parts of a column
        // change together, so no heading or line is left standing alone.
        const bool shown = c.columnVisible[k - 1];
        for (const char *prefix : {"ppRet", "ppTxtCab", "ppTxtTotal", "ppLn", "ppSum"})
            element(r, numbered(prefix, k)).setVisible(shown);
    }
    for (const char *name : {"ppRetMI", "ppTxtCabMI", "ppTxtTotalMI", "ppLnMI", "ppSumMI", "ppRetDesclassificados",
                             "ppTxtClassificados"})
        element(r, QString::fromLatin1(name)).setVisible(true);

    // ColumnLayout holds inches, while the builders place elements in millimetres (25.4 to the
    // inch); the Inches setters must be used here. Among the destination columns, the first alone
    // is resized; columns 2 to 6 keep their design positions.
    element(r, QStringLiteral("ppRet1")).setWidthInches(c.ret1Width);
    element(r, QStringLiteral("ppTxtCab1")).setWidthInches(c.txtCab1Width);
    element(r, QStringLiteral("ppTxtTotal1")).setWidthInches(c.txtTotal1Width);
    element(r, QStringLiteral("ppSum1")).setWidthInches(c.sum1Width);
    element(r, QStringLiteral("ppLn1")).setLeftInches(c.ln1Left);
    // Box, heading, count, total and closing line form the "MI" column and have to move as one, or
    // counts would print outside their frame.
    element(r, QStringLiteral("ppRetMI")).setLeftInches(c.retMILeft);
    element(r, QStringLiteral("ppTxtCabMI")).setLeftInches(c.txtCabMILeft);
    element(r, QStringLiteral("ppTxtTotalMI")).setLeftInches(c.txtTotalMILeft);
    element(r, QStringLiteral("ppSumMI")).setLeftInches(c.sumMILeft);
    element(r, QStringLiteral("ppLnMI")).setLeftInches(c.lnMILeft);
    element(r, QStringLiteral("ppLineTotal")).setWidthInches(c.lineTotalWidth);
    // Box and caption keep their left edges, about 110.92, and change width together, so
    // "Habilitados" stays centred over the columns shown.
    element(r, QStringLiteral("ppRetDesclassificados")).setWidthInches(c.retDesclassificadosWidth);
    element(r, QStringLiteral("ppTxtClassificados")).setWidthInches(c.txtClassificadosWidth);
}

}  // namespace r211
