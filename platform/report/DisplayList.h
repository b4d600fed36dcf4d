#pragma once
// A generated report: pages as display lists (text runs, lines, rectangles,
// images) in page coordinates, millimetres from the paper's top-left corner.
// Fonts and pictures are pooled per document so that a page stays small.
#include <QImage>
#include <QRgb>
#include <QSizeF>
#include <QString>
#include <cstdint>
#include <variant>
#include <vector>

namespace report {

enum class TextAlign : std::uint8_t { Left, Center, Right };

struct FontStyle {
    QString family = QStringLiteral("Arial");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontStyle &) const = default;
};

// One line of text. The box is the element's frame; (x, y) is the start of
// the baseline, worked out from the box, the alignment and the text width.
struct TextRun {
    float boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0;
    float x = 0, y = 0;
    QString text;
    QRgb color = 0xff000000;
    std::uint16_t font = 0;
    TextAlign align = TextAlign::Left;
    // "Page N of M": the text is completed once the page count is known.
    bool awaitsPageCount = false;
    // A description in a fixed frame: ink that would fall outside the box is
    // cut at its edges on every device. Never set for numbers and captions.
    bool clip = false;
};

struct LineItem {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float widthPt = 0.75f;
    QRgb color = 0xff000000;
};

struct RectItem {
    float x = 0, y = 0, width = 0, height = 0;
    QRgb fill = 0xffffffff;
    QRgb penColor = 0xff000000;
    float penWidthPt = 0.75f;
    bool filled = true;
    bool outlined = true;
};

struct ImageItem {
    float x = 0, y = 0, width = 0, height = 0;
    int image = -1;  // index into Document::images
};

using PageItem = std::variant<TextRun, LineItem, RectItem, ImageItem>;

struct Page {
    int number = 0;  // 1-based
    std::vector<PageItem> items;  // drawing order

    std::vector<const TextRun *> texts() const;
    std::vector<const LineItem *> lines() const;
    std::vector<const RectItem *> rects() const;
    std::vector<const ImageItem *> images() const;
    // The texts of the runs, in drawing order.
    QStringList textStrings() const;
    // Approximate heap and object bytes held by this page.
    std::size_t memoryBytes() const;
    bool operator==(const Page &) const;
};

struct Document {
    QString name;
    QSizeF paperMm{210.0, 297.0};
    std::vector<FontStyle> fonts;
    std::vector<QImage> images;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // Index of the font in the pool, adding it when new.
    std::uint16_t fontIndex(const FontStyle &font);
    // Index of the picture in the pool; the same picture is stored once.
    int imageIndex(const QImage &image);
};

bool operator==(const TextRun &a, const TextRun &b);
bool operator==(const LineItem &a, const LineItem &b);
bool operator==(const RectItem &a, const RectItem &b);
bool operator==(const ImageItem &a, const ImageItem &b);

}  // namespace report
