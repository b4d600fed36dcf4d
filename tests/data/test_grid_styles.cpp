// Global_Library's shared grid styles and image lists against the module's
// table of them.
#include "data/U_Global_Library.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// One expected element of a grid sheet: the style assigned to it and how that style looks. Rows
// with onlyInDefault2 set must be absent from the sheet "Default".
struct SheetRow {
    const char *element;
    const char *style;
    const char *background;  // #RRGGBB
    const char *text;        // #RRGGBB, or "window text"
    const char *font;
    int pixels;
    bool onlyInDefault2;
};

// Eleven rows hold for both sheets and BandHeader for "Default2" alone. The sheets are also
// compared by count, so an element added to a sheet needs a row here.
const SheetRow kTable[] = {
    {"Content", "cxStyle2", "#ffffff", "#000000", "Verdana", 11, false},
    {"ContentEven", "cxStyle3", "#f1f0ed", "#000000", "Verdana", 11, false},
    {"ContentOdd", "cxStyle4", "#ffffff", "#000000", "Verdana", 11, false},
    {"Inactive", "cxStyle9", "#0a246a", "#ffffff", "Verdana", 11, false},
    {"Selection", "cxStyle12", "#0a246a", "#ffffff", "Verdana", 11, false},
    {"Footer", "cxStyle5", "#d4d0c8", "#000000", "Verdana", 11, false},
    {"Group", "cxStyle6", "#808080", "#d4d0c8", "Verdana", 11, false},
    {"GroupByBox", "cxStyle7", "#3a6ea5", "#ffffff", "Verdana", 11, false},
    {"Header", "cxStyle8", "#dedebc", "window text", "Verdana", 11, false},
    {"Indicator", "cxStyle10", "#d4d0c8", "#000000", "Verdana", 11, false},
    {"Preview", "cxStyle11", "#ffffff", "#0a246a", "Verdana", 11, false},
    {"BandHeader", "cxStyle13", "#d4d0c8", "#000000", "Tahoma", 13, true},
};

// Where a horizontal line through the picture's middle crosses an outline.
int outlineCrossings(const QImage &image)
{
    // Counts the steps from clear to ink, so a stroke several pixels wide counts once: clear, ink,
    // ink, clear, ink gives 2. Pixels with an alpha of 128 or less, such as faint smoothed edges,
    // count as clear.
    int crossings = 0;
    bool inInk = false;
    const int y = image.height() / 2;
    for (int x = 0; x < image.width(); ++x) {
        const bool ink = qAlpha(image.pixel(x, y)) > 128;
        crossings += ink && !inInk;
        inInk = ink;
    }
    return crossings;
}

}  // namespace

TEST(GridStyles, SheetsAssignTheTabledStyles)
{
    TGlobal_Library library;
    const data::StyleRepository &repo = library.Main_StyleRepository;
    for (const char *sheetName : {"Default", "Default2"}) {
        const data::GridStyleSheet *sheet = repo.sheet(QString::fromLatin1(sheetName));
        ASSERT_NE(sheet, nullptr) << sheetName;
        EXPECT_EQ(sheet->caption, QStringLiteral("Windows Standard"));
        const bool banded = QByteArray(sheetName) == "Default2";
        size_t expectedElements = 0;
        for (const SheetRow &row : kTable) {
            const data::GridStyle *style = repo.styleOf(sheet->name, QString::fromLatin1(row.element));
            // An element the sheet does not assign must come back as null, not as some fallback
            // style.
            if (row.onlyInDefault2 && !banded) {
                EXPECT_EQ(style, nullptr) << sheetName << " " << row.element;
                continue;
            }
            ++expectedElements;
            ASSERT_NE(style, nullptr) << sheetName << " " << row.element;
            const std::string where = std::string(sheetName) + " " + row.element;
            EXPECT_EQ(style->name, QString::fromLatin1(row.style)) << where;
            EXPECT_EQ(style->background.name(), QString::fromLatin1(row.background)) << where;
            // "window text" means that the style sets no text colour of its own, which shows as an
            // invalid QColor.
            if (QByteArray(row.text) == "window text")
                EXPECT_FALSE(style->text.isValid()) << where;
            else
                EXPECT_EQ(style->text.name(), QString::fromLatin1(row.text)) << where;
            EXPECT_EQ(style->fontFamily, QString::fromLatin1(row.font)) << where;
            EXPECT_EQ(style->fontPixelHeight, row.pixels) << where;
        }
        // The loop finds only missing or differing elements; the count, 11 for "Default" and 12
        // for "Default2", also catches one that the table does not list.
        EXPECT_EQ(sheet->assignments.size(), expectedElements) << sheetName;
    }
}

// The three checks work together: 23 entries with 23 different names, among them each of cxStyle1
// to cxStyle23, leave no room for a duplicate or a stray name.
TEST(GridStyles, RepositoryHoldsCxStyle1ToCxStyle23Once)
{
    TGlobal_Library library;
    const data::StyleRepository &repo = library.Main_StyleRepository;
    QSet<QString> names;
    for (const data::GridStyle &s : repo.styles)
        names.insert(s.name);
    EXPECT_EQ(repo.styles.size(), 23u);
    EXPECT_EQ(names.size(), 23);
    for (int i = 1; i <= 23; ++i)
        EXPECT_TRUE(names.contains(QStringLiteral("cxStyle%1").arg(i))) << i;
    // The styles of no sheet are Tahoma 10 pt.
    for (int i : {1, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23}) {
        // These eleven numbers and the twelve styles in kTable, cxStyle2 to cxStyle13, make up the
        // 23.
        const data::GridStyle *s = repo.style(QStringLiteral("cxStyle%1").arg(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fontFamily, QStringLiteral("Tahoma")) << i;
        // At 96 dpi, 10 pt is 10 * 96 / 72 = 13.3 pixels, held as the whole number 13.
        EXPECT_EQ(s->fontPixelHeight, 13) << i;
    }
}

TEST(GridStyles, BothImageListsHoldTheSameTwoOutlines)
{
    TGlobal_Library library;
    for (const auto *list : {&library.ImageListPneus, &library.ImageListVeiculos}) {
        // An ASSERT, because the code below reads entries 0 and 1 and must not run on a shorter
        // list.
        ASSERT_EQ(list->size(), 2u);
        for (const QImage &image : *list) {
            EXPECT_EQ(image.size(), QSize(48, 70));
            EXPECT_TRUE(image.hasAlphaChannel());
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "transparent around the shape";
            // The point (24, 35) is the middle of a 48 x 70 picture and lies on the row that
            // outlineCrossings scans.
            EXPECT_EQ(qAlpha(image.pixel(24, 35)), 0) << "an outline, not a filled shape";
        }
        // A line through the middle meets a closed outline once on the left and once on the right,
        // so one outline gives 2 and two nested ones give 4.
        EXPECT_EQ(outlineCrossings((*list)[0]), 2) << "one outline";
        EXPECT_EQ(outlineCrossings((*list)[1]), 4) << "a double outline";
    }
    EXPECT_EQ(library.ImageListPneus[0], library.ImageListVeiculos[0]);
    EXPECT_EQ(library.ImageListPneus[1], library.ImageListVeiculos[1]);
}
