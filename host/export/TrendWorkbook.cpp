/*
 * Writes the trend as an Excel workbook through libxlsxwriter: a data sheet with typed cells,
 * optional charts over its first rows, and a second sheet with the chambers' map and ranking. The
 * column and row functions fix the layout, and the charts and print area are addressed by
 * position, so both rest on that order: printed columns first, series 0's periods on top. Charts
 * hold references to cell ranges, not copies of figures. Formats, sheets and charts all belong to
 * the one open book, and closing it comes last.
 */
#include "TrendWorkbook.h"

#include "XlsxBook.h"
#include "reports/R211TrendChart.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace r211export {

using namespace trendbook;

namespace {

constexpr uint8_t kPaperA4 = 9;

// rgb() yields 0xAARRGGBB and the library takes 0xRRGGBB, so the mask drops the alpha: opaque red
// 0xFFFF0000 becomes 0xFF0000.
lxw_color_t colourOf(const QColor &c) { return lxw_color_t(c.rgb() & 0xFFFFFF); }

// The result owns the bytes. Used as a temporary, its constData() is valid only until the end of
// the full expression, so pass it straight into a call or keep the array in a variable.
QByteArray utf8(const QString &text) { return text.toUtf8(); }

// Finds the first column that matches both kind and share, or -1. The share is compared for every
// kind, so even a column that is not about one share has to be asked for with the share it
// carries.
int columnOf(const QList<r211::TrendColumn> &columns, r211::TrendColumn::Kind kind, r211::TrendShare share)
{
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].kind == kind && columns[c].share == share)
            return c;
    return -1;
}

// Also sets the weight: Solid, used for the shares themselves, is drawn at 1.75 points, the
// reference lines in the other two styles at 1.25.
enum class Dash { Solid, Dashed, Dotted };

// Adds one line to the chart, reading its values from a column of the data sheet between
// firstDayRow and lastRow, both included and zero-based. A column of -1 adds nothing, which lets
// callers pass columnOf's result directly.
void shareLine(lxw_chart *chart, const QString &name, int valueColumn, const QColor &colour, Dash dash, bool markers,
               int lastRow)
{
    if (valueColumn < 0)
        return;
    lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
    // Column 0 supplies the categories, so the date has to stay the first column of the sheet.
    chart_series_set_categories(series, sheetName, firstDayRow, 0, lastRow, 0);
    chart_series_set_values(series, sheetName, firstDayRow, valueColumn, lastRow, valueColumn);
    const QByteArray n = utf8(name);
    chart_series_set_name(series, n.constData());
    lxw_chart_line line = {};
    line.color = colourOf(colour);
    line.width = dash == Dash::Solid ? 1.75 : 1.25;
    line.dash_type = dash == Dash::Solid    ? LXW_CHART_LINE_DASH_SOLID
                     : dash == Dash::Dashed ? LXW_CHART_LINE_DASH_DASH
                                            : LXW_CHART_LINE_DASH_ROUND_DOT;
    chart_series_set_line(series, &line);
    if (!markers) {
        chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
        return;
    }
    // Markers matter beyond looks: a period with gaps on both sides has no neighbour to join a
    // line to, so its marker is all that shows.
    chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
    chart_series_set_marker_size(series, 4);
    lxw_chart_fill fill = {};
    fill.color = colourOf(colour);
    chart_series_set_marker_fill(series, &fill);
    lxw_chart_line border = {};
    border.color = colourOf(colour);
    chart_series_set_marker_line(series, &border);
}

void nameAxes(lxw_chart *chart, const char *valueAxis, const char *valueFormat, const char *dateFormat)
{
    chart_axis_set_name(chart->x_axis, dateAxis);
    chart_axis_set_num_format(chart->x_axis, dateFormat);
    chart_axis_set_name(chart->y_axis, valueAxis);
    chart_axis_set_num_format(chart->y_axis, valueFormat);
    // Both charts start at zero, so heights compare in proportion; an automatic minimum could
    // start higher and exaggerate small changes.
    chart_axis_set_min(chart->y_axis, 0);
}

