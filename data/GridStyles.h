#pragma once
// The data module's shared grid styles and image lists. They are part of the
// module's data (a grid of a later window may take them); no window of this
// module uses them.
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace data {

struct GridStyle {
    QString name;  // "cxStyle1" ... "cxStyle23"
    QColor background;
    // An invalid colour stands for the platform's window-text colour.
    QColor text;
    QString fontFamily;
    int fontPixelHeight = 0;  // Verdana 11 px is 8 pt at 96 dpi, Tahoma 13 px is 10 pt
    bool bold = false;
};

// Which style a grid element takes ("Content", "Header", ...).
struct GridStyleAssignment {
    QString element;
    QString style;
};

struct GridStyleSheet {
    QString name;     // "Default" (plain table views), "Default2" (banded table views)
    QString caption;  // both "Windows Standard"
    std::vector<GridStyleAssignment> assignments;
};

struct StyleRepository {
    std::vector<GridStyle> styles;
    std::vector<GridStyleSheet> sheets;

    const GridStyle *style(const QString &name) const;
    const GridStyleSheet *sheet(const QString &name) const;
    // The style an element of a sheet takes, or none.
    const GridStyle *styleOf(const QString &sheet, const QString &element) const;
};

StyleRepository mainStyleRepository();

// The two transparent 48 x 70 pictures both image lists hold: the outline of
// an upright rounded shape, and the same with a double outline.
std::vector<QImage> outlineImages();

}  // namespace data
