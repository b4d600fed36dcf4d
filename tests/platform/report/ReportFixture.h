/*
 * Supplies the rows and the layout whose numbers the tests rely on: they derive page counts,
 * positions and sums from the values set here. Call makeRows first and hand its raw pointer to
 * buildReport; the caller keeps ownership and must keep the data set alive while the report uses
 * it. Element arguments are left, top, width and height in millimetres, relative to the band and
 * inside the margins.
 */
#pragma once
// A small synthetic report over an in-memory data set: a header with a
// caption, one detail line per row, a footer with the page numbers and a
// summary with sums. Enough rows for several pages.
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Report.h"

#include <QDate>
#include <memory>

namespace reporttest {

// Every value follows from the row number, so tests can predict it: row 12 is 12, "Câmara 12",
// 12000, 0 and 5 March 2024. With a count of 0 the set is still opened with its fields, but
// without rows.
inline std::unique_ptr<dataset::ClientDataSet> makeRows(int count)
{
    using dataset::ClientDataSet;
    auto ds = std::make_unique<ClientDataSet>();
    // The order of the fields must match the order of the values in each row below, which carry no
    // names.
    std::vector<dataset::DataField> fields{
        ClientDataSet::makeField(QStringLiteral("NUMERO"), db::DataType::Double),
        ClientDataSet::makeField(QStringLiteral("DESCRICAO"), db::DataType::String, 40),
        ClientDataSet::makeField(QStringLiteral("QTD"), db::DataType::Double),
        ClientDataSet::makeField(QStringLiteral("ZERO"), db::DataType::Double),
        ClientDataSet::makeField(QStringLiteral("DATA"), db::DataType::DateTime)};
    std::vector<std::vector<QVariant>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({double(i), QStringLiteral("Câmara %1").arg(i), double(i * 1000), 0.0,
                        QDateTime(QDate(2024, 3, 5), QTime(0, 0))});
    ds->openWith(fields, std::move(rows));
    return ds;
}

// Header 20 mm, detail 5 mm, footer 5 mm, summary 8 mm on A4 with 6.35 mm
// margins: 51 detail lines fit on a page.
inline void buildReport(report::Report &r, dataset::ClientDataSet *ds)
{
    using namespace report;
    // Paper size and margins come first because the footer's rule below reads printableWidth().
    r.setPaperSizeCode(9);
    r.setMargins(QMarginsF(6.35, 6.35, 6.35, 6.35));
    r.pipeline().setDataSet(ds);
    r.header().setHeight(20.0);
    r.detail().setHeight(5.0);
    r.footer().setHeight(5.0);
    r.summary().setHeight(8.0);

    auto &title = r.header().add<Label>("ppTitulo", 10, 2, 100, 6);
    title.setCaption(QStringLiteral("Relatório de Teste"));
    title.setFont("Arial", 14, true);
    auto &box = r.header().add<Shape>("ppCaixa", 150, 2, 20, 6);
    box.setFillColor(QColor(215, 215, 215));
    box.setOutline(false);
    auto &caption = r.header().add<Label>("ppCabQtd", 60, 12, 30, 4);
    caption.setCaption(QStringLiteral("Quantidade"));
    caption.setAlignment(TextAlign::Right);
    // Nothing here hides this label. A test that expects its text to be absent must call
    // setVisible(false) itself.
    auto &hidden = r.header().add<Label>("ppOculto", 120, 12, 30, 4);
    hidden.setCaption(QStringLiteral("NÃO DEVE APARECER"));

    // Width and height are 0: the line takes its length from the rows it runs beside, not from
    // these arguments.
    r.detail().add<Line>("ppLinha1", 1, 0, 0, 0);
    auto &num = r.detail().add<DBText>("ppNumero", 2, 0.5, 10, 4);
    num.setFieldName("NUMERO");
    num.setAlignment(TextAlign::Center);
    auto &desc = r.detail().add<DBText>("ppDescricao", 14, 0.5, 40, 4);
    desc.setFieldName("DESCRICAO");
    auto &qtd = r.detail().add<DBText>("ppQtd", 60, 0.5, 30, 4);
    qtd.setFieldName("QTD");
    qtd.setAlignment(TextAlign::Right);
    // The part before the semicolon formats positive values and zero, the part after it negative
    // ones. The 0 makes a zero print as "0".
    qtd.setDisplayFormat("#,0;-#,0");
    auto &data = r.detail().add<DBText>("ppData", 100, 0.5, 20, 4);
    data.setFieldName("DATA");
    data.setDisplayFormat("dd/mm/yyyy");

    // Spans the space between the margins: 210 - 2 * 6.35 = 197.3 mm.
    auto &rule = r.footer().add<Line>("ppRegua", 0, 0, r.printableWidth(), 0);
    rule.setOrientation(Line::Orientation::Horizontal);
    auto &pageSet = r.footer().add<SystemVariable>("ppPaginas", 150, 0.5, 40, 3.5);
    // Prints the number with the total, as in "Página 2 de 3"; PageNoDesc below gives only "Página
    // 2".
    pageSet.setVariable(SystemVariable::Variable::PageSetDesc);
    pageSet.setAlignment(TextAlign::Right);
    auto &pageNo = r.footer().add<SystemVariable>("ppPagina", 100, 0.5, 20, 3.5);
    pageNo.setVariable(SystemVariable::Variable::PageNoDesc);

    // Same left and width as ppQtd, so the sum stands under its column.
    auto &sum = r.summary().add<DBCalc>("ppSomaQtd", 60, 1, 30, 4);
    sum.setFieldName("QTD");
    sum.setDisplayFormat("#,0;-#,0");
    sum.setAlignment(TextAlign::Right);
    sum.setFont("Arial", 8, true);
    // This element and ppSomaZero sum the same field and differ in setBlankWhenZero. Their left
    // positions, 100 and 130, are how a test tells them apart.
    auto &blank = r.summary().add<DBCalc>("ppSomaZeroBranco", 100, 1, 20, 4);
    blank.setFieldName("ZERO");
    blank.setDisplayFormat("#,0;-#,0");
    blank.setBlankWhenZero(true);
    auto &zero = r.summary().add<DBCalc>("ppSomaZero", 130, 1, 20, 4);
    zero.setFieldName("ZERO");
    zero.setDisplayFormat("#,0;-#,0");
    auto &fim = r.summary().add<Label>("ppFim", 10, 1, 30, 4);
    fim.setCaption(QStringLiteral("Totais"));
}

}  // namespace reporttest
