// r211-export --xlsx read back from its parts and compared, cell by cell,
// with the CSV of the same run.
#include "ExportProcess.h"
#include "WorkbookReader.h"
#include "fixtures/R211HandFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <gtest/gtest.h>

using exporttest::cellName;
using fixtures::r211::Case;
using fixtures::r211::R211HandFixture;

namespace {

// One database serves every parameter case; the pointer is set only between SetUpTestSuite and
// TearDownTestSuite, so a test outside this suite has to build its own fixture.
R211HandFixture *plant = nullptr;

class R211Workbook : public ::testing::TestWithParam<const Case *> {
protected:
    // Static, so it runs once before the first case, not before each one. The case pointers come
    // from a static function when the tests are registered, which is earlier than this, so they
    // cannot depend on `plant`.
    static void SetUpTestSuite() { plant = new R211HandFixture(); }
    static void TearDownTestSuite()
    {
        delete plant;
        // With --gtest_repeat the suite is set up again, so the pointer is cleared here and a new
        // fixture is made on each round.
        plant = nullptr;
    }
};

struct Csv {
    QStringList header;
    QList<QStringList> rows;
    // Finds the column by its exact header name. A name that is not in the header gives index -1
    // and a row past the end is out of range as well, so callers test for an empty `rows` before
    // asking for row 0.
    QString value(int row, const char *field) const { return rows[row][header.indexOf(QLatin1String(field))]; }
};

Csv readCsv(const QString &path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    Csv csv;
    // The file ends in CRLF, so a plain split would yield one empty last piece and count it as a
    // row; SkipEmptyParts drops it.
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // The split on semicolons below knows nothing of quoting. A quoted field containing a
        // semicolon would shift every later column, so a quote fails the test here instead of
        // showing up as odd cell differences.
        EXPECT_FALSE(line.contains(u'"')) << "the fixture's texts need no quoting: " << line.toStdString();
        if (csv.header.isEmpty())
            csv.header = line.split(u';');
        else
            csv.rows << line.split(u';');
    }
    return csv;
}

// Brings numbers to one spelling so that CSV text and cell text compare as strings: "12.50" and
// "12.5" both become "n:12.5". Text that does not parse, the empty string included, becomes "n:0".
// Fifteen significant digits keep binary rounding noise out of the comparison.
QString number(const QString &text)
{
    return QStringLiteral("n:") + QString::number(text.toDouble(), 'g', 15);
}

// Puts type and content in one string, so a number stored as text ("s:5") differs from a real
// number ("n:5"). A formula carries its stored result too, as in "f:SUM(C8:C9)=12"; mid(2) cuts
// the "n:" off that result.
QString shown(const exporttest::Cell &c)
{
    if (!c.formula.isNull())
        return QStringLiteral("f:%1=%2").arg(c.formula, number(c.number).mid(2));
    return c.isText() ? QStringLiteral("s:") + c.text : number(c.number);
}

// Days since 1899-12-30, as a spreadsheet stores a date.
QString dateSerial(const QString &ddMMyyyy)
{
    // For example 01/01/1900 is two days after the base date and gives "n:2". A text that is no
    // valid date gives "n:0", because daysTo returns 0 for an invalid date.
    return number(QString::number(QDate(1899, 12, 30).daysTo(QDate::fromString(ddMMyyyy, "dd/MM/yyyy"))));
}

}  // namespace

