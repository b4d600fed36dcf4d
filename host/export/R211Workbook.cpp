/*
 * Writes one report run as a single-sheet XLSX file. columnsOf builds the column list from the
 * page's layout and the run's destinations, and writeWorkbook goes along that list for headings,
 * values, totals and widths, so the sheet follows the page. The rows are read from the run's own
 * data set, whose cursor is moved and then set back to the first row. Sums and widths gathered
 * while the data rows are written serve the total row and the column sizes after them.
 */
#include "R211Workbook.h"

#include "ReportExport.h"
#include "XlsxBook.h"
#include "platform/dataset/ClientDataSet.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Run.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <vector>
#include <xlsxwriter.h>

namespace r211export {
namespace {

using namespace workbook;

constexpr uint8_t kPaperA4 = 9;
constexpr double kMinWidth = 6;

// One column of the sheet: its heading and where its numbers come from.
struct Column {
    QString heading;
    QString field;
    bool blankZeroTotal = false;
};

// The page's columns (reports/R211ColumnLayout.h), the destinations the page shows.
std::vector<Column> columnsOf(const r211::ReportRun &run)
{
    const auto column = [](const r211::FixedColumn &c) {
        return Column{QString::fromUtf8(c.heading), QString::fromLatin1(c.field)};
    };
    std::vector<Column> columns;
    for (const r211::FixedColumn &c : r211::fixedColumns)
        columns.push_back(column(c));
    const QStringList headings = run.columnHeadings();
    // The field number starts at 1: heading 0 belongs to TOTAL1. The table of flags is indexed by
    // the same position, so it must be at least as long as the headings.
    for (int k = 0; k < headings.size(); ++k)
        columns.push_back({headings[k], QStringLiteral("TOTAL%1").arg(k + 1), r211::destinationTotalBlankWhenZero[k]});
    // Has to stay last: writeWorkbook counts the destinations as the columns between
    // firstDestinationColumn and this one.
    columns.push_back(column(r211::marketColumn));
    return columns;
}

QString cellName(int row, int column)
{
    // Indices start at 0 and the sheet's row numbers at 1: row 7, column 2 is C8. A single letter
    // is made, so the column has to stay below 26.
    return QChar(u'A' + column) + QString::number(row + 1);
}

using Book = XlsxBook;

int textWidth(const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, int(line.size()));
    return widest;
}

}  // namespace

QString sheetName(double line, const QDate &date)
{
    return QStringLiteral("Linha %1 %2")
        .arg(QString::number(line, 'f', 0), date.toString(QStringLiteral("dd-MM-yyyy")))
        .left(31);
}