// A column wide enough for its heading's longest word, so that headings
// break between words, never inside one.
double widthFor(const QString &heading, double least)
{
    // Example: "% Maturação" has the longest word of 9 characters, giving 9 * 1.05 + 1.5 = 10.95;
    // with a least width of 9 the result is 10.95, with 11 it is 11.
    qsizetype longest = 0;
    for (const QString &word : heading.split(u' ', Qt::SkipEmptyParts))
        longest = std::max(longest, word.size());
    return std::max(least, double(longest) * 1.05 + 1.5);
}

// The chambers' sheet: the map by period, then the ranking over the range.
void writeChambers(XlsxBook &book, const r211::TrendModel &model, lxw_format *title, lxw_format *heading,
                   lxw_format *count, lxw_format *share)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book.get(), chambersSheetName);
    if (!sheet)
        throw OutputError("cannot add the XLSX chambers' sheet");
    const auto write = [&](int row, int column, const QString &text, lxw_format *f) {
        book.check(worksheet_write_string(sheet, row, column, utf8(text).constData(), f));
    };
    write(0, 0, r211::trendtext::chambersTitle, title);
    write(chambersHeadRow, 0, QStringLiteral("Câmara"), heading);
    write(chambersHeadRow, 1, QStringLiteral("Linha"), heading);
    // The head cells hold full dates even for months; only the number format shortens what is
    // shown.
    lxw_format *date = book.format();
    format_set_num_format(date, model.kind() == r211::TrendPeriodKind::Month ? "mm/yyyy" : "dd/mm/yyyy");
    format_set_bold(date);
    format_set_border(date, LXW_BORDER_THIN);
    for (int p = 0; p < model.periodCount(); ++p) {
        // The total's points give the dates for all chambers: period p has the same column here
        // and in the rows below.
        const QDate d = model.total().points[p].figures.date;
        lxw_datetime when = {d.year(), d.month(), d.day(), 0, 0, 0};
        book.check(worksheet_write_datetime(sheet, chambersHeadRow, firstPeriodColumn + p, &when, date));
    }
    // The map's colours in ten steps, from white to the pH colour.
    constexpr int steps = 10;
    QList<lxw_format *> shades;
    // Both ends are included, so there are eleven formats, indexed 0 to 10. They are made once and
    // shared by the cells rather than created per cell.
    for (int k = 0; k <= steps; ++k) {
        lxw_format *f = book.format();
        format_set_num_format(f, "0.0%");
        const QColor c = r211::trendcolour::heat(double(k) / steps, 1.0);
        format_set_bg_color(f, colourOf(c));
        // White text on the darker shades, black on the lighter ones, split at the middle of Qt's
        // 0 to 255 lightness.
        format_set_font_color(f, c.lightness() < 128 ? 0xFFFFFF : 0x000000);
        shades << f;
    }
    int row = firstChamberRow;
    for (const r211::TrendChamber &c : model.chambers()) {
        book.check(worksheet_write_number(sheet, row, 0, c.number, nullptr));
        book.check(worksheet_write_number(sheet, row, 1, c.line, nullptr));
        for (int p = 0; p < model.periodCount(); ++p) {
            const auto cp = model.chamberPeriod(c, p);
            // A chamber without a record or share for the period keeps an empty, uncoloured cell,
            // which differs from a share of zero, written in the first shade.
            if (!cp || !cp->phShare())
                continue;
            // Scales the share against the map's top value: 4% with a top of 10% gives 0.4 * 10,
            // shade 4. The clamp keeps shares above the top at shade 10, inside the list.
            const int shade = int(std::lround(std::clamp(*cp->phShare() / model.chamberHeatTop(), 0.0, 1.0) * steps));
            book.check(worksheet_write_number(sheet, row, firstPeriodColumn + p, *cp->phShare(), shades[shade]));
        }
        ++row;
    }
    // Leaves one blank row after the map. With three chambers in rows n to n+2, n+3 stays empty,
    // the title goes to n+4, the headings to n+5 and the first chamber to n+6.
    row += 1;
    write(row++, 0, r211::trendtext::rankingTitle, title);
    const QStringList headings{QStringLiteral("Câmara"), QStringLiteral("Linha"), r211::trendtext::enabled,
                               r211::trendtext::ph, QStringLiteral("% PH"), r211::trendtext::maturation,
                               QStringLiteral("% Maturação")};
    for (int k = 0; k < headings.size(); ++k)
        write(row, k, headings[k], heading);
    ++row;
    for (const r211::TrendChamber &c : model.chambers()) {
        const r211::TrendChamberPeriod &t = c.total;
        book.check(worksheet_write_number(sheet, row, 0, c.number, nullptr));
        book.check(worksheet_write_number(sheet, row, 1, c.line, nullptr));
        book.check(worksheet_write_number(sheet, row, 2, double(t.enabled), count));
        book.check(worksheet_write_number(sheet, row, 3, double(t.disqualifiedPh), count));
        // Without a share the cell stays empty, while the counts beside it are still written.
        if (const auto s = t.phShare())
            book.check(worksheet_write_number(sheet, row, 4, *s, share));
        book.check(worksheet_write_number(sheet, row, 5, double(t.disqualifiedMaturation), count));
        if (const auto s = t.maturationShare())
            book.check(worksheet_write_number(sheet, row, 6, *s, share));
        ++row;
    }
    // Wide enough for the ranking's headings' words and the map's dates.
    for (int k = 0; k < headings.size(); ++k)
        book.check(worksheet_set_column(sheet, k, k, widthFor(headings[k], k < firstPeriodColumn ? 9 : 11), nullptr));
    // The loop above covered the seven ranking columns; only periods beyond them need a width
    // here. If periods start at column 2, five end at column 6 and need nothing, while a sixth
    // reaches column 7. The test also keeps the range from running backwards.
    if (model.periodCount() > int(headings.size()) - firstPeriodColumn)
        book.check(worksheet_set_column(sheet, int(headings.size()), firstPeriodColumn + model.periodCount() - 1, 11,
                                        nullptr));
    worksheet_set_paper(sheet, kPaperA4);
    worksheet_set_landscape(sheet);
    // At its own size, the chamber and line on every page across.
    book.check(worksheet_repeat_columns(sheet, 0, 1));
}

}  // namespace