TEST_P(R211Workbook, EveryCellMatchesTheCsvOfTheSameRun)
{
    // Builds the full set of expected cells from the CSV and the case, then compares it with the
    // sheet in both directions. Layout, formats, merges and widths follow as separate checks.
    const Case &c = *GetParam();
    QTemporaryDir dir;
    const QString csvPath = dir.filePath("r211.csv"), xlsxPath = dir.filePath("r211.xlsx");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("R211_PASSWORD", plant->password());
    env.insert("R211_ROLE_PASSWORD", plant->rolePassword());
    const auto r = exporttest::runExporter({"--server", plant->path(), "--user", plant->user(), "--company", "10",
                                            "--line", QString::number(c.line), "--date",
                                            c.date.toString("yyyy-MM-dd"), "--csv", csvPath, "--xlsx", xlsxPath},
                                           env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const Csv csv = readCsv(csvPath);
    const exporttest::Sheet sheet = exporttest::readWorkbook(xlsxPath);
    // Checked against the case first: if both outputs lost the same rows, comparing them only with
    // each other would still pass.
    ASSERT_EQ(csv.rows.size(), qsizetype(c.rows.size()));

    // The destination columns the page shows: the headings the rows carry.
    QStringList destinations;
    // Blank headings are skipped, and the k-th heading kept is paired with TOTALk further down.
    // That pairing holds as long as the filled headings come before the blank ones.
    for (int k = 1; k <= 6 && !csv.rows.isEmpty(); ++k)
        if (!csv.value(0, qPrintable(QStringLiteral("CABECALHO%1").arg(k))).trimmed().isEmpty())
            destinations << csv.value(0, qPrintable(QStringLiteral("CABECALHO%1").arg(k)));
    if (!csv.rows.isEmpty()) {
        // At most six destinations fit the page, so a case with seven expects six here.
        ASSERT_EQ(destinations.size(), std::min<qsizetype>(c.destinations.size(), 6));
    }
    // `fields` and `headings` run in parallel, and the index is the zero-based sheet column. Add
    // to both or to neither.
    QStringList fields = {"NUMERO_CAMARA", "DESCRICAO", "TOTAL_HABILITADO_ABATE", "TOTAL_PH_FORA_FAIXA",
                          "TOTAL_TEMPO_MATURACAO"};
    QStringList headings = {"Câmara", "Descrição", "Habilitados\nAbate", "PH Fora da\nFaixa", "Tempo de\nMaturação"};
    // Destinations start at index 5, column F. With two of them TOTAL1 is in F, TOTAL2 in G and
    // the closing MI column in H, so `last` is 7.
    for (int k = 1; k <= destinations.size(); ++k) {
        fields << QStringLiteral("TOTAL%1").arg(k);
        headings << destinations[k - 1];
    }
    fields << "TOTAL_MERCADO_INTERNO";
    headings << "MI";
    const int last = int(fields.size()) - 1;

    QMap<QString, QString> expected;
    expected["A1"] = "s:Mapeamento Rebaixamento PH e Maturação";
    expected[cellName(0, last)] = "s:R211";
    expected["A2"] = "s:Linha Produção:";
    expected["A3"] = "s:Data do Abate:";
    // The date is expected even when the run has no rows. C2 and A4 are filled only from a data
    // row, so on an empty run they are left out of the map and would be reported as unexpected.
    expected["C3"] = dateSerial(c.date.toString("dd/MM/yyyy"));
    if (!csv.rows.isEmpty()) {
        expected["C2"] = "s:" + csv.value(0, "P_LINHA_PRODUCAO");
        expected["C3"] = dateSerial(csv.value(0, "P_DATA_ABATE"));
        expected["A4"] = "s:" + csv.value(0, "SIF");
    }
    expected["D6"] = "s:Desclassificados";
    if (!destinations.isEmpty())
        expected["F6"] = "s:Habilitados";
    for (int col = 0; col <= last; ++col)
        expected[cellName(6, col)] = "s:" + headings[col];
    for (int row = 0; row < csv.rows.size(); ++row)
        for (int col = 0; col <= last; ++col) {
            const QString v = csv.value(row, qPrintable(fields[col]));
            // Column 1, the description, is the only text column; the others must be stored as
            // numbers.
            expected[cellName(7 + row, col)] = col == 1 ? "s:" + v : number(v);
        }
    // Rows are zero-based here: three data rows occupy sheet rows 8 to 10, and the total lands at
    // index 10, sheet row 11.
    const int totalRow = 7 + int(csv.rows.size());
    expected[cellName(totalRow, 0)] = "s:Total";
    // Starts at 2 because the "Total" label is in column 0 and column 1 has no total.
    for (int col = 2; col <= last; ++col) {
        double sum = 0;
        for (int row = 0; row < csv.rows.size(); ++row)
            sum += csv.value(row, qPrintable(fields[col])).toDouble();
        // With three rows column C expects SUM(C8:C10) and its stored result. Without rows the
        // range would run backwards, from row 8 to row 7, so a plain 0 is expected instead.
        expected[cellName(totalRow, col)] =
            csv.rows.isEmpty() ? number("0")
                               : QStringLiteral("f:SUM(%1:%2)=%3")
                                     .arg(cellName(7, col), cellName(totalRow - 1, col), number(QString::number(sum)).mid(2));
    }

    QMap<QString, QString> actual;
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it)
        actual[it.key()] = shown(it.value());
    // A missing cell reads as an empty string and so differs from every expected value, since
    // those all carry a prefix.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(actual.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    // The reverse pass finds cells the first loop cannot see, such as a stray value beside the
    // table.
    for (auto it = actual.begin(); it != actual.end(); ++it)
        EXPECT_TRUE(expected.contains(it.key())) << "unexpected cell " << it.key().toStdString() << " "
                                                 << it.value().toStdString();

    // Counts are numbers shown with thousands separators; the date is a date cell.
    EXPECT_EQ(sheet.cells.value("C3").format.toStdString(), "dd/mm/yyyy");
    for (int row = 0; row < csv.rows.size(); ++row)
        EXPECT_EQ(sheet.cells.value(cellName(7 + row, 2)).format.toStdString(), "#,##0;-#,##0");
    // Destination totals 2, 3, 4 and 6 print a zero blank, as on the page.
    for (int k = 1; k <= destinations.size(); ++k)
        EXPECT_EQ(sheet.cells.value(cellName(totalRow, 4 + k)).format.endsWith(";;@"), k == 2 || k == 3 || k == 4 || k == 6)
            << k;

    // Group headings merged over their columns; the labels over the first two.
    EXPECT_TRUE(sheet.merges.contains("D6:E6"));
    EXPECT_TRUE(sheet.merges.contains("A2:B2") && sheet.merges.contains("A3:B3")) << sheet.merges.join(' ').toStdString();
    // A single destination needs no merge, as F6 already covers its one column. With three the
    // range is F6:H6.
    if (destinations.size() > 1) {
        EXPECT_TRUE(sheet.merges.contains(QStringLiteral("F6:%1").arg(cellName(5, 4 + int(destinations.size())))))
            << sheet.merges.join(' ').toStdString();
    }
    // Sheet named after line and date, panes frozen under the headings, A4
    // portrait with the heading rows on every page.
    EXPECT_EQ(sheet.name.toStdString(), QStringLiteral("Linha %1 %2").arg(c.line).arg(c.date.toString("dd-MM-yyyy")).toStdString());
    EXPECT_EQ(sheet.frozenTopLeft.toStdString(), "A8");
    EXPECT_EQ(sheet.paperSize.toStdString(), "9");
    EXPECT_EQ(sheet.orientation.toStdString(), "portrait");
    // Only the end is compared, because the sheet name before the "!" changes with line and date.
    EXPECT_TRUE(sheet.printTitles.endsWith("!$6:$7")) << sheet.printTitles.toStdString();
    // Every column is at least as wide as what it shows under the title lines.
    for (auto it = sheet.cells.begin(); it != sheet.cells.end(); ++it) {
        if (exporttest::rowOf(it.key()) < 6)
            continue;
        int widest = 0;
        // A heading with line breaks needs only its longest line: "Habilitados\nAbate" asks for 11
        // characters.
        for (const QString &line : (it->isText() ? it->text : it->number).split('\n'))
            widest = std::max(widest, int(line.size()));
        EXPECT_GE(sheet.widths.value(exporttest::columnOf(it.key())), widest) << it.key().toStdString();
    }
}

