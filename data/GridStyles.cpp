/*
 * Builds the grid styles, the sheets that assign them to grid elements, and two outline pictures,
 * all in code. Sheets refer to styles by name, and a lookup goes from sheet to element to style
 * name to style. The lookups return pointers into the repository's own vectors, so a result is
 * valid only while the repository lives and those vectors are not changed.
 */
#include "data/GridStyles.h"

#include <QPainter>
#include <QPainterPath>

namespace data {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0x00, 0x00, 0x00);
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kButtonFace(0xD4, 0xD0, 0xC8);
const QColor kEven(0xF1, 0xF0, 0xED);
const QColor kNavy(0x0A, 0x24, 0x6A);
const QColor kDesktop(0x3A, 0x6E, 0xA5);
const QColor kHeader(0xDE, 0xDE, 0xBC);
const QColor kWindowText;  // invalid: the platform's window text

GridStyle verdana(const char *name, const QColor &background, const QColor &text)
{
    return GridStyle{QString::fromLatin1(name), background, text, QStringLiteral("Verdana"), 11, false};
}

GridStyle tahoma(const char *name, const QColor &background, const QColor &text, bool bold = false)
{
    return GridStyle{QString::fromLatin1(name), background, text, QStringLiteral("Tahoma"), 13, bold};
}

}  // namespace

// The names are the only link between the two lists and are not checked here: a style renamed in
// one place but not in the other makes styleOf return null for its elements.
StyleRepository mainStyleRepository()
{
    StyleRepository r;
    r.styles = {
        tahoma("cxStyle1", kWhite, kBlack),
        verdana("cxStyle2", kWhite, kBlack),        // Content
        verdana("cxStyle3", kEven, kBlack),         // ContentEven
        verdana("cxStyle4", kWhite, kBlack),        // ContentOdd
        verdana("cxStyle5", kButtonFace, kBlack),   // Footer
        verdana("cxStyle6", kGrey, kButtonFace),    // Group
        verdana("cxStyle7", kDesktop, kWhite),      // GroupByBox
        verdana("cxStyle8", kHeader, kWindowText),  // Header
        verdana("cxStyle9", kNavy, kWhite),         // Inactive
        verdana("cxStyle10", kButtonFace, kBlack),  // Indicator
        verdana("cxStyle11", kWhite, kNavy),        // Preview
        verdana("cxStyle12", kNavy, kWhite),        // Selection
        tahoma("cxStyle13", kButtonFace, kBlack),   // BandHeader
        // Styles of no sheet, in the same colours.
        tahoma("cxStyle14", kButtonFace, kBlack, true),
        tahoma("cxStyle15", kWhite, kBlack),
        tahoma("cxStyle16", kEven, kBlack),
        tahoma("cxStyle17", kNavy, kWhite, true),
        tahoma("cxStyle18", kHeader, kBlack, true),
        tahoma("cxStyle19", kWhite, kNavy),
        tahoma("cxStyle20", kButtonFace, kBlack),
        tahoma("cxStyle21", kDesktop, kWhite, true),
        tahoma("cxStyle22", kGrey, kButtonFace),
        tahoma("cxStyle23", kWhite, kBlack, true),
    };
    // Copied into both sheets, so a change here reaches plain and banded views alike.
    const std::vector<GridStyleAssignment> common = {
        {QStringLiteral("Content"), QStringLiteral("cxStyle2")},
        {QStringLiteral("ContentEven"), QStringLiteral("cxStyle3")},
        {QStringLiteral("ContentOdd"), QStringLiteral("cxStyle4")},
        {QStringLiteral("Inactive"), QStringLiteral("cxStyle9")},
        {QStringLiteral("Selection"), QStringLiteral("cxStyle12")},
        {QStringLiteral("Footer"), QStringLiteral("cxStyle5")},
        {QStringLiteral("Group"), QStringLiteral("cxStyle6")},
        {QStringLiteral("GroupByBox"), QStringLiteral("cxStyle7")},
        {QStringLiteral("Header"), QStringLiteral("cxStyle8")},
        {QStringLiteral("Indicator"), QStringLiteral("cxStyle10")},
        {QStringLiteral("Preview"), QStringLiteral("cxStyle11")},
    };
    GridStyleSheet plain{QStringLiteral("Default"), QStringLiteral("Windows Standard"), common};
    GridStyleSheet banded{QStringLiteral("Default2"), QStringLiteral("Windows Standard"), common};
    // Only the banded sheet knows this element: styleOf("Default", "BandHeader") is null, while
    // "Default2" gives cxStyle13.
    banded.assignments.push_back({QStringLiteral("BandHeader"), QStringLiteral("cxStyle13")});
    r.sheets = {plain, banded};
    return r;
}

// Exact match with case; the first hit counts, and an unknown name gives null.
const GridStyle *StyleRepository::style(const QString &name) const
{
    for (const GridStyle &s : styles)
        if (s.name == name)
            return &s;
    return nullptr;
}

const GridStyleSheet *StyleRepository::sheet(const QString &name) const
{
    for (const GridStyleSheet &s : sheets)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Null has three causes: no such sheet, no assignment for the element, or an assignment naming a
// style that is not in the list. For example, "Default" and "Header" lead to cxStyle8, Verdana on
// kHeader.
const GridStyle *StyleRepository::styleOf(const QString &sheetName, const QString &element) const
{
    const GridStyleSheet *s = sheet(sheetName);
    if (!s)
        return nullptr;
    for (const GridStyleAssignment &a : s->assignments)
        if (a.element == element)
            return style(a.style);
    return nullptr;
}

std::vector<QImage> outlineImages()
{
    // Drawn, not loaded: the pictures are plain outlines.
    const auto picture = [](int outlines) {
        QImage image(48, 70, QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined pixels, so it is cleared before anything is drawn.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 2.0));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < outlines; ++i) {
            // Each further outline lies 6 pixels inside the one before. The first has inset 4, so
            // 40 x 62 with radius 40 / 2.5 = 16; the second has inset 10, so 28 x 50 with radius
            // 11.2.
            const double inset = 4.0 + 6.0 * i;
            const QRectF shape(inset, inset, 48 - 2 * inset, 70 - 2 * inset);
            p.drawRoundedRect(shape, shape.width() / 2.5, shape.width() / 2.5);
        }
        // The painter has to let go of the image before it is returned, since p itself is
        // destroyed only after the return value is made.
        p.end();
        return image;
    };
    return {picture(1), picture(2)};
}

}  // namespace data
