/*
 * Reads the SQL once from left to right, stepping over quoted text and comments whole, so that a
 * colon inside them is not taken for a parameter.
 */
#include "platform/db/SqlParamScanner.h"

#include <algorithm>

namespace db {

static bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
static bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

std::vector<QString> scanParameterNames(const QString &sql)
{
    std::vector<QString> names;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto skipQuoted = [&](QChar q) {
        ++i;
        while (i < n) {
            if (sql[i] == q) {
                // A doubled quote is part of the text: 'it''s :x' is one literal. Without a
                // closing quote the skip runs to the end.
                if (i + 1 < n && sql[i + 1] == q) { i += 2; continue; }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            skipQuoted(c);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n') ++i;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const qsizetype end = sql.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed comment swallows the rest of the text.
            i = end < 0 ? n : end + 2;
        } else if (c == u':' && i + 1 < n && isNameStart(sql[i + 1])
                   && (i == 0 || !isNameChar(sql[i - 1]))) {
            qsizetype j = i + 1;
            while (j < n && isNameChar(sql[j])) ++j;
            // Upper-casing comes before the duplicate check, so :id and :ID give one entry, ID.
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(name);
            i = j;
        } else {
            ++i;
        }
    }
    return names;
}

}  // namespace db
