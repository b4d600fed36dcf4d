#include "platform/report/TextMetrics.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>

namespace report {

QFont layoutFont(const FontSpec &spec)
{
    QFont font(spec.family);
    // One point is 100 layout units.
    font.setPixelSize(qMax(1, qRound(spec.pointSize * kLayoutUnitsPerInch / kPointsPerInch)));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // No kerning: a text is as wide as the sum of its characters everywhere.
    font.setKerning(false);
    return font;
}

namespace {
struct FontKey {
    FontSpec spec;
    bool operator==(const FontKey &o) const { return spec == o.spec; }
};
size_t qHash(const FontKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.spec.family, k.spec.pointSize, k.spec.bold, k.spec.italic);
}

// A font's metrics at the layout resolution, with the advance of each
// character kept once measured: a text's width is the sum of its
// characters' advances (layout fonts do not kern, so painting agrees).
struct FontMetrics {
    explicit FontMetrics(const FontSpec &spec) : fm(layoutFont(spec))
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

FontMetrics &metricsFor(const FontSpec &spec)
{
    // Generation runs on the user-interface thread only.
    static QHash<FontKey, std::shared_ptr<FontMetrics>> cache;
    static FontSpec lastSpec;
    static FontMetrics *last = nullptr;
    if (last && spec == lastSpec)
        return *last;
    auto it = cache.find(FontKey{spec});
    if (it == cache.end())
        it = cache.insert(FontKey{spec}, std::make_shared<FontMetrics>(spec));
    lastSpec = spec;
    last = it->get();
    return *last;
}
}  // namespace

TextExtent measureText(const FontSpec &spec, const QString &text)
{
    FontMetrics &m = metricsFor(spec);
    TextExtent e;
    e.widthMm = layoutUnitsToMm(m.width(text));
    e.ascentMm = layoutUnitsToMm(m.ascent);
    e.heightMm = layoutUnitsToMm(m.height);
    return e;
}

namespace {
double ascentMm(const FontSpec &spec)
{
    return layoutUnitsToMm(metricsFor(spec).ascent);
}
}  // namespace

void placeText(TextRun &run, const FontSpec &spec)
{
    switch (run.align) {
    case TextAlign::Left:
        run.x = run.boxLeft;
        break;
    case TextAlign::Center:
        run.x = float(run.boxLeft + (run.boxWidth - measureText(spec, run.text).widthMm) / 2.0);
        break;
    case TextAlign::Right:
        run.x = float(run.boxLeft + run.boxWidth - measureText(spec, run.text).widthMm);
        break;
    }
    run.y = float(run.boxTop + ascentMm(spec));
}

}  // namespace report
