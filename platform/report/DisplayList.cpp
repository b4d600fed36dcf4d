/*
 * Implements the queries, equality and shared pools of a generated report. A page keeps its items
 * in one vector of variants, and the typed views filter it in drawing order. Text runs and image
 * items refer to fonts and pictures by index into the Document's pools, which these functions only
 * append to, so indices already handed out stay valid.
 */
#include "platform/report/DisplayList.h"

#include <QStringList>

namespace report {

namespace {
// The pointers lead into the page's own vector: adding or removing items can leave them dangling.
template <typename T>
std::vector<const T *> itemsOf(const std::vector<PageItem> &items)
{
    std::vector<const T *> out;
    for (const PageItem &item : items)
        if (const T *p = std::get_if<T>(&item))
            out.push_back(p);
    return out;
}
}  // namespace

std::vector<const TextRun *> Page::texts() const { return itemsOf<TextRun>(items); }
std::vector<const LineItem *> Page::lines() const { return itemsOf<LineItem>(items); }
std::vector<const RectItem *> Page::rects() const { return itemsOf<RectItem>(items); }
std::vector<const ImageItem *> Page::images() const { return itemsOf<ImageItem>(items); }

QStringList Page::textStrings() const
{
    QStringList out;
    for (const TextRun *t : texts())
        out << t->text;
    return out;
}

std::size_t Page::memoryBytes() const
{
    // Uses capacity, not size, so reserved slots count too. Pooled fonts and pictures belong to
    // the Document and are left out.
    std::size_t bytes = sizeof(Page) + items.capacity() * sizeof(PageItem);
    // A string with capacity 10 adds 24 + 22 = 46 bytes, rounded up to 48.
    for (const TextRun *t : texts()) {
        // The string's block: header plus UTF-16 data, rounded up by malloc.
        // Counted on every page even when shared, so the figure errs high.
        if (!t->text.isEmpty())
            bytes += ((24 + (t->text.capacity() + 1) * 2 + 15) / 16) * 16;
    }
    return bytes;
}

bool Page::operator==(const Page &other) const
{
    // Items must match in order. Fonts and pictures are compared by index, so the result is
    // meaningful only where both pages use the same pools.
    return number == other.number && items == other.items;
}

std::uint16_t Document::fontIndex(const FontStyle &font)
{
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == font)
            return std::uint16_t(i);
    fonts.push_back(font);
    return std::uint16_t(fonts.size() - 1);
}

int Document::imageIndex(const QImage &image)
{
    // The cache key is a cheap test for shared pixel data. A deep copy, such as the one
    // Image::setPicture makes, has another key and is found by comparing the pixels.
    for (std::size_t i = 0; i < images.size(); ++i)
        if (images[i].cacheKey() == image.cacheKey() || images[i] == image)
            return int(i);
    images.push_back(image);
    return int(images.size() - 1);
}

bool operator==(const TextRun &a, const TextRun &b)
{
    // Coordinates are compared exactly, without tolerance. A field added to the struct must be
    // added here too, or page comparison will miss it.
    return a.boxLeft == b.boxLeft && a.boxTop == b.boxTop && a.boxWidth == b.boxWidth
        && a.boxHeight == b.boxHeight && a.x == b.x && a.y == b.y && a.text == b.text
        && a.color == b.color && a.font == b.font && a.align == b.align
        && a.awaitsPageCount == b.awaitsPageCount && a.clip == b.clip;
}

bool operator==(const LineItem &a, const LineItem &b)
{
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2
        && a.widthPt == b.widthPt && a.color == b.color;
}

bool operator==(const RectItem &a, const RectItem &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height
        && a.fill == b.fill && a.penColor == b.penColor && a.penWidthPt == b.penWidthPt
        && a.filled == b.filled && a.outlined == b.outlined;
}

bool operator==(const ImageItem &a, const ImageItem &b)
{
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height
        && a.image == b.image;
}

}  // namespace report
