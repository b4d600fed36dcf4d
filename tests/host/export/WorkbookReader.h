#pragma once
// Reads an XLSX workbook back from its parts (unzip and an XML reader): a
// sheet's cells, merges, panes, page set-up, column widths, the sheet
// name, the print titles and the number format of each cell.
#include <QMap>
#include <QString>
#include <QStringList>

namespace exporttest {

struct Cell {
    QString text;     // a string cell's text
    QString number;   // a number's stored value, as written
    QString formula;  // without the leading '='
    QString format;   // the cell's number format code ("General" when none)
    bool isText() const { return !text.isNull(); }
};

struct Sheet {
    QString name;
    QMap<QString, Cell> cells;  // by reference ("B3"); blank cells left out
    QStringList merges;
    QString frozenTopLeft;      // the first cell under and right of the frozen panes
    QString paperSize;
    QString orientation;
    QString printTitles;        // the rows repeated on every printed page
    QMap<int, double> widths;   // by 0-based column
};

// The workbook's `number`-th sheet (from 1). Fails the current test (and
// returns what it read) when a part is missing.
Sheet readWorkbook(const QString &path, int number = 1);

// "C8" -> {7, 2}.
int rowOf(const QString &reference);
int columnOf(const QString &reference);
QString cellName(int row, int column);

}  // namespace exporttest
