/*
 * Turns the tokens of an anonymous block or a SET ROLE statement into a Translation, or throws at
 * the first form it does not take. Both translators address tokens by position, so they need the
 * list that significant() returns; a blank left in it would shift every index. The block is read
 * by one index moving forward, while SET ROLE goes back to the original text for its password.
 */
#include "platform/db/sql/BlockAndRole.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/sql/Refusals.h"

namespace db::sql {

// The order is kept and tokens are copied whole, so their offsets still point into the original
// statement.
std::vector<Token> significant(const std::vector<Token> &toks)
{
    std::vector<Token> out;
    for (const Token &t : toks)
        if (t.kind != TokenKind::Whitespace && t.kind != TokenKind::LineComment && t.kind != TokenKind::BlockComment)
            out.push_back(t);
    return out;
}

bool isWordTok(const Token &t, const char *word)
{
    return t.kind == TokenKind::Identifier && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunctTok(const Token &t, const char *p) { return t.kind == TokenKind::Punct && t.text == QLatin1String(p); }

namespace {

// Leaves `i` on the argument's last token, not past it, because the caller's loop does the final
// step.
BlockArg blockArg(const std::vector<Token> &sig, size_t &i)
{
    BlockArg a;
    const Token &tok = sig[i];
    if (tok.kind == TokenKind::BindParam) {
        a.isParam = true;
        a.param = upperName(tok.text.mid(1));
    } else if (tok.kind == TokenKind::Number) {
        a.literal = tok.text.toDouble();
    } else if (tok.kind == TokenKind::Operator && tok.text == QLatin1String("-") && i + 1 < sig.size()
               && sig[i + 1].kind == TokenKind::Number) {
        // A sign is a token of its own: for -5 the index moves on to the 5 and the literal becomes
        // -5.0.
        a.literal = -sig[++i].text.toDouble();
    } else if (tok.kind == TokenKind::String) {
        const QString s = unquoted(tok.text, u'\'');
        // The empty string becomes a null value, the same as the word NULL.
        a.literal = s.isEmpty() ? QVariant() : QVariant(s);
    } else if (isWordTok(tok, "NULL")) {
        a.literal = QVariant();
    } else {
        throw notSupported(QStringLiteral("PL/SQL block argument"));
    }
    return a;
}

}  // namespace

// BEGIN name[(args)]; END;
Translation translateBlock(const std::vector<Token> &sig)
{
    Translation t;
    t.kind = Translation::Kind::Block;
    size_t i = 1;
    QStringList parts;
    if (i >= sig.size() || sig[i].kind != TokenKind::Identifier)
        throw notSupported(QStringLiteral("PL/SQL block"));
    parts << upperName(sig[i++].text);
    // pkg.proc gives PKG.PROC. A dot with no name after it ends the loop and is refused by the
    // check for ";" below.
    while (i + 1 < sig.size() && isPunctTok(sig[i], ".") && sig[i + 1].kind == TokenKind::Identifier) {
        parts << upperName(sig[i + 1].text);
        i += 2;
    }
    t.routine = parts.join(QLatin1Char('.'));
    if (i < sig.size() && isPunctTok(sig[i], "(")) {
        ++i;
        bool expectArg = true;
        for (; i < sig.size() && !isPunctTok(sig[i], ")"); ++i) {
            if (expectArg) {
                t.args.push_back(blockArg(sig, i));
                expectArg = false;
            } else if (isPunctTok(sig[i], ",")) {
                expectArg = true;
            } else {
                throw notSupported(QStringLiteral("PL/SQL block argument"));
            }
        }
        // After a complete list expectArg is true only for "()", where args is empty too. For
        // "(1,)" it is true with one argument stored, so the trailing comma is refused.
        if (i >= sig.size() || expectArg != t.args.empty())
            throw notSupported(QStringLiteral("PL/SQL block argument"));
        ++i;
    }
    if (i + 1 >= sig.size() || !isPunctTok(sig[i], ";") || !isWordTok(sig[i + 1], "END"))
        throw notSupported(QStringLiteral("PL/SQL block"));
    i += 2;
    // The semicolon after END may be missing, but nothing else may follow.
    if (i < sig.size() && isPunctTok(sig[i], ";"))
        ++i;
    if (i != sig.size())
        throw notSupported(QStringLiteral("PL/SQL block"));
    return t;
}

// SET ROLE NONE | SET ROLE role [IDENTIFIED BY password]
Translation translateSetRole(const QString &sql, const std::vector<Token> &sig)
{
    Translation t;
    t.kind = Translation::Kind::SetRole;
    if (sig.size() < 3 || sig[2].kind != TokenKind::Identifier)
        throw ora::error(ora::MissingOrInvalidRoleName);
    // NONE leaves the role unset, which tells it from a named role.
    if (sig.size() == 3 || (sig.size() == 4 && isPunctTok(sig[3], ";"))) {
        if (!isWordTok(sig[2], "NONE"))
            t.role = upperName(sig[2].text);
        return t;
    }
    t.role = upperName(sig[2].text);
    // The size test also guarantees that sig[5], where the password starts, exists. The error
    // names the role alone.
    if (sig.size() < 6 || !isWordTok(sig[3], "IDENTIFIED") || !isWordTok(sig[4], "BY"))
        throw ora::error(ora::MissingOrInvalidRolePassword, t.role);
    // The password is the rest of the text as written.
    QString pw = sql.mid(sig[5].offset).trimmed();
    // The semicolon goes before the quotes are looked at, since it would hide the closing one:
    // "a;b"; becomes a;b, keeping the inner semicolon.
    if (pw.endsWith(QLatin1Char(';')))
        pw.chop(1);
    // The length test stops a single quote character from counting as both opening and closing
    // quote.
    if (pw.size() >= 2 && pw.startsWith(QLatin1Char('"')) && pw.endsWith(QLatin1Char('"')))
        pw = unquoted(pw, u'"');
    t.rolePassword = pw;
    t.hasRolePassword = true;
    return t;
}


}  // namespace db::sql
