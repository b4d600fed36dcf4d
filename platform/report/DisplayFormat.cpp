/*
 * Turns field values into printed text. formatValue picks the route by the variant's type: numbers
 * with a pattern go to formatNumber, which chooses a section by sign and lets formatSection build
 * the digits, while dates go to formatDateTime, which rewrites the pattern in Qt's own syntax.
 * Separators and the minus sign come from the locale passed in, and no state is kept between
 * calls.
 */
#include "platform/report/DisplayFormat.h"

#include "platform/text/LocaleSeparators.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace report {

namespace {

bool isNumberChar(QChar c)
{
    return c == u'#' || c == u'0' || c == u',' || c == u'.';
}

QString groupThousands(const QString &digits, const QString &separator)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A separator goes wherever a multiple of three digits remains: 1234567 breaks before the
        // 2 and the 5. The test on i keeps 123456 from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits[i];
    }
    return out;
}

// One section of a number pattern applied to a non-negative value.
QString formatSection(double value, const QString &section, const QLocale &locale)
{
    // Text outside the first and last pattern characters is copied as it stands: "R$ #,0.00" has
    // the prefix "R$ " and the body "#,0.00".
    int first = -1, last = -1;
    for (int i = 0; i < section.size(); ++i) {
        if (isNumberChar(section[i])) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return section;  // all literal
    const QString prefix = section.left(first);
    const QString suffix = section.mid(last + 1);
    const QString body = section.mid(first, last - first + 1);

    const bool thousands = body.contains(u',');
    const int dot = int(body.indexOf(u'.'));
    const QString intPart = dot < 0 ? body : body.left(dot);
    const QString fracPart = dot < 0 ? QString() : body.mid(dot + 1);
    // Each '0' is a required digit. A '#' before the point sets no limit, as larger integers print
    // in full; after the point it allows one more decimal.
    const int minInt = int(intPart.count(u'0'));
    const int minFrac = int(fracPart.count(u'0'));
    const int maxFrac = minFrac + int(fracPart.count(u'#'));

    // Rounding comes before the split, so a carry reaches the integer part: 9.996 with two
    // decimals becomes "10.00". QString::number writes '.' in any locale, which the split relies
    // on.
    const QString fixed = QString::number(value, 'f', maxFrac);
    const int fixedDot = int(fixed.indexOf(u'.'));
    QString digits = fixedDot < 0 ? fixed : fixed.left(fixedDot);
    QString frac = fixedDot < 0 ? QString() : fixed.mid(fixedDot + 1);
    // Drops only the optional zeros: 2.5 under "0.0##" is fixed as "2.500" and ends with the
    // decimals "5".
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    // Without a required integer digit a lone zero disappears, so 0 under "#.##" prints as empty
    // text.
    if (digits == u"0" && minInt == 0)
        digits.clear();
    // Padding precedes grouping so that the added zeros are grouped too: 7 under "0,000" becomes
    // "0007", then 0.007 with a dot as separator.
    while (digits.size() < minInt)
        digits.prepend(u'0');
    if (thousands)
        digits = groupThousands(digits, locale.groupSeparator());

    QString out = prefix + digits;
    if (!frac.isEmpty())
        out += locale.decimalPoint() + frac;
    return out + suffix;
}

}  // namespace

QString formatNumber(double value, const QString &pattern, const QLocale &locale)
{
    const QStringList sections = pattern.split(u';');
    // A negative section supplies its own sign, hence the negated value: -1234 under "#,0;-#,0"
    // takes its minus from the section's prefix. A missing or empty section falls back to the
    // first one.
    if (value < 0 && sections.size() >= 2 && !sections[1].isEmpty())
        return formatSection(-value, sections[1], locale);
    if (value == 0 && sections.size() >= 3 && !sections[2].isEmpty())
        return formatSection(0, sections[2], locale);
    const QString body = formatSection(std::fabs(value), sections[0], locale);
    // A single section prints negatives with a leading minus; rounding to
    // zero loses the sign.
    if (value < 0 && body.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        return locale.negativeSign() + body;
    return body;
}

QString formatDateTime(const QDateTime &value, const QString &pattern, const QLocale &locale)
{
    // Translate the pattern into Qt's, token by token; literals are quoted.
    QString qt;
    // Tells minutes from months: in "dd/mm/yyyy hh:mm" the first mm becomes MM and the second,
    // after the hour, stays mm.
    bool afterHour = false;
    auto literal = [&qt](const QString &text) {
        qt += u'\'' + QString(text).replace(u'\'', QStringLiteral("''")) + u'\'';
    };
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        if (c == u'd') {
            qt += QString(qMin(run, 4), u'd');
        } else if (c == u'm') {
            qt += afterHour && run <= 2 ? QString(run, u'm') : QString(qMin(run, 4), u'M');
            afterHour = false;
        } else if (c == u'y') {
            qt += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
        } else if (c == u'h') {
            // Capital H is Qt's 24-hour form.
            qt += QString(qMin(run, 2), u'H');
            afterHour = true;
        } else if (c == u'n') {
            qt += QString(qMin(run, 2), u'm');
        } else if (c == u's') {
            qt += QString(qMin(run, 2), u's');
        } else if (c == u'/') {
            literal(QString(run, textrules::dateSeparator(locale)));
        } else if (c == u'"' || c == u'\'') {
            // Quoted text ends at the next quote of the same kind, or at the end of the pattern if
            // there is none. The index is set past it directly, because run counted only the quote
            // characters.
            const int close = int(pattern.indexOf(pattern[i], i + 1));
            const int end = close < 0 ? int(pattern.size()) : close;
            literal(pattern.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        } else {
            literal(pattern.mid(i, run));
        }
        i += run;
    }
    return locale.toString(value, qt);
}

QString formatValue(const QVariant &value, const QString &pattern, const QLocale &locale)
{
    if (!value.isValid() || value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double v = value.toDouble();
        if (!pattern.isEmpty())
            return formatNumber(v, pattern, locale);
        // Plain digits, the locale's decimal point, no grouping.
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 prints as 0.3 with the locale's
        // decimal point.
        return plain.toString(v, 'g', 15);
    }
    case QMetaType::QDate:
        // A plain date is given midnight so that it can share the date and time path.
        return formatDateTime(QDateTime(value.toDate(), QTime(0, 0)),
                              pattern.isEmpty() ? QStringLiteral("dd/mm/yyyy") : pattern, locale);
    case QMetaType::QDateTime:
        return formatDateTime(value.toDateTime(),
                              pattern.isEmpty() ? QStringLiteral("dd/mm/yyyy") : pattern, locale);
    default:
        return value.toString();
    }
}

}  // namespace report
