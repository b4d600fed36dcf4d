#include "platform/report/TextMetrics.h"

#include "platform/report/Units.h"

#include <QFontMetricsF>
#include <QHash>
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
    font.setKerning(true);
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

const QFontMetricsF &metricsFor(const FontSpec &spec)
{
    // Generation runs on the user-interface thread only.
    static QHash<FontKey, std::shared_ptr<QFontMetricsF>> cache;
    auto it = cache.find(FontKey{spec});
    if (it == cache.end())
        it = cache.insert(FontKey{spec}, std::make_shared<QFontMetricsF>(layoutFont(spec)));
    return **it;
}
}  // namespace

TextExtent measureText(const FontSpec &spec, const QString &text)
{
    const QFontMetricsF &fm = metricsFor(spec);
    TextExtent e;
    e.widthMm = layoutUnitsToMm(fm.horizontalAdvance(text));
    e.ascentMm = layoutUnitsToMm(fm.ascent());
    e.heightMm = layoutUnitsToMm(fm.height());
    return e;
}

void placeText(TextRun &run, const FontSpec &spec)
{
    const TextExtent e = measureText(spec, run.text);
    switch (run.align) {
    case TextAlign::Left:
        run.x = run.boxLeft;
        break;
    case TextAlign::Center:
        run.x = float(run.boxLeft + (run.boxWidth - e.widthMm) / 2.0);
        break;
    case TextAlign::Right:
        run.x = float(run.boxLeft + run.boxWidth - e.widthMm);
        break;
    }
    run.y = float(run.boxTop + e.ascentMm);
}

}  // namespace report
