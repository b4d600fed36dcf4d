/*
 * Cuts SQL text into tokens that cover it from start to end without gaps, blanks and comments
 * included, so their texts joined give the input back. Nothing is refused here: an unclosed quote
 * or an unfamiliar character becomes an Unknown token, which the name pass answers with an error.
 * parameterNames() reads the same tokens, so a :name inside a string or comment does not count as
 * a parameter.
 */
#include "platform/db/sql/SqlTokenizer.h"

#include <algorithm>

namespace db::sql {

static bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
static bool isIdentChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

std::vector<Token> tokenize(const QString &sql)
{
    std::vector<Token> out;
    const int n = int(sql.size());
    int i = 0;
    auto push = [&](TokenKind kind, int start, int end) {
        out.push_back(Token{kind, sql.mid(start, end - start), start});
    };
    // The order of the branches matters: comments are tried before the operators - and /, and
    // numbers before the dot as punctuation, so .5 is one number. Each branch moves i forward,
    // which ends the loop.
    while (i < n) {
        const int start = i;
        const QChar c = sql[i];
        if (c.isSpace()) {
            while (i < n && sql[i].isSpace()) ++i;
            push(TokenKind::Whitespace, start, i);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            while (i < n && sql[i] != u'\n' && sql[i] != u'\r') ++i;
            push(TokenKind::LineComment, start, i);
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int end = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = end < 0 ? n : end + 2;
            push(TokenKind::BlockComment, start, i);
        } else if (c == u'\'' || c == u'"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (sql[i] == c) {
                    // A doubled quote is part of the content: 'it''s' stays one token.
                    if (i + 1 < n && sql[i + 1] == c) { i += 2; continue; }
                    ++i;
                    closed = true;
                    break;
                }
                ++i;
            }
            const TokenKind kind = c == u'\'' ? TokenKind::String : TokenKind::QuotedIdent;
            push(closed ? kind : TokenKind::Unknown, start, i);
        } else if (isIdentStart(c)) {
            while (i < n && isIdentChar(sql[i])) ++i;
            push(TokenKind::Identifier, start, i);
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && sql[i + 1].isDigit())) {
            while (i < n && sql[i].isDigit()) ++i;
            // A dot followed by a second dot is left out of the number, so 1..n starts with the
            // number 1.
            if (i < n && sql[i] == u'.' && !(i + 1 < n && sql[i + 1] == u'.')) {
                ++i;
                while (i < n && sql[i].isDigit()) ++i;
            }
            if (i < n && (sql[i] == u'e' || sql[i] == u'E')) {
                int j = i + 1;
                if (j < n && (sql[j] == u'+' || sql[j] == u'-')) ++j;
                // The exponent is taken only when a digit follows: 1e5 is one number, but 1em is 1
                // and then the name em.
                if (j < n && sql[j].isDigit()) {
                    i = j;
                    while (i < n && sql[i].isDigit()) ++i;
                }
            }
            push(TokenKind::Number, start, i);
        } else if (c == u':' && i + 1 < n && isIdentStart(sql[i + 1])) {
            i += 2;
            while (i < n && isIdentChar(sql[i])) ++i;
            push(TokenKind::BindParam, start, i);
        } else if (c == u'(' || c == u')' || c == u',' || c == u';' || c == u'.') {
            ++i;
            push(TokenKind::Punct, start, i);
        } else {
            static const char *const twoChar[] = {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>", "**"};
            bool matched = false;
            if (i + 1 < n) {
                // Pairs are tried before single characters, or <= would split into < and =.
                for (const char *op : twoChar) {
                    if (sql[i] == QLatin1Char(op[0]) && sql[i + 1] == QLatin1Char(op[1])) {
                        i += 2;
                        matched = true;
                        break;
                    }
                }
            }
            if (!matched) {
                static const QString single = QStringLiteral("+-*/=<>%|&~^!@:?");
                ++i;
                push(single.contains(c) ? TokenKind::Operator : TokenKind::Unknown, start, i);
            } else {
                push(TokenKind::Operator, start, i);
            }
        }
    }
    return out;
}

QString upperName(const QString &name)
{
    QString out = name;
    // Converting character by character keeps the length: ß stays as it is, where
    // QString::toUpper() would make it SS. Halves of surrogate pairs are left alone.
    for (QChar &c : out)
        if (!c.isSurrogate())
            c = c.toUpper();
    return out;
}

QString unquoted(const QString &token, QChar quote)
{
    // Expects a closed token with both its quotes: 'it''s' gives it's, and '' gives an empty text.
    QString inner = token.mid(1, token.size() - 2);
    inner.replace(QString(2, quote), QString(quote));
    return inner;
}

std::vector<QString> parameterNames(const QString &sql)
{
    std::vector<QString> names;
    for (const Token &t : tokenize(sql)) {
        if (t.kind != TokenKind::BindParam)
            continue;
        const QString name = upperName(t.text.mid(1));
        // Names differing only in case are one parameter, kept in order of first use: :id, :Name,
        // :ID gives ID, NAME.
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    return names;
}

}  // namespace db::sql
