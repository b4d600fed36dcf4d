/*
 * Unpacks single parts of an XLSX file with the external unzip program and parses them into a
 * Sheet for the export tests to compare. readWorkbook() loads the shared strings and the style
 * formats first, because the cells refer to both by index. It then takes the sheet's name and
 * print titles from the workbook part, and the rest from the sheet's own part. A part that cannot
 * be read is recorded as a test failure and reading goes on, so callers may receive an incomplete
 * Sheet.
 */
#include "WorkbookReader.h"

#include <QProcess>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace exporttest {
namespace {

// With -p, unzip writes the member's bare bytes to standard output, so no temporary file is
// needed. The exit code check reports a missing member by name.
QByteArray part(const QString &path, const QString &member)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
    EXPECT_TRUE(unzip.waitForFinished(60000));
    const QByteArray bytes = unzip.readAllStandardOutput();
    EXPECT_EQ(unzip.exitCode(), 0) << "no part " << member.toStdString() << " in " << path.toStdString();
    return bytes;
}

// Cells refer to these strings by position, so each si element must give exactly one entry.
// Formatted text is split into several t elements, which are joined: "Total " and "geral" become
// "Total geral".
QStringList sharedStrings(const QByteArray &xml)
{
    QStringList strings;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si"))
            strings << QString();
        else if (r.isStartElement() && r.name() == QLatin1String("t"))
            strings.last() += r.readElementText();
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return strings;
}

// The number format code of each cell style (cellXfs index).
QStringList styleFormats(const QByteArray &xml)
{
    // Built-in formats have no numFmt element in the file, so the two listed here are supplied in
    // advance. An id that is neither listed nor declared comes out as "?".
    QMap<QString, QString> codes = {{QStringLiteral("0"), QStringLiteral("General")},
                                    {QStringLiteral("14"), QStringLiteral("mm-dd-yy")}};
    QStringList formats;
    // The xf elements under cellStyleXfs must not be counted, or every cellXfs index would be
    // shifted.
    bool inCellXfs = false;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt"))
            codes[r.attributes().value("numFmtId").toString()] = r.attributes().value("formatCode").toString();
        else if (r.isStartElement() && r.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (r.isEndElement() && r.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        else if (inCellXfs && r.isStartElement() && r.name() == QLatin1String("xf"))
            formats << codes.value(r.attributes().value("numFmtId").toString(), QStringLiteral("?"));
    }
    return formats;
}

}  // namespace

// Skips the letters and makes the row 0-based: "AB12" gives 11.
int rowOf(const QString &reference)
{
    int i = 0;
    while (i < reference.size() && reference[i].isLetter())
        ++i;
    return reference.mid(i).toInt() - 1;
}

// Reads the letters as base 26 digits from 1 to 26, which must be capitals. "AB" gives 1, then 1 *
// 26 + 2 = 28, and 27 once made 0-based.
int columnOf(const QString &reference)
{
    int column = 0;
    for (int i = 0; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].unicode() - 'A' + 1);
    return column - 1;
}

// The column must lie between 0 and 25, as it becomes a single letter: row 2, column 1 gives "B3".
QString cellName(int row, int column)
{
    return QChar(u'A' + column) + QString::number(row + 1);
}

Sheet readWorkbook(const QString &path, int number)
{
    Sheet sheet;
    const QStringList strings = sharedStrings(part(path, QStringLiteral("xl/sharedStrings.xml")));
    const QStringList formats = styleFormats(part(path, QStringLiteral("xl/styles.xml")));

    QXmlStreamReader book(part(path, QStringLiteral("xl/workbook.xml")));
    int sheets = 0;
    while (!book.atEnd()) {
        book.readNext();
        // The counter comes last in the condition, so it moves on for sheet elements alone.
        // localSheetId counts from 0, hence number - 1 in the next branch.
        if (book.isStartElement() && book.name() == QLatin1String("sheet") && ++sheets == number)
            sheet.name = book.attributes().value("name").toString();
        else if (book.isStartElement() && book.name() == QLatin1String("definedName") &&
                 book.attributes().value("name") == QLatin1String("_xlnm.Print_Titles") &&
                 book.attributes().value("localSheetId").toInt() == number - 1)
            sheet.printTitles = book.readElementText();
    }

    // The part is chosen by number, so the n-th sheet listed in the workbook is expected to be
    // stored as sheet n.
    QXmlStreamReader r(part(path, QStringLiteral("xl/worksheets/sheet%1.xml").arg(number)));
    QString reference;
    Cell cell;
    bool shared = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            const auto a = r.attributes();
            if (r.name() == QLatin1String("c")) {
                reference = a.value("r").toString();
                shared = a.value("t") == QLatin1String("s");
                // Cleared at every cell, so a formula or value cannot carry over to the next one.
                cell = Cell{};
                // A cell without a style attribute reads as index 0, the first style.
                cell.format = formats.value(a.value("s").toInt(), QStringLiteral("General"));
            } else if (r.name() == QLatin1String("v")) {
                // This consumes the end of the v element but not that of the cell, whose end tag
                // stores it below.
                const QString v = r.readElementText();
                if (shared)
                    cell.text = strings.value(v.toInt());
                else
                    cell.number = v;
            } else if (r.name() == QLatin1String("f")) {
                cell.formula = r.readElementText();
            } else if (r.name() == QLatin1String("mergeCell")) {
                sheet.merges << a.value("ref").toString();
            } else if (r.name() == QLatin1String("pane") && a.value("state") == QLatin1String("frozen")) {
                sheet.frozenTopLeft = a.value("topLeftCell").toString();
            } else if (r.name() == QLatin1String("pageSetup")) {
                sheet.paperSize = a.value("paperSize").toString();
                sheet.orientation = a.value("orientation").toString();
            } else if (r.name() == QLatin1String("col")) {
                // One col element can span several columns, counted from 1: min 2 and max 4 fill
                // the keys 1 to 3.
                for (int c = a.value("min").toInt(); c <= a.value("max").toInt(); ++c)
                    sheet.widths[c - 1] = a.value("width").toDouble();
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            // Cells that carry just a style are dropped here, so looking one up finds nothing.
            if (cell.isText() || !cell.number.isNull() || !cell.formula.isNull())
                sheet.cells.insert(reference, cell);
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return sheet;
}

}  // namespace exporttest
