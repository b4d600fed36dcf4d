#pragma once
// The trend as one self-contained web page: the chart as inline SVG (the
// shares disqualified for pH and for maturation time as lines over the
// halves enabled as bars; every day's point and bar carrying its date and
// figure as data attributes and a title) and the day-by-day table, with an
// inline style sheet that fits a phone's and a desktop's width. Nothing is
// fetched from anywhere: no script, no external style sheet, font or image.
// A day's row and point link to its daily report files when they lie beside
// the page.
#include "reports/R211TrendData.h"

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

QByteArray trendPageHtml(const r211::TrendData &data, const DayFiles &files, const QDateTime &issued);

}  // namespace r211export
