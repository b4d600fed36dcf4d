#pragma once
// The one replay of a page: paints its display list on any QPainter (screen,
// printer, PDF, PNG), mapping the paper onto the given target rectangle.
#include "platform/report/DisplayList.h"

#include <QRectF>

class QPainter;

namespace report {

void paintPage(QPainter &painter, const Document &doc, const Page &page, const QRectF &target);

// A page rendered to an image, white paper, at the given resolution.
QImage renderPage(const Document &doc, const Page &page, double dpi);

}  // namespace report
