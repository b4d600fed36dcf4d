#include "platform/db/sql/Writer.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/sql/AllowLists.h"

namespace db::sql {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

bool isOperatorChar(QChar c) { return QStringLiteral("+-*/=<>!|^%&~@:?").contains(c); }

// True when writing `next` right after `prev` would make one token of two:
// a rewritten piece beside a name (NULL beside x), two quoted pieces ("a""b"
// is one name), a name and a string (x'41' is a blob), two operators ("< <"
// must not become the shift "<<"; "--" and "/*" would start a comment), ':'
// and a name (a parameter).
bool wouldFuse(QChar prev, QChar next)
{
    const auto isQuote = [](QChar c) { return c == u'"' || c == u'\''; };
    return (isWordChar(prev) && (isWordChar(next) || next == u'\'')) || (isQuote(prev) && isQuote(next))
           || (isOperatorChar(prev) && isOperatorChar(next)) || (prev == u':' && (next.isLetter() || next == u'_'));
}

// True when the text ends in a word that is no keyword (EXCEPT may be
// followed by a parenthesis, the name DUAL may not).
bool endsInName(const QString &text)
{
    qsizetype start = text.size();
    while (start > 0 && isWordChar(text[start - 1]))
        --start;
    return start < text.size() && !text[start].isDigit() && !isKeyword(text.mid(start));
}

bool isName(const Node &n)
{
    return (isIdentifier(n) && !isKeyword(n.tok.text))
           || (n.kind == Node::Kind::Token && n.tok.kind == TokenKind::QuotedIdent);
}

// The one bind parameter an operand consists of (blanks aside), or nullptr.
const Token *loneParameter(const Seq &operand)
{
    const Token *found = nullptr;
    for (const Node &n : operand) {
        if (isBlank(n))
            continue;
        if (found || n.kind != Node::Kind::Token || n.tok.kind != TokenKind::BindParam)
            return nullptr;
        found = &n.tok;
    }
    return found;
}

}  // namespace

QString Writer::write(const Seq &seq)
{
    QString s;
    bool afterName = false;        // a name as it was written
    bool afterWrittenName = false; // a rewritten piece that ends in a name
    for (const Node &n : seq) {
        const QString piece = write(n);
        // A parenthesis right after a name makes the engine call that
        // name. Where the name or the parenthesis comes from a rewrite,
        // the server saw no call there: such a sequence is no statement.
        const bool rewritten = n.kind != Node::Kind::Token && n.kind != Node::Kind::Group;
        if (piece.startsWith(QLatin1Char('('))
            && ((rewritten && (afterName || afterWrittenName)) || (n.kind == Node::Kind::Group && afterWrittenName)))
            throw ora::error(ora::SqlCommandNotProperlyEnded);
        // DUAL right after a name ("FROM DUAL DUAL") is no table of the
        // statement, whatever the dialect writes for it.
        if (n.kind == Node::Kind::Dual && (afterName || afterWrittenName))
            throw ora::error(ora::SqlCommandNotProperlyEnded);
        if (!s.isEmpty() && !piece.isEmpty() && wouldFuse(s.back(), piece.front()))
            s += QLatin1Char(' ');
        s += piece;
        if (!isTrivia(n)) {
            afterName = !rewritten && isName(n);
            afterWrittenName = rewritten && endsInName(piece);
        }
    }
    return s;
}

