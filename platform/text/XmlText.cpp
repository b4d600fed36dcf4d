/*
 * Replaces unfit UTF-16 units in one pass, then escapes the cleaned text in a second step.
 */
#include "platform/text/XmlText.h"

namespace textrules {

QString xmlSafe(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // Both halves of a pair are taken together; a half met alone falls through to the check
        // below and becomes U+FFFD.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        const bool allowed = (u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\r') && !c.isSurrogate()
                             && u != 0xFFFE && u != 0xFFFF;
        out += allowed ? c : QChar(QChar::ReplacementCharacter);
    }
    return out;
}

QString xmlEscaped(const QString &text)
{
    QString out = xmlSafe(text).toHtmlEscaped();  // & < > "
    // Comes last, since toHtmlEscaped() would escape the ampersand of this entity again.
    out.replace(u'\'', QStringLiteral("&#39;"));
    return out;
}

}  // namespace textrules