namespace {

// The text of a workbook as a spreadsheet program prints it: converted to PDF
// by LibreOffice Calc (headless, a profile of its own in `dir`), read back.
QString printedBySpreadsheet(const QString &xlsx, const QString &dir)
{
    QProcess office;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir);
    office.setProcessEnvironment(env);
    office.setWorkingDirectory(dir);
    // HOME and the profile both lie in `dir`. With a shared profile, a LibreOffice that is already
    // running could take over the request.
    office.start("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(dir + "/profile").toString(), "--headless",
                             "--convert-to", "pdf", "--outdir", dir, xlsx});
    // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
    // After a failure the function carries on, and the caller stops on the empty text.
    EXPECT_TRUE(office.waitForFinished(180000));
    EXPECT_EQ(office.exitCode(), 0) << office.readAllStandardError().toStdString();
    const QString pdf = dir + "/" + QFileInfo(xlsx).completeBaseName() + ".pdf";
    EXPECT_TRUE(QFile::exists(pdf)) << "LibreOffice wrote no PDF: " << office.readAllStandardOutput().toStdString();
    QProcess text;
    // -layout keeps cells of one row on one line, and "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.waitForFinished(60000));
    return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

// Guards against labels cut when the workbook is opened: in the narrow first
// column, "Linha Produção:" and "Data do Abate:" stopped at the value in the
// next cell and printed as "Linha Pro" and "Data do A". Checked the way a
// user sees it, through a spreadsheet program, not only in the XML.
TEST(R211WorkbookOpened, HeadingBlockReadsWholeInASpreadsheetProgram)
{
    // A fixture of its own, because `plant` exists only while the R211Workbook suite runs.
    R211HandFixture hand;
    // The case needs destinations, as the "Habilitados" group heading is written only when there
    // are some.
    const Case &c = R211HandFixture::sixDestinations();
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("r211.xlsx");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("R211_PASSWORD", hand.password());
    env.insert("R211_ROLE_PASSWORD", hand.rolePassword());
    const auto r = exporttest::runExporter({"--server", hand.path(), "--user", hand.user(), "--company", "10", "--line",
                                            QString::number(c.line), "--date", c.date.toString("yyyy-MM-dd"), "--xlsx",
                                            xlsx},
                                           env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString printed = printedBySpreadsheet(xlsx, dir.path());
    ASSERT_FALSE(printed.isEmpty());
    for (const QString &whole : {QStringLiteral("Mapeamento Rebaixamento PH e Maturação"), QStringLiteral("Linha Produção:"),
                                 QStringLiteral("Data do Abate:"), c.date.toString("dd/MM/yyyy"),
                                 QStringLiteral("Desclassificados"), QStringLiteral("Habilitados")})
        EXPECT_TRUE(printed.contains(whole)) << whole.toStdString() << " in:\n" << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(HandCases, R211Workbook, ::testing::ValuesIn(R211HandFixture::allCases()),
                         [](const ::testing::TestParamInfo<const Case *> &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "a-b" becomes "a_b". Names must still differ after the
                             // replacement. The cast matters because isalnum is undefined for
                             // negative char values.
                             std::string n = info.param->name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });
