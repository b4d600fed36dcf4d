/*
 * Paints a page's items in list order, so later items cover earlier ones. paintPage() scales the
 * paper to the target and converts millimetres to layout units, and renderPage() calls it on a
 * white image. While painting, the font and text colour last set are tracked, so every step that
 * changes the painter's pen must keep that record true.
 */
#include "platform/report/PagePainter.h"

#include "platform/report/TextMetrics.h"
#include "platform/report/Units.h"

#include <QPainter>

namespace report {

namespace {
QRectF luRect(float x, float y, float w, float h)
{
    return QRectF(mmToLayoutUnits(x), mmToLayoutUnits(y), mmToLayoutUnits(w), mmToLayoutUnits(h));
}

// True when the run's text, as measured for layout, reaches past its box.
bool overflowsBox(const TextRun &t, const FontStyle &style)
{
    // Keeps float rounding from causing a clip: a box from 10 to 40 lets text reach 40.01 before
    // it counts as overflowing.
    constexpr float kSlackMm = 0.01f;
    const TextExtent e = measureText(style, t.text);
    // The run's y is the text's baseline, so its top lies one ascent higher.
    const double top = t.y - e.ascentMm;
    return t.x < t.boxLeft - kSlackMm || t.x + e.widthMm > t.boxLeft + t.boxWidth + kSlackMm
        || top < t.boxTop - kSlackMm || top + e.heightMm > t.boxTop + t.boxHeight + kSlackMm;
}

QPen penOf(QRgb color, float widthPt)
{
    QPen pen{QColor::fromRgba(color)};
    pen.setWidthF(widthPt * kLayoutUnitsPerInch / kPointsPerInch);
    // Flat caps end a line exactly at its end points; square ones would add half the pen width at
    // each end.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}
}  // namespace

void paintPage(QPainter &painter, const Document &doc, const Page &page, const QRectF &target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Moved before scaling, so the target's corner is taken in the painter's incoming units.
    painter.translate(target.topLeft());
    painter.scale(target.width() / mmToLayoutUnits(doc.paperMm.width()),
                  target.height() / mmToLayoutUnits(doc.paperMm.height()));

    std::vector<QFont> fonts;
    fonts.reserve(doc.fonts.size());
    for (const FontStyle &style : doc.fonts)
        fonts.push_back(layoutFont(style));

    // State changes cost in every device (a PDF writes each one): set the
    // font and the pen only when they change.
    int currentFont = -1;
    QRgb currentTextColor = 0;
    bool textPen = false;
    for (const PageItem &item : page.items) {
        if (const auto *t = std::get_if<TextRun>(&item)) {
            // A run with no text or with a font index outside the document's list is skipped.
            if (t->text.isEmpty() || t->font >= fonts.size())
                continue;
            if (t->font != currentFont) {
                painter.setFont(fonts[t->font]);
                currentFont = t->font;
            }
            if (!textPen || t->color != currentTextColor) {
                painter.setPen(QColor::fromRgba(t->color));
                currentTextColor = t->color;
                textPen = true;
            }
            const QPointF origin(mmToLayoutUnits(t->x), mmToLayoutUnits(t->y));
            // Only a run that does not fit pays for a clip (a PDF writes each one).
            if (t->clip && overflowsBox(*t, doc.fonts[t->font])) {
                // restore() drops the clip and brings back the same font and pen, so the tracked
                // state still holds afterwards.
                painter.save();
                painter.setClipRect(luRect(t->boxLeft, t->boxTop, t->boxWidth, t->boxHeight), Qt::IntersectClip);
                painter.drawText(origin, t->text);
                painter.restore();
            } else {
                painter.drawText(origin, t->text);
            }
        } else if (const auto *l = std::get_if<LineItem>(&item)) {
            painter.setPen(penOf(l->color, l->widthPt));
            // The line's pen replaced the text pen, so the next run must set its own even when its
            // colour has not changed.
            textPen = false;
            painter.drawLine(QPointF(mmToLayoutUnits(l->x1), mmToLayoutUnits(l->y1)),
                             QPointF(mmToLayoutUnits(l->x2), mmToLayoutUnits(l->y2)));
        } else if (const auto *r = std::get_if<RectItem>(&item)) {
            painter.setPen(r->outlined ? penOf(r->penColor, r->penWidthPt) : QPen(Qt::NoPen));
            textPen = false;
            painter.setBrush(r->filled ? QBrush(QColor::fromRgba(r->fill)) : QBrush(Qt::NoBrush));
            painter.drawRect(luRect(r->x, r->y, r->width, r->height));
            painter.setBrush(Qt::NoBrush);
        } else if (const auto *i = std::get_if<ImageItem>(&item)) {
            if (i->image >= 0 && i->image < int(doc.images.size()))
                painter.drawImage(luRect(i->x, i->y, i->width, i->height), doc.images[size_t(i->image)]);
        }
    }
    painter.restore();
}

// The pixel size is the paper in inches times dpi, rounded: 210 by 297 mm at 254 dpi gives 2100 by
// 2970.
QImage renderPage(const Document &doc, const Page &page, double dpi)
{
    const QSize size(qRound(mmToInches(doc.paperMm.width()) * dpi),
                     qRound(mmToInches(doc.paperMm.height()) * dpi));
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    // A new QImage holds uninitialised pixels, so the paper is filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, doc, page, QRectF(QPointF(0, 0), QSizeF(size)));
    // Ends painting before the image is handed out, as the painter still refers to it.
    painter.end();
    return image;
}

}  // namespace report
