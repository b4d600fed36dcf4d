#include "TrendWorkbook.h"

#include "XlsxBook.h"
#include "reports/R211TrendChart.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace r211export {

using namespace trendbook;

namespace {

constexpr uint8_t kPaperA4 = 9;
// The drawing's colours, so the workbook's charts read like the PDF's.
constexpr lxw_color_t kPhColour = 0xB01E1E;
constexpr lxw_color_t kMaturationColour = 0x1F5AA6;
constexpr lxw_color_t kEnabledColour = 0xB4B4B4;

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

void shareLine(lxw_chart *chart, const char *name, int valueColumn, lxw_color_t colour, int lastRow)
{
    lxw_chart_series *series = chart_add_series(chart, nullptr, nullptr);
    chart_series_set_categories(series, sheetName, firstDayRow, dateColumn, lastRow, dateColumn);
    chart_series_set_values(series, sheetName, firstDayRow, valueColumn, lastRow, valueColumn);
    chart_series_set_name(series, name);
    lxw_chart_line line = {};
    line.color = colour;
    line.width = 1.75;
    chart_series_set_line(series, &line);
    chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
    chart_series_set_marker_size(series, 4);
    lxw_chart_fill fill = {};
    fill.color = colour;
    chart_series_set_marker_fill(series, &fill);
    lxw_chart_line border = {};
    border.color = colour;
    chart_series_set_marker_line(series, &border);
}

void nameAxes(lxw_chart *chart, const char *valueAxis, const char *valueFormat)
{
    chart_axis_set_name(chart->x_axis, dateAxis);
    chart_axis_set_num_format(chart->x_axis, "dd/mm");
    chart_axis_set_name(chart->y_axis, valueAxis);
    chart_axis_set_num_format(chart->y_axis, valueFormat);
    chart_axis_set_min(chart->y_axis, 0);
}

}  // namespace

void writeTrendWorkbook(const r211::TrendData &data, const QString &path, bool withCharts)
{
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
    format_set_align(heading, LXW_ALIGN_VERTICAL_CENTER);
    format_set_border(heading, LXW_BORDER_THIN);
    lxw_format *date = book.format();
    format_set_num_format(date, "dd/mm/yyyy");
    format_set_align(date, LXW_ALIGN_LEFT);
    lxw_format *count = book.format();
    format_set_num_format(count, "#,##0;-#,##0");
    lxw_format *share = book.format();
    format_set_num_format(share, "0.00%");

    const auto write = [&](int row, int column, const QString &text, lxw_format *f) {
        book.check(worksheet_write_string(sheet, row, column, utf8(text).constData(), f));
    };
    write(titleRow, 0, r211::trendtext::title, title);
    const QStringList headingLines = r211::trendHeadingLines(data.heading);
    for (int k = 0; k < headingLines.size(); ++k)
        write(firstHeadingRow + k, 0, headingLines[k], nullptr);

    const QList<r211::TrendDestinationCount> destinations = r211::trendDestinationColumns(data);
    QStringList headings{QStringLiteral("Data do Abate"), r211::trendtext::enabled, r211::trendtext::ph,
                         QStringLiteral("% PH"), r211::trendtext::maturation, QStringLiteral("% Maturação")};
    for (const r211::TrendDestinationCount &d : destinations)
        headings << d.sigla;
    headings << QStringLiteral("MI");
    const int marketColumn = int(headings.size()) - 1;
    for (int c = 0; c < headings.size(); ++c)
        write(headRow, c, headings[c], heading);

    int row = firstDayRow;
    for (const r211::TrendDay &day : data.days) {
        lxw_datetime when = {day.date.year(), day.date.month(), day.date.day(), 0, 0, 0};
        book.check(worksheet_write_datetime(sheet, row, dateColumn, &when, date));
        // A day without slaughter keeps its date and nothing else: a gap in
        // the charts, never a day of zeros.
        if (day.slaughter) {
            const auto number = [&](int column, double value, lxw_format *f) {
                book.check(worksheet_write_number(sheet, row, column, value, f));
            };
            number(enabledColumn, double(day.enabled), count);
            number(phColumn, double(day.disqualifiedPh), count);
            number(maturationColumn, double(day.disqualifiedMaturation), count);
            if (const auto s = day.phShare())
                number(phShareColumn, *s, share);
            if (const auto s = day.maturationShare())
                number(maturationShareColumn, *s, share);
            for (int k = 0; k < destinations.size(); ++k)
                for (const r211::TrendDestinationCount &d : day.destinations)
                    if (d.id == destinations[k].id)
                        number(firstDestinationColumn + k, double(d.halves), count);
            number(marketColumn, double(day.domesticMarket), count);
        }
        ++row;
    }
    const int lastRow = std::max(firstDayRow, row - 1);

    book.check(worksheet_set_column(sheet, dateColumn, dateColumn, 13, nullptr));
    book.check(worksheet_set_column(sheet, enabledColumn, marketColumn, 13, nullptr));
    // "Desclassificados" whole on a line of its heading.
    for (const int c : {phColumn, maturationColumn})
        book.check(worksheet_set_column(sheet, c, c, 18, nullptr));
    book.check(worksheet_set_row(sheet, headRow, 45, nullptr));

    if (withCharts) {
        lxw_chart *shares = workbook_add_chart(book.get(), LXW_CHART_LINE);
        lxw_chart *enabled = workbook_add_chart(book.get(), LXW_CHART_COLUMN);
        if (!shares || !enabled)
            throw OutputError("cannot add the XLSX charts");
        shareLine(shares, utf8(r211::trendtext::ph).constData(), phShareColumn, kPhColour, lastRow);
        shareLine(shares, utf8(r211::trendtext::maturation).constData(), maturationShareColumn, kMaturationColour,
                  lastRow);
        chart_title_set_name(shares, sharesChartTitle);
        nameAxes(shares, shareAxis, "0%");
        chart_show_blanks_as(shares, LXW_CHART_BLANKS_AS_GAP);
        chart_legend_set_position(shares, LXW_CHART_LEGEND_BOTTOM);

        lxw_chart_series *halves = chart_add_series(enabled, nullptr, nullptr);
        chart_series_set_categories(halves, sheetName, firstDayRow, dateColumn, lastRow, dateColumn);
        chart_series_set_values(halves, sheetName, firstDayRow, enabledColumn, lastRow, enabledColumn);
        chart_series_set_name(halves, utf8(r211::trendtext::enabled).constData());
        lxw_chart_fill fill = {};
        fill.color = kEnabledColour;
        chart_series_set_fill(halves, &fill);
        chart_title_set_name(enabled, enabledChartTitle);
        nameAxes(enabled, enabledAxis, "#,##0");
        chart_legend_set_position(enabled, LXW_CHART_LEGEND_NONE);

        lxw_chart_options place = {};
        place.x_scale = 1.6;
        place.y_scale = 1.0;
        book.check(worksheet_insert_chart_opt(sheet, sharesChartRow, 0, shares, &place));
        place.y_scale = 0.75;
        book.check(worksheet_insert_chart_opt(sheet, enabledChartRow, 0, enabled, &place));
    }

    worksheet_set_paper(sheet, kPaperA4);
    worksheet_set_portrait(sheet);
    worksheet_fit_to_pages(sheet, 1, 0);
    book.check(worksheet_repeat_rows(sheet, headRow, headRow));
    book.close();
}

}  // namespace r211export