QString Writer::write(const Node &n)
{
    switch (n.kind) {
    case Node::Kind::Token: return token(n.tok);
    case Node::Kind::Group: return QLatin1Char('(') + write(n.children) + QLatin1Char(')');
    case Node::Kind::Case: return write(n.children);
    case Node::Kind::Separator: return n.lineEnd ? QStringLiteral("\n") : QStringLiteral(" ");
    case Node::Kind::EmptyString: return m_d.emptyString();
    case Node::Kind::TableName:
        return n.parts.size() == 3 ? m_d.tableColumn(n.parts[0], n.parts[1], n.parts[2])
                                   : m_d.table(n.parts[0], n.parts[1]);
    case Node::Kind::RoutineCall: return m_d.routineCall(n.name, args(n));
    case Node::Kind::Sysdate: return m_d.sysdate();
    case Node::Kind::User: return m_d.user();
    case Node::Kind::Dual: return m_d.dual();
    case Node::Kind::DateTime: return m_d.dateTime(n.dateTime);
    case Node::Kind::Nvl: {
        const QString value = arg(n.args[0]);
        return m_d.nvl(value, arg(n.args[1]));
    }
    case Node::Kind::Decode: return decode(n);
    case Node::Kind::Operation:
        if (n.name == QLatin1String("||")) {
            const QString left = arg(n.args[0]);
            return m_d.concat(left, arg(n.args[1]));
        }
        return arithmetic(n);
    case Node::Kind::Function: return function(n);
    case Node::Kind::NullOrdering: return m_d.nullOrdering(n.descending);
    case Node::Kind::Minus: return m_d.minus();
    case Node::Kind::SubqueryAlias: {
        const QString alias = m_d.subqueryAlias(++m_subqueries);
        return alias.isEmpty() ? QString() : QLatin1Char(' ') + alias;
    }
    }
    return QString();
}

QString Writer::function(const Node &n)
{
    const ServerFunction *f = serverFunction(n.name);
    if (!f)
        throw ora::error(ora::InvalidIdentifier, n.name);
    const QStringList list = args(n);
    if (list.size() < f->minArgs || (f->maxArgs >= 0 && list.size() > f->maxArgs))
        throw ora::error(ora::InvalidNumberOfArguments);
    return m_d.function(n.name, list);
}

QString Writer::token(const Token &t)
{
    switch (t.kind) {
    // Unquoted names are upper case on the plant server: a result column
    // named by an unquoted alias ("trim(user) usuario") is USUARIO.
    case TokenKind::Identifier: return m_d.name(upperName(t.text));
    case TokenKind::BindParam: return parameter(t, ParameterUse::Value);
    default: return t.text;
    }
}

QString Writer::parameter(const Token &t, ParameterUse use)
{
    m_parameters.push_back(upperName(t.text.mid(1)));
    return m_d.parameter(m_parameters.back(), int(m_parameters.size()), use);
}

// + and - take a parameter that stands alone as an operand as such, so a
// dialect can read its value as the server does; the others as any operand.
QString Writer::arithmetic(const Node &n)
{
    const bool sum = n.name == QLatin1String("+") || n.name == QLatin1String("-");
    QString operands[2];
    for (int k = 0; k < 2; ++k) {
        const Token *lone = sum ? loneParameter(n.args[size_t(k)]) : nullptr;
        operands[k] = lone ? parameter(*lone, ParameterUse::SumOperand) : arg(n.args[size_t(k)]);
    }
    return m_d.arithmetic(operands[0], n.name, operands[1]);
}

// An argument or operand without the blanks around it; one that ends in
// a line comment keeps a line end, or the comment would run on over
// whatever the dialect writes after it.
QString Writer::arg(const Seq &a)
{
    size_t last = a.size();
    while (last > 0 && isBlank(a[last - 1]))
        --last;
    const QString text = write(Seq(a.begin(), a.begin() + long(last)));
    qsizetype from = 0;
    while (from < text.size() && text[from].isSpace())
        ++from;
    // A line comment's own trailing blanks are part of it: keep them.
    if (last > 0 && a[last - 1].kind == Node::Kind::Token && a[last - 1].tok.kind == TokenKind::LineComment)
        return text.mid(from) + QLatin1Char('\n');
    qsizetype to = text.size();
    while (to > from && text[to - 1].isSpace())
        --to;
    return text.mid(from, to - from);
}

QStringList Writer::args(const Node &n)
{
    QStringList out;
    for (const Seq &a : n.args)
        out << arg(a);
    return out;
}

QString Writer::decode(const Node &n)
{
    const QString x = arg(n.args[0]);
    std::vector<std::pair<QString, QString>> cases;
    size_t k = 1;
    for (; k + 1 < n.args.size(); k += 2) {
        const QString search = arg(n.args[k]);
        cases.emplace_back(search, arg(n.args[k + 1]));
    }
    std::optional<QString> otherwise;
    if (k < n.args.size())
        otherwise = arg(n.args[k]);
    return m_d.decode(x, cases, otherwise);
}

}  // namespace db::sql
