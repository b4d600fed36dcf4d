// TNumEdit::TextToValue on arbitrary text, against a plain reading of the
// same rule: the digits and the first decimal separator count, a leading "-"
// makes the number negative, everything else is skipped.
#include "fuzz/FuzzSupport.h"
#include "framework/NumEdit.h"

#include <QLocale>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Collects the accepted characters into a C number and lets strtod read it. Only a minus in first
// place counts: "-12" gives -12, while "1-2" gives 12.
double reference(const QString &text, QChar sep)
{
    // The leading zero keeps the string readable when no digit follows or the separator comes
    // first: ",5" becomes "0.5".
    std::string collected = "0";
    bool haveSep = false;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            collected += char(c.unicode());
        else if (c == sep && !haveSep) {
            collected += '.';
            haveSep = true;
        }
    }
    double v = std::strtod(collected.c_str(), nullptr);
    if (text.startsWith(u'-'))
        v = -v;
    // Turns negative zero, as from "-0", into plain zero.
    return v == 0 ? 0.0 : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool localeSet = [] {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        return true;
    }();
    (void)localeSet;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double v = TNumEdit::TextToValue(text);
    // Checked first, because a NaN would slip through the sign check below.
    fuzz::check(!std::isnan(v), "NaN", text);
    const double r = reference(text, QLocale().decimalPoint().at(0));
    // Hundreds of digits can overflow strtod to infinity, which leaves no number to compare with;
    // the sign check still applies.
    if (std::isfinite(r))
        fuzz::check(v == r || std::abs(v - r) <= std::abs(r) * 1e-15, "value differs from the rule",
                    text + QStringLiteral(" -> ") + QString::number(v, 'g', 17) + QStringLiteral(" expected ")
                        + QString::number(r, 'g', 17));
    fuzz::check(!(v < 0) || text.startsWith(u'-'), "negative without a leading minus", text);
    return 0;
}
