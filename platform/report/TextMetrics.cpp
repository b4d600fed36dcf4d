#include "platform/report/TextMetrics.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>

namespace report {

QFont layoutFont(const FontStyle &style)
{
    QFont font(style.family);
    // One point is 100 layout units.
    font.setPixelSize(qMax(1, qRound(style.pointSize * kLayoutUnitsPerInch / kPointsPerInch)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No kerning: a text is as wide as the sum of its characters everywhere.
    font.setKerning(false);
    return font;
}

namespace {
struct FontKey {
    FontStyle style;
    bool operator==(const FontKey &o) const { return style == o.style; }
};
size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.style.family, k.style.pointSize, k.style.bold, k.style.italic);
}

// A font's metrics at the layout resolution, with the advance of each
// character kept once measured: a text's width is the sum of its
// characters' advances (layout fonts do not kern, so painting agrees).
struct FontMetrics {
    explicit FontMetrics(const FontStyle &style) : fm(layoutFont(style))
    {
        ascent = fm.ascent();
        height = fm.height();
        latin.fill(-1.0);
    }
    double advance(QChar c)
    {
        if (c.unicode() < latin.size()) {
            double &a = latin[c.unicode()];
            if (a < 0)
                a = fm.horizontalAdvance(c);
            return a;
        }
        auto it = other.find(c.unicode());
        if (it == other.end())
            it = other.insert(c.unicode(), fm.horizontalAdvance(c));
        return *it;
    }
    double width(const QString &text)
    {
        double w = 0;
        for (QChar c : text) {
            if (c.isSurrogate())
                return fm.horizontalAdvance(text);
            w += advance(c);
        }
        return w;
    }

    QFontMetricsF fm;
    double ascent = 0;
    double height = 0;
    std::array<double, 0x250> latin;
    QHash<char16_t, double> other;
};

FontMetrics &metricsFor(const FontStyle &style)
{
    // Generation runs on the user-interface thread only.
    static QHash<FontKey, std::shared_ptr<FontMetrics>> cache;
    static FontStyle lastStyle;
    static FontMetrics *last = nullptr;
    if (last && style == lastStyle)
        return *last;
    auto it = cache.find(FontKey{style});
    if (it == cache.end())
        it = cache.insert(FontKey{style}, std::make_shared<FontMetrics>(style));
    lastStyle = style;
    last = it->get();
    return *last;
}
}  // namespace

TextExtent measureText(const FontStyle &style, const QString &text)
{
    FontMetrics &m = metricsFor(style);
    TextExtent e;
    e.widthMm = layoutUnitsToMm(m.width(text));
    e.ascentMm = layoutUnitsToMm(m.ascent);
    e.heightMm = layoutUnitsToMm(m.height);
    return e;
}

namespace {
double ascentMm(const FontStyle &style)
{
    return layoutUnitsToMm(metricsFor(style).ascent);
}
}  // namespace

void placeText(TextRun &run, const FontStyle &style)
{
    switch (run.align) {
    case TextAlign::Left:
        run.x = run.boxLeft;
        break;
    case TextAlign::Center:
        run.x = float(run.boxLeft + (run.boxWidth - measureText(style, run.text).widthMm) / 2.0);
        break;
    case TextAlign::Right:
        run.x = float(run.boxLeft + run.boxWidth - measureText(style, run.text).widthMm);
        break;
    }
    run.y = float(run.boxTop + ascentMm(style));
}

}  // namespace report