void writeWorkbook(r211::ReportRun &run, const QString &path)
{
    Book book(path);
    lxw_worksheet *sheet = workbook_add_worksheet(book.get(), sheetName(run.line(), run.date()).toUtf8().constData());
    if (!sheet)
        throw OutputError("cannot add the XLSX sheet");

    lxw_format *title = book.format();
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format *bold = book.format();
    format_set_bold(bold);
    lxw_format *date = book.format();
    format_set_num_format(date, "dd/mm/yyyy");
    format_set_align(date, LXW_ALIGN_LEFT);
    lxw_format *group = book.format();
    format_set_bold(group);
    format_set_align(group, LXW_ALIGN_CENTER);
    format_set_border(group, LXW_BORDER_THIN);
    lxw_format *heading = book.format();
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(heading, LXW_BORDER_THIN);
    lxw_format *count = book.format();
    format_set_num_format(count, "#,##0;-#,##0");
    lxw_format *total = book.format();
    format_set_bold(total);
    format_set_num_format(total, "#,##0;-#,##0");
    lxw_format *blankZeroTotal = book.format();
    format_set_bold(blankZeroTotal);
    // The sections are for positive, negative, zero and text; the empty third one hides a zero
    // while the cell keeps its value.
    format_set_num_format(blankZeroTotal, "#,##0;-#,##0;;@");

    const std::vector<Column> columns = columnsOf(run);
    const int lastColumn = int(columns.size()) - 1;
    std::vector<int> widths;
    for (const Column &c : columns)
        widths.push_back(textWidth(c.heading));
    auto write = [&](int row, int column, const QString &text, lxw_format *f) {
        book.check(worksheet_write_string(sheet, row, column, text.toUtf8().constData(), f));
    };

    // The page's header lines; the line and SIF texts are those of the rows, as on the page.
    dataset::ClientDataSet &rows = run.cds_Relatorio;
    rows.first();
    // Without rows there is no line or SIF text to read, so those cells stay empty; labels, date,
    // headings and totals are still written.
    const bool haveRows = !rows.eof();
    write(titleRow, 0, QStringLiteral("Mapeamento Rebaixamento PH e Maturação"), title);
    write(titleRow, lastColumn, QStringLiteral("R211"), bold);
    // A label would stop at the filled cell beside it (the narrow first
    // column shows "Linha Pro"): each label spans the first two columns.
    const auto labelCell = [&](int row, const char *text) {
        book.check(worksheet_merge_range(sheet, row, 0, row, labelColumns - 1, text, bold));
    };
    labelCell(lineRow, "Linha Produção:");
    if (haveRows)
        write(lineRow, labelColumns, rows.fieldByName(QStringLiteral("P_LINHA_PRODUCAO")).asString(), nullptr);
    labelCell(dateRow, "Data do Abate:");
    lxw_datetime day = {run.date().year(), run.date().month(), run.date().day(), 0, 0, 0};
    book.check(worksheet_write_datetime(sheet, dateRow, labelColumns, &day, date));
    if (haveRows)
        write(sifRow, 0, rows.fieldByName(QStringLiteral("SIF")).asString(), nullptr);

    // Group headings over the disqualification and destination columns.
    book.check(worksheet_merge_range(sheet, groupRow, 3, groupRow, 4, "Desclassificados", group));
    // The last column is the market one, hence the extra 1: with 9 columns and destinations
    // starting at column 5 there would be 3, in columns 5 to 7. A single one is written as a plain
    // cell because libxlsxwriter refuses to merge one cell.
    const int destinations = int(columns.size()) - firstDestinationColumn - 1;
    if (destinations == 1)
        write(groupRow, firstDestinationColumn, QStringLiteral("Habilitados"), group);
    else if (destinations > 1)
        book.check(worksheet_merge_range(sheet, groupRow, firstDestinationColumn, groupRow,
                                         firstDestinationColumn + destinations - 1, "Habilitados", group));
    for (int c = 0; c <= lastColumn; ++c)
        write(headingRow, c, columns[c].heading, heading);

    // One row per chamber opening, in report order.
    std::vector<double> sums(columns.size(), 0.0);
    int row = firstDataRow;
    for (rows.first(); !rows.eof(); rows.next(), ++row) {
        for (int c = 0; c <= lastColumn; ++c) {
            const dataset::DataField &field = rows.fieldByName(columns[c].field);
            // Column 1 is text and takes no part in the sums. The others are read as numbers, the
            // first of them written without the thousands format.
            if (c == 1) {
                write(row, c, field.asString(), nullptr);
                widths[c] = std::max(widths[c], textWidth(field.asString()));
                continue;
            }
            const double value = field.asFloat();
            sums[c] += value;
            book.check(worksheet_write_number(sheet, row, c, value, c == 0 ? nullptr : count));
            widths[c] = std::max(widths[c], int(QLocale().toString(value, 'f', 0).size()));
        }
    }
    rows.first();

    // Totals under every count column: formulas with their values stored.
    const int totalRow = row;
    write(totalRow, 0, QStringLiteral("Total"), bold);
    for (int c = 2; c <= lastColumn; ++c) {
        lxw_format *f = columns[c].blankZeroTotal ? blankZeroTotal : total;
        // With no data rows the range would run back from the total's own cell to the heading, a
        // sum over itself, so a plain 0 is written.
        if (totalRow == firstDataRow) {
            book.check(worksheet_write_number(sheet, totalRow, c, 0, f));
            continue;
        }
        const QString formula = QStringLiteral("=SUM(%1:%2)").arg(cellName(firstDataRow, c), cellName(totalRow - 1, c));
        // The sum is stored with the formula, so a reader that does not recalculate can show it
        // too. With data in rows 7 to 9, counted from 0, column 2 gets =SUM(C8:C10).
        book.check(worksheet_write_formula_num(sheet, totalRow, c, formula.toUtf8().constData(), f, sums[c]));
        widths[c] = std::max(widths[c], int(QLocale().toString(sums[c], 'f', 0).size()) + 1);
    }

    // Two characters of room, with kMinWidth as the floor: a widest text of 3 gives 6, one of 9
    // gives 11.
    for (int c = 0; c <= lastColumn; ++c)
        book.check(worksheet_set_column(sheet, c, c, std::max<double>(kMinWidth, widths[c] + 2), nullptr));
    book.check(worksheet_set_row(sheet, headingRow, 30, nullptr));
    worksheet_freeze_panes(sheet, firstDataRow, 0);
    worksheet_set_paper(sheet, kPaperA4);
    worksheet_set_portrait(sheet);
    // One page wide and, with 0, as many pages tall as the rows need; the rows repeated below head
    // each of them.
    worksheet_fit_to_pages(sheet, 1, 0);
    book.check(worksheet_repeat_rows(sheet, groupRow, headingRow));
    book.close();
}

}  // namespace r211export