// Two passes over the model's columns, table ones first, each group in its own order: A (table), B
// (not), C (table) becomes A, C, B. The printed columns thus form one unbroken block from column
// 0, which the print area needs.
QList<r211::TrendColumn> trendWorkbookColumns(const r211::TrendModel &model)
{
    QList<r211::TrendColumn> columns;
    for (const bool table : {true, false})
        for (const r211::TrendColumn &c : model.columns())
            if (c.inTable == table)
                columns << c;
    return columns;
}

// Groups the rows by series, periods in order within each: two series of three periods give series
// 0 with periods 0, 1, 2, then series 1 likewise. The charts need this, as a plotted range must be
// consecutive rows.
QList<r211::TrendRow> trendWorkbookRows(const r211::TrendModel &model)
{
    QList<r211::TrendRow> rows;
    for (int s = 0; s < model.seriesCount(); ++s)
        for (int p = 0; p < model.periodCount(); ++p)
            rows << r211::TrendRow{p, s};
    return rows;
}

// Fills the data sheet, then adds the charts, the chambers' sheet and the page setup before
// closing. Throws OutputError if a sheet or chart cannot be created. Without withCharts the
// columns that feed the charts are still written.
void writeTrendWorkbook(const r211::TrendModel &model, const QString &path, bool withCharts)
{
    using Kind = r211::TrendColumn::Kind;
    using r211::TrendShare;
    XlsxBook book(path);
    lxw_worksheet *sheet = workbook_add_worksheet(book.get(), sheetName);
    if (!sheet)
        throw OutputError("cannot add the XLSX sheet");

    lxw_format *title = book.format();
    format_set_bold(title);
    format_set_font_size(title, 14);
    lxw_format *heading = book.format();
    format_set_bold(heading);
    format_set_text_wrap(heading);
    format_set_align(heading, LXW_ALIGN_CENTER);
    // Horizontal and vertical alignment are kept separately, so this call adds to the one before
    // it.
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(heading, LXW_BORDER_THIN);
    lxw_format *date = book.format();
    format_set_num_format(date, "dd/mm/yyyy");
    format_set_align(date, LXW_ALIGN_LEFT);
    lxw_format *count = book.format();
    format_set_num_format(count, "#,##0;-#,##0");
    lxw_format *share = book.format();
    format_set_num_format(share, "0.00%");
    // Same number format as share, so a marked figure differs only by weight and fill.
    lxw_format *marked = book.format();
    format_set_num_format(marked, "0.00%");
    format_set_bold(marked);
    format_set_bg_color(marked, 0xFFE0B0);

    const auto write = [&](int row, int column, const QString &text, lxw_format *f) {
        book.check(worksheet_write_string(sheet, row, column, utf8(text).constData(), f));
    };
    write(titleRow, 0, r211::trendtext::title, title);
    const QStringList headingLines = r211::trendHeadingLines(model);
    for (int k = 0; k < headingLines.size(); ++k)
        write(firstHeadingRow + k, 0, headingLines[k], nullptr);

    const QList<r211::TrendColumn> columns = trendWorkbookColumns(model);
    // Counts the leading columns that go on paper; with 8, the print area ends at column 7.
    int printed = 0;
    for (const r211::TrendColumn &c : columns)
        printed += c.inTable ? 1 : 0;
    for (int c = 0; c < columns.size(); ++c) {
        write(headRow, c, columns[c].heading, heading);
        book.check(worksheet_set_column(sheet, c, c, widthFor(columns[c].heading, c == 0 ? 11 : 7.5), nullptr));
    }

    int row = firstDayRow;
    for (const r211::TrendRow &r : trendWorkbookRows(model)) {
        for (int c = 0; c < columns.size(); ++c) {
            const r211::TrendCell cell = model.cell(r, columns[c]);
            switch (cell.type) {
            case r211::TrendCell::Type::Date: {
                lxw_datetime when = {cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
                book.check(worksheet_write_datetime(sheet, row, c, &when, date));
                break;
            }
            case r211::TrendCell::Type::Text:
                write(row, c, cell.text, nullptr);
                break;
            case r211::TrendCell::Type::Count:
                book.check(worksheet_write_number(sheet, row, c, double(cell.count), count));
                break;
            case r211::TrendCell::Type::Share:
                // Shares are stored as fractions and only displayed as percentages: 0.0125 shows
                // as 1.25%.
                book.check(worksheet_write_number(sheet, row, c, cell.share, cell.marked ? marked : share));
                break;
            case r211::TrendCell::Type::Flag:
                book.check(worksheet_write_number(sheet, row, c, cell.flag ? 1 : 0, nullptr));
                break;
            case r211::TrendCell::Type::Empty:
                // Nothing, not a zero: a gap in the charts.
                break;
            }
        }
        ++row;
    }
    // Height in points, about three default rows: columns are only sure to fit a heading's longest
    // word, so longer headings wrap.
    book.check(worksheet_set_row(sheet, headRow, 45, nullptr));

    // With no periods lastRow would fall before firstDayRow; with 12 it is firstDayRow + 11.
    if (withCharts && model.periodCount() > 0) {
        // The total's rows: the first block of the table.
        const int lastRow = firstDayRow + model.periodCount() - 1;
        const char *dateFormat = model.kind() == r211::TrendPeriodKind::Month ? "mm/yyyy" : "dd/mm/yy";
        lxw_chart *shares = workbook_add_chart(book.get(), LXW_CHART_LINE);
        lxw_chart *enabled = workbook_add_chart(book.get(), LXW_CHART_COLUMN);
        if (!shares || !enabled)
            throw OutputError("cannot add the XLSX charts");
        for (const TrendShare s : {TrendShare::Ph, TrendShare::Maturation}) {
            const QColor colour = s == TrendShare::Ph ? r211::trendcolour::ph : r211::trendcolour::maturation;
            const QString name = s == TrendShare::Ph ? r211::trendtext::ph : r211::trendtext::maturation;
            shareLine(shares, name, columnOf(columns, Kind::Share, s), colour, Dash::Solid, true, lastRow);
            shareLine(shares, model.averageName(s), columnOf(columns, Kind::Average, s), colour, Dash::Dashed, false,
                      lastRow);
            shareLine(shares, columns[columnOf(columns, Kind::Upper, s)].heading, columnOf(columns, Kind::Upper, s),
                      colour.lighter(140), Dash::Dotted, false, lastRow);
            // The target line is drawn only for a share that has a target.
            if (model.target(s))
                shareLine(shares, columns[columnOf(columns, Kind::Target, s)].heading, columnOf(columns, Kind::Target, s),
                          r211::trendcolour::target, Dash::Dashed, false, lastRow);
        }
        chart_title_set_name(shares, sharesChartTitle);
        nameAxes(shares, shareAxis, "0.0%", dateFormat);
        // Works with the cells left unwritten above: a period without a figure breaks the line
        // instead of pulling it to zero.
        chart_show_blanks_as(shares, LXW_CHART_BLANKS_AS_GAP);
        chart_legend_set_position(shares, LXW_CHART_LEGEND_BOTTOM);

        lxw_chart_series *halves = chart_add_series(enabled, nullptr, nullptr);
        const int enabledColumn = columnOf(columns, Kind::Enabled, TrendShare::Ph);
        chart_series_set_categories(halves, sheetName, firstDayRow, 0, lastRow, 0);
        chart_series_set_values(halves, sheetName, firstDayRow, enabledColumn, lastRow, enabledColumn);
        chart_series_set_name(halves, utf8(r211::trendtext::enabled).constData());
        lxw_chart_fill fill = {};
        fill.color = colourOf(r211::trendcolour::enabled);
        chart_series_set_fill(halves, &fill);
        chart_title_set_name(enabled, enabledChartTitle);
        nameAxes(enabled, enabledAxis, "#,##0", dateFormat);
        chart_legend_set_position(enabled, LXW_CHART_LEGEND_NONE);

        lxw_chart_options place = {};
        place.x_scale = 1.6;
        place.y_scale = 1.35;
        book.check(worksheet_insert_chart_opt(sheet, sharesChartRow, 0, shares, &place));
        // The options are read at each insert, so this changes the second chart only; x_scale
        // carries over and keeps both equally wide.
        place.y_scale = 0.75;
        book.check(worksheet_insert_chart_opt(sheet, enabledChartRow, 0, enabled, &place));
    }

    writeChambers(book, model, title, heading, count, share);

    // Printed on A4 landscape, fitted to the page's width (as many pages
    // down as the rows need, the table's heading on each): the columns the
    // paper shows. The averages, limits and marks beside them are for the
    // charts and for reading on screen; printed, they would shrink the text
    // to a few points.
    worksheet_set_paper(sheet, kPaperA4);
    worksheet_set_landscape(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    worksheet_set_margins(sheet, 0.4, 0.4, 0.5, 0.5);
    book.check(worksheet_print_area(sheet, 0, 0, firstDayRow + int(model.rows().size()), std::max(0, printed - 1)));
    book.check(worksheet_repeat_rows(sheet, headRow, headRow));
    // libxlsxwriter assembles the file on closing, so all content and page settings have to be in
    // place by now.
    book.close();
}

}  // namespace r211export
