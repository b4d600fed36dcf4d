/*
 * Decodes the host's bytes, splits them into lines once at construction, and answers each look-up
 * by scanning those lines from the top.
 */
#include "module/ParameterBlock.h"

#include <QStringDecoder>

namespace module {

ParameterBlock ParameterBlock::fromHostBytes(const char *block)
{
    if (!block)
        return ParameterBlock();
    QStringDecoder decode(QStringConverter::System);
    return ParameterBlock(decode(QByteArrayView(block, qstrlen(block))));
}

ParameterBlock::ParameterBlock(const QString &text)
{
    // CR LF counts once; a lone CR or LF also ends a line.
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            m_lines.append(line);
            line.clear();
            // Skips the LF of a CR LF pair: "A=1\r\nB=2" gives two lines, not three with an empty
            // one between.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            line.append(c);
        }
    }
    if (!line.isEmpty())
        m_lines.append(line);
}

QString ParameterBlock::value(const QString &key) const
{
    for (const QString &line : m_lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        // Splits at the first "=" only, so "K=a=b" yields "a=b" for K.
        if (QStringView(line).left(eq).compare(key, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return QString();
}

}  // namespace module
