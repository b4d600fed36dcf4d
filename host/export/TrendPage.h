#pragma once
// The trend as one self-contained web page, drawn from the model
// (R211TrendModel.h): first the periods that stand out (out of control or
// above target), then the chart as inline SVG (the shares disqualified for
// pH and for maturation time as lines with their moving averages, upper
// control limits and targets, over the halves enabled as bars; every
// period's point and bar carrying its first day and figure as data
// attributes and a title; for all lines a second chart of each line's
// shares), the table with the newest period first, and the chambers' map
// and ranking. An inline style sheet fits a phone's and a desktop's width:
// on a phone the period, halves and both shares stay in view, the rest
// scrolls inside the table. Nothing is fetched from anywhere: no script, no
// external style sheet, font or image. A period's first cell links to its
// days' report files when they lie beside the page.
#include "reports/R211TrendModel.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace r211export {

// One daily file of a day, linked from the page: "PDF" / "XLSX" / "CSV",
// the line, and the file's name relative to the page.
struct DayFile {
    QString kind;
    double line = 0;
    QString name;
};
using DayFiles = QMap<QDate, QList<DayFile>>;

// The files `pattern` ("{line}", "{date}" filled in, ".pdf", ".xlsx" and
// ".csv" added) names for each day and line of the trend that exist in `folder`.
DayFiles existingDayFiles(const r211::TrendData &data, const QString &folder, const QString &pattern);

QByteArray trendPageHtml(const r211::TrendModel &model, const DayFiles &files, const QDateTime &issued);

}  // namespace r211export
