#pragma once
// Text measurement in page units, the same for every device: fonts are
// measured at the layout resolution (1/7200 inch), never at a screen's DPI.
#include "platform/report/DisplayList.h"

#include <QFont>

namespace report {

// The font a run is measured and painted with: pixel size in layout units.
QFont layoutFont(const FontStyle &style);

struct TextExtent {
    double widthMm = 0;
    double ascentMm = 0;
    double heightMm = 0;
};

TextExtent measureText(const FontStyle &style, const QString &text);

// Places a run inside its box: x from the alignment, baseline y from the top.
void placeText(TextRun &run, const FontStyle &style);

}  // namespace report
