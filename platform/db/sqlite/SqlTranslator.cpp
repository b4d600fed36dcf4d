/*
 * Turns one Oracle statement into SQLite text, or takes a SET ROLE or a BEGIN ... END block apart
 * into its fields. The first words decide which. Plain SQL is tokenized, nested into a tree,
 * rewritten from the innermost group outwards and joined back into text. Each level passes through
 * names, then operator chains, then null ordering; the order matters because later passes
 * recognise text that earlier ones put in. Input that cannot be handled ends in a DbError carrying
 * Oracle's error number.
 */
#include "platform/db/sqlite/SqlTranslator.h"
#include "platform/db/DbError.h"
#include "platform/db/sqlite/SqlTokenizer.h"

#include <functional>

namespace db::sqlite {

namespace {

// A node of the statement tree: a token, a parenthesised group (its inner
// nodes), a CASE ... END expression (its nodes, CASE and END included) or
// already translated text that stands as one operand.
struct Node {
    // Only the member that fits the kind is meaningful: tok for Tok, children for Group and Case,
    // raw for Raw. Raw text is opaque to the tests below, so isWord, isPunct and isTrivia are
    // false for it, whatever it holds.
    enum class Kind { Tok, Group, Case, Raw };
    Kind kind = Kind::Tok;
    Token tok{TokenKind::Unknown, QString(), 0};
    std::vector<Node> children;
    QString raw;

    static Node rawText(const QString &text)
    {
        Node n;
        n.kind = Kind::Raw;
        n.raw = text;
        return n;
    }
};
using Seq = std::vector<Node>;

DbError missingRightParen() { return DbError(907, QStringLiteral("missing right parenthesis")); }
DbError invalidCharacter() { return DbError(911, QStringLiteral("invalid character")); }
DbError notSupported(const QString &what)
{
    return DbError(ora::FeatureNotSupported, QStringLiteral("feature not implemented: %1").arg(what));
}

bool isTrivia(const Node &n)
{
    return n.kind == Node::Kind::Tok
           && (n.tok.kind == TokenKind::Whitespace || n.tok.kind == TokenKind::LineComment
               || n.tok.kind == TokenKind::BlockComment);
}

// Compares without regard to case and looks at unquoted identifiers only, so a column written as
// "ORDER" in double quotes is never mistaken for the keyword.
bool isWord(const Node &n, const char *word)
{
    return n.kind == Node::Kind::Tok && n.tok.kind == TokenKind::Identifier
           && n.tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunct(const Node &n, QChar c)
{
    return n.kind == Node::Kind::Tok && n.tok.kind == TokenKind::Punct && n.tok.text.size() == 1 && n.tok.text[0] == c;
}

bool isOperator(const Node &n, const char *op)
{
    return n.kind == Node::Kind::Tok && n.tok.kind == TokenKind::Operator && n.tok.text == QLatin1String(op);
}

QString serialize(const Seq &seq);

// '$' and '#' count because Oracle allows them inside unquoted names.
bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#'; }

// True when writing `next` right after `prev` would make one token of two:
// a rewritten piece beside a name (NULL beside x), two quoted pieces ("a""b"
// is one name), '-' '-' or '/' '*' (a comment), ':' and a name (a parameter).
bool wouldFuse(QChar prev, QChar next)
{
    const auto isQuote = [](QChar c) { return c == u'"' || c == u'\''; };
    return (isWordChar(prev) && isWordChar(next)) || (isQuote(prev) && isQuote(next))
           || (prev == u'-' && next == u'-') || (prev == u'/' && next == u'*')
           || (prev == u':' && (next.isLetter() || next == u'_'));
}

QString serialize(const Node &n)
{
    switch (n.kind) {
    case Node::Kind::Tok:
        // Unquoted names are upper case on the plant server: result columns
        // named by an unquoted alias ("trim(user) usuario") come back as USUARIO.
        return n.tok.kind == TokenKind::Identifier ? upperName(n.tok.text) : n.tok.text;
    // The builder drops the parentheses when it makes a group, so they are written back here. A
    // Case node still holds its own CASE and END tokens and needs nothing added.
    case Node::Kind::Group: return QLatin1Char('(') + serialize(n.children) + QLatin1Char(')');
    case Node::Kind::Case: return serialize(n.children);
    case Node::Kind::Raw: return n.raw;
    }
    return QString();
}

QString serialize(const Seq &seq)
{
    QString s;
    for (const Node &n : seq) {
        const QString piece = serialize(n);
        // Compares only the characters that meet at the seam. Untouched tokens normally bring
        // their own blanks along; the extra space is for seams that a rewrite has created.
        if (!s.isEmpty() && !piece.isEmpty() && wouldFuse(s.back(), piece.front()))
            s += QLatin1Char(' ');
        s += piece;
    }
    return s;
}

// Builds the tree; parentheses and CASE ... END nest.
class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<Token> &toks) : m_toks(toks) {}

    Seq parseAll()
    {
        Seq s = parseUntil(End::Input);
        return s;
    }

private:
    enum class End { Input, Paren, CaseEnd };

    // Reads nodes until the closer named by `end` and consumes that closer. Each opener recurses
    // with its own closer, while m_pos is shared, so the caller goes on right after the nested
    // part.
    Seq parseUntil(End end)
    {
        Seq out;
        while (m_pos < m_toks.size()) {
            const Token &t = m_toks[m_pos];
            if (t.kind == TokenKind::Punct && t.text == QLatin1String("(")) {
                ++m_pos;
                Node g;
                g.kind = Node::Kind::Group;
                g.children = parseUntil(End::Paren);
                out.push_back(std::move(g));
                continue;
            }
            if (t.kind == TokenKind::Punct && t.text == QLatin1String(")")) {
                // A ')' is accepted only when the innermost open construct is a parenthesis. One
                // at the top level, or inside a CASE still waiting for END, is an error.
                if (end != End::Paren)
                    throw DbError(ora::SqlCommandNotProperlyEnded, QStringLiteral("SQL command not properly ended"));
                ++m_pos;
                return out;
            }
            if (t.kind == TokenKind::Identifier && t.text.compare(QLatin1String("CASE"), Qt::CaseInsensitive) == 0) {
                Node c;
                c.kind = Node::Kind::Case;
                // CASE goes in as the first child here and the recursive call adds END as the
                // last, so the node can be written back from its children alone.
                c.children.push_back(Node{Node::Kind::Tok, t, {}, {}});
                ++m_pos;
                Seq inner = parseUntil(End::CaseEnd);
                for (Node &n : inner)
                    c.children.push_back(std::move(n));
                out.push_back(std::move(c));
                continue;
            }
            // END closes something only while a CASE is open; elsewhere it is kept as an ordinary
            // word.
            if (end == End::CaseEnd && t.kind == TokenKind::Identifier
                && t.text.compare(QLatin1String("END"), Qt::CaseInsensitive) == 0) {
                out.push_back(Node{Node::Kind::Tok, t, {}, {}});
                ++m_pos;
                return out;
            }
            out.push_back(Node{Node::Kind::Tok, t, {}, {}});
            ++m_pos;
        }
        // The input ran out. At the top level that is the normal end; inside a parenthesis or a
        // CASE the closer is missing, reported as 907 or 905.
        if (end == End::Paren)
            throw missingRightParen();
        if (end == End::CaseEnd)
            throw DbError(905, QStringLiteral("missing keyword"));
        return out;
    }

    // Held by reference, so the token vector must live as long as the builder. The nodes hold
    // copies of their tokens and do not depend on it.
    const std::vector<Token> &m_toks;
    size_t m_pos = 0;
};

size_t nextSignificant(const Seq &seq, size_t i)
{
    while (i < seq.size() && isTrivia(seq[i]))
        ++i;
    return i;
}

// Splits a group's nodes at its top-level commas.
std::vector<Seq> splitArgs(const Seq &inner)
{
    // Starts with one empty argument, so n commas give n + 1 arguments, and an empty group gives
    // one empty argument rather than none. Commas in nested calls sit inside Group nodes and do
    // not split.
    std::vector<Seq> args(1);
    for (const Node &n : inner) {
        if (isPunct(n, u','))
            args.emplace_back();
        else
            args.back().push_back(n);
    }
    return args;
}

// Copies the comments among seq[begin, end) to `to`, each set apart so it can
// neither fuse with nor swallow what follows: a rewrite that replaces a range
// of nodes by new text keeps the comments that stood inside it.
void keepComments(const Seq &seq, size_t begin, size_t end, Seq &to)
{
    for (size_t k = begin; k < end; ++k) {
        if (!isTrivia(seq[k]) || seq[k].tok.kind == TokenKind::Whitespace)
            continue;
        to.push_back(Node::rawText(QStringLiteral(" ")));
        to.push_back(seq[k]);
        // A line comment runs to the end of its line: end that line.
        to.push_back(Node::rawText(seq[k].tok.kind == TokenKind::LineComment ? QStringLiteral("\n")
                                                                              : QStringLiteral(" ")));
    }
}

// The text of an operand or argument without the blanks around it; one that
// ends in a line comment keeps a line end, or the comment would run on over
// whatever the rewrite writes after it.
QString argText(const Seq &arg)
{
    size_t last = arg.size();
    // Only blank tokens are dropped from the end, so a closing comment stays the last node and can
    // be recognised below.
    while (last > 0 && arg[last - 1].kind == Node::Kind::Tok && arg[last - 1].tok.kind == TokenKind::Whitespace)
        --last;
    const QString text = serialize(Seq(arg.begin(), arg.begin() + long(last)));
    qsizetype from = 0;
    while (from < text.size() && text[from].isSpace())
        ++from;
    // A line comment's own trailing blanks are part of it: keep them.
    if (last > 0 && arg[last - 1].kind == Node::Kind::Tok && arg[last - 1].tok.kind == TokenKind::LineComment)
        return text.mid(from) + QLatin1Char('\n');
    qsizetype to = text.size();
    while (to > from && text[to - 1].isSpace())
        --to;
    return text.mid(from, to - from);
}

// Words that end an operand chain: they are never operands themselves.
bool isKeyword(const Node &n)
{
    // A word missing here is taken as an operand by parseOperand. NULL is left out on purpose of
    // that rule: it is a value, and `NULL || 'a'` must form a chain.
    static const char *const words[] = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "LIKE", "BETWEEN", "EXISTS",
        "AS", "ON", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "FULL", "CROSS", "GROUP", "BY",
        "ORDER", "HAVING", "UNION", "ALL", "DISTINCT", "WHEN", "THEN", "ELSE", "END", "ASC", "DESC",
        "NULLS", "FIRST", "LAST", "ESCAPE", "INTERSECT", "MINUS", "EXCEPT", "WITH", "OVER",
        "PARTITION", "USING", "CASE", "ANY", "SOME", "PRIOR", "CONNECT", "START", "FOR", "UPDATE",
        "INTO", "VALUES", "SET", "LIMIT", "OFFSET", "FETCH", "ROWS", "ONLY"};
    if (n.kind != Node::Kind::Tok || n.tok.kind != TokenKind::Identifier)
        return false;
    for (const char *w : words)
        if (n.tok.text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

class Translator {
public:
    explicit Translator(const TranslationContext &ctx) : m_ctx(ctx) {}

    void transform(Seq &seq)
    {
        // Children go first because a rewrite may turn a whole group into Raw text, and no later
        // pass looks inside that. By the time DECODE or a routine call serializes its arguments,
        // they must already be translated.
        for (Node &n : seq)
            if (n.kind == Node::Kind::Group || n.kind == Node::Kind::Case)
                transform(n.children);
        rewriteNames(seq);
        rewriteChains(seq);
        addNullOrdering(seq);
    }

private:
    QString storedTable(const QString &schema, const QString &table) const
    {
        return QLatin1Char('"') + ServerAdmin::storedTableName(schema, table) + QLatin1Char('"');
    }

    QString routineCall(const Routine &r, const QString &args) const
    {
        // Only functions yield a value inside a statement. A procedure is refused here; it can be
        // named in a BEGIN ... END block instead.
        if (!r.isFunction())
            throw DbError(6553, QStringLiteral("PLS-221: '%1' is not a procedure or is undefined").arg(r.name));
        return r.sqlName() + QLatin1Char('(') + args + QLatin1Char(')');
    }

    // Dotted names, routines, SYSDATE, USER, NVL, DECODE, '' and DUAL.
    void rewriteNames(Seq &seq)
    {
        Seq out;
        for (size_t i = 0; i < seq.size(); ++i) {
            Node &n = seq[i];
            // A name behind a dot belongs to what stands before it and is copied unchanged: in
            // "T".USER the word USER is a column, not the session's user.
            const bool afterDot = !out.empty() && isPunct(out.back(), u'.');
            // Oracle treats the empty string as NULL. Only the exact token '' is replaced; a
            // literal that merely contains doubled quotes is left alone.
            if (n.kind == Node::Kind::Tok && n.tok.kind == TokenKind::String && n.tok.text == QLatin1String("''")) {
                out.push_back(Node::rawText(QStringLiteral("NULL")));
                continue;
            }
            if (n.kind == Node::Kind::Tok && n.tok.kind == TokenKind::BindParam) {
                Node p = n;
                // Parameter names are brought to one case, so :id and :ID are the same parameter.
                p.tok.text = upperName(n.tok.text);
                out.push_back(p);
                continue;
            }
            if (n.kind == Node::Kind::Tok && (n.tok.kind == TokenKind::Unknown
                                             || (n.tok.kind == TokenKind::Operator && !isAllowedOperator(n.tok.text))))
                throw invalidCharacter();
            if (n.kind != Node::Kind::Tok || n.tok.kind != TokenKind::Identifier || afterDot) {
                out.push_back(n);
                continue;
            }
            // A dotted name: up to three identifiers joined by '.'.
            QStringList parts{upperName(n.tok.text)};
            size_t j = i;
            // The dots must follow directly, without blanks. For S.T.C the loop takes two steps,
            // parts holds three names and j ends on C; a fourth name would be left for the
            // afterDot test.
            while (parts.size() < 3 && j + 2 < seq.size() && isPunct(seq[j + 1], u'.')
                   && seq[j + 2].kind == Node::Kind::Tok && seq[j + 2].tok.kind == TokenKind::Identifier) {
                parts << upperName(seq[j + 2].tok.text);
                j += 2;
            }
            const size_t afterName = nextSignificant(seq, j + 1);
            // Blanks and comments may stand between the name and its parenthesis, so the next
            // significant node decides whether this is a call.
            const bool callFollows = afterName < seq.size() && seq[afterName].kind == Node::Kind::Group;
            if (parts.size() > 1) {
                const QString full = parts.join(QLatin1Char('.'));
                auto routine = m_ctx.routines.find(full);
                if (routine != m_ctx.routines.end()) {
                    QString args;
                    // A routine named without parentheses is still called, with no arguments. With
                    // a group, j moves onto it so the arguments are not copied a second time.
                    if (callFollows) {
                        args = serialize(seq[afterName].children);
                        keepComments(seq, j + 1, afterName, out);
                        j = afterName;
                    }
                    out.push_back(Node::rawText(routineCall(routine->second, args)));
                    i = j;
                    continue;
                }
                // After INTO, a parenthesis behind a dotted name is a column list and not a call:
                // INSERT INTO S.T (A, B) must get past the check below. Comments between INTO and
                // the name are skipped when looking back.
                const bool afterInto = !out.empty() && [&] {
                    for (size_t k = out.size(); k-- > 0;)
                        if (!isTrivia(out[k]))
                            return isWord(out[k], "INTO");
                    return false;
                }();
                const bool columnOfTable =
                    parts.size() == 3 && m_ctx.tables.count(ServerAdmin::storedTableName(parts[0], parts[1]));
                // Three parts are accepted only as schema.table.column of a known table. A dotted
                // name that is followed by a parenthesis and is no known routine is refused as
                // well, unless it follows INTO.
                if ((parts.size() == 3 && !columnOfTable) || (callFollows && !afterInto)) {
                    QStringList quoted;
                    for (const QString &p : parts)
                        quoted << QLatin1Char('"') + p + QLatin1Char('"');
                    throw DbError(ora::InvalidIdentifier,
                                  QStringLiteral("%1: invalid identifier").arg(quoted.join(QLatin1Char('.'))));
                }
                // When the first part is a known schema, schema and table merge into one quoted
                // table name; a column part is added behind it. Otherwise the first part is taken
                // as an alias.
                if (m_ctx.schemas.count(parts[0])) {
                    QString text = storedTable(parts[0], parts[1]);
                    if (parts.size() == 3)
                        text += QLatin1Char('.') + parts[2];
                    out.push_back(Node::rawText(text));
                    i = j;
                    continue;
                }
                // alias.column stays as written.
                for (size_t k = i; k <= j; ++k)
                    out.push_back(seq[k]);
                i = j;
                continue;
            }
            const bool dotFollows = i + 1 < seq.size() && isPunct(seq[i + 1], u'.');
            const QString word = parts[0];
            // A following dot means the word is used as a qualifier, and a following parenthesis
            // means a call of that name; in both cases it is not the bare SYSDATE or USER.
            if (!dotFollows && !callFollows && word == QLatin1String("SYSDATE")) {
                out.push_back(Node::rawText(QStringLiteral("ora_sysdate()")));
            } else if (!dotFollows && !callFollows && word == QLatin1String("USER")) {
                out.push_back(Node::rawText(QStringLiteral("ora_user()")));
            } else if (!dotFollows && word == QLatin1String("DUAL")) {
                // A subquery with one row and one column stands in for the table, so SELECT 1 FROM
                // DUAL yields exactly one row. The alias keeps DUAL.DUMMY resolvable.
                out.push_back(Node::rawText(QStringLiteral("(SELECT 'X' AS DUMMY) DUAL")));
            } else if (callFollows && word == QLatin1String("NVL")) {
                // The count is checked here because coalesce itself also takes more than two
                // arguments. The group stays a separate node behind the new name, and parseOperand
                // puts the two together again.
                if (splitArgs(seq[afterName].children).size() != 2)
                    throw DbError(909, QStringLiteral("invalid number of arguments"));
                out.push_back(Node::rawText(QStringLiteral("coalesce")));
            } else if (callFollows && word == QLatin1String("DECODE")) {
                // The whole call becomes one Raw node, so comments between the name and the
                // parenthesis are moved in front of it before i jumps past the group.
                keepComments(seq, i + 1, afterName, out);
                out.push_back(Node::rawText(decode(seq[afterName].children)));
                i = afterName;
            } else if (word == QLatin1String("MINUS")) {
                // Left as Raw text; addNullOrdering looks for exactly this text to find the end of
                // an ORDER BY list.
                out.push_back(Node::rawText(QStringLiteral("EXCEPT")));
            } else {
                out.push_back(n);
            }
        }
        seq = std::move(out);
    }

    static bool isAllowedOperator(const QString &op)
    {
        static const QStringList ok{QStringLiteral("||"), QStringLiteral("<="), QStringLiteral(">="),
                                    QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("+"),
                                    QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"),
                                    QStringLiteral("="), QStringLiteral("<"), QStringLiteral(">")};
        if (op == QLatin1String("^="))
            return true;
        return ok.contains(op);
    }

    // DECODE(x, s1, r1, ..., [default]): x evaluated once, NULL matches NULL,
    // the first match wins and only its result is evaluated.
    QString decode(const Seq &inner) const
    {
        // DECODE(A, 1, 'x', 'y') has four arguments. The loop takes the pair 1, 'x' and leaves k =
        // 3, which is the default, giving (CASE ora_decode_index(A, 1) WHEN 1 THEN ('x') ELSE
        // ('y') END).
        const std::vector<Seq> args = splitArgs(inner);
        if (args.size() < 3)
            throw DbError(938, QStringLiteral("not enough arguments for function"));
        QString index = QStringLiteral("ora_decode_index(") + argText(args[0]);
        QString cases;
        size_t k = 1;
        int n = 1;
        for (; k + 1 < args.size(); k += 2, ++n) {
            index += QStringLiteral(", ") + argText(args[k]);
            // The number is filled in first and the text last, so a "%1" inside a literal of the
            // statement is not taken for a placeholder.
            cases += QStringLiteral(" WHEN %1 THEN (%2)").arg(n).arg(argText(args[k + 1]));
        }
        index += QLatin1Char(')');
        QString text = QStringLiteral("(CASE ") + index + cases;
        // An argument left over after the pairs is the default. Without one there is no ELSE, and
        // CASE then gives NULL when nothing matches.
        if (k < args.size())
            text += QStringLiteral(" ELSE (%1)").arg(argText(args[k]));
        return text + QStringLiteral(" END)");
    }

    // --- the additive level: + - || on one level, left to right ---

    // One operand: [sign] primary { (* | /) [sign] primary }. Returns the
    // index after it, or `start` when there is none.
    size_t parseOperand(const Seq &seq, size_t start) const
    {
        size_t i = start;
        // Returns the index after one primary, or 0 for none. Zero is free for that use, since a
        // primary that was found ends at index 1 or later.
        auto primary = [&](size_t p) -> size_t {
            p = nextSignificant(seq, p);
            if (p < seq.size() && (isOperator(seq[p], "+") || isOperator(seq[p], "-")))
                p = nextSignificant(seq, p + 1);
            if (p >= seq.size())
                return 0;
            const Node &n = seq[p];
            switch (n.kind) {
            case Node::Kind::Group:
            case Node::Kind::Case:
                return p + 1;
            case Node::Kind::Raw: {
                // A translated function name (coalesce) owns the group after it.
                const size_t g = nextSignificant(seq, p + 1);
                // The name and its argument group are two nodes here but one operand. Without
                // this, NVL(A, B) || C would start its chain at the group and leave coalesce
                // outside.
                if (n.raw == QLatin1String("coalesce") && g < seq.size() && seq[g].kind == Node::Kind::Group)
                    return g + 1;
                return p + 1;
            }
            case Node::Kind::Tok:
                break;
            }
            if (n.tok.kind == TokenKind::Number || n.tok.kind == TokenKind::String
                || n.tok.kind == TokenKind::BindParam)
                return p + 1;
            if ((n.tok.kind == TokenKind::Identifier && !isKeyword(n)) || n.tok.kind == TokenKind::QuotedIdent) {
                // Takes a dotted name as a whole, then a parenthesis as its argument list. Only an
                // unquoted first name can own such a list; behind a quoted one the group is left
                // alone.
                size_t q = p + 1;
                while (q + 1 < seq.size() && isPunct(seq[q], u'.')
                       && seq[q + 1].kind == Node::Kind::Tok
                       && (seq[q + 1].tok.kind == TokenKind::Identifier || seq[q + 1].tok.kind == TokenKind::QuotedIdent))
                    q += 2;
                const size_t g = nextSignificant(seq, q);
                if (g < seq.size() && seq[g].kind == Node::Kind::Group && n.tok.kind == TokenKind::Identifier)
                    return g + 1;
                return q;
            }
            return 0;
        };
        size_t end = primary(i);
        if (end == 0)
            return start;
        for (;;) {
            const size_t op = nextSignificant(seq, end);
            if (op < seq.size() && (isOperator(seq[op], "*") || isOperator(seq[op], "/"))) {
                // Multiplication and division bind tighter than + - ||, so A * 2 || B has the
                // operands A * 2 and B. When nothing usable follows the operator, the operand ends
                // before it.
                const size_t e = primary(op + 1);
                if (e == 0)
                    return end;
                end = e;
                continue;
            }
            return end;
        }
    }

    // Replaces || by nested calls because SQLite's own || gives NULL when one side is NULL, and
    // binds tighter than + and -, where Oracle puts all three on one level.
    void rewriteChains(Seq &seq)
    {
        Seq out;
        size_t i = 0;
        while (i < seq.size()) {
            if (isTrivia(seq[i])) {
                out.push_back(seq[i++]);
                continue;
            }
            std::vector<std::pair<size_t, size_t>> operands;
            std::vector<QString> ops;
            size_t end = parseOperand(seq, i);
            // No operand starts here, as with a keyword or a comma. The node is copied and i moves
            // on, which guarantees progress.
            if (end == i) {
                out.push_back(seq[i++]);
                continue;
            }
            // From here on, operands holds one entry more than ops: ops[k] stands between
            // operands[k] and operands[k + 1].
            operands.emplace_back(i, end);
            bool hasConcat = false;
            // Comments between an operand and its operator have no place in
            // the rewritten call; they go in front of it, unchanged.
            Seq gapComments;
            for (;;) {
                const size_t op = nextSignificant(seq, end);
                if (op >= seq.size())
                    break;
                const bool concat = isOperator(seq[op], "||");
                if (!concat && !isOperator(seq[op], "+") && !isOperator(seq[op], "-"))
                    break;
                const size_t next = parseOperand(seq, op + 1);
                if (next == op + 1)
                    break;
                hasConcat = hasConcat || concat;
                // Only comments before the operator are collected. Those after it fall inside the
                // next operand's range and are kept by argText.
                keepComments(seq, end, op, gapComments);
                ops.push_back(seq[op].tok.text);
                operands.emplace_back(op + 1, next);
                end = next;
            }
            // Pure + and - chains mean the same in SQLite, so their nodes are copied as written,
            // comments and blanks included.
            if (!hasConcat) {
                for (size_t k = i; k < end; ++k)
                    out.push_back(seq[k]);
                i = end;
                continue;
            }
            auto text = [&](std::pair<size_t, size_t> r) {
                Seq part(seq.begin() + long(r.first), seq.begin() + long(r.second));
                return argText(part);
            };
            // Folds from the left. For A + B || C, acc goes from A to (A + B) and then to
            // ora_concat((A + B), C). The added parentheses keep the grouping that SQLite's
            // precedence would otherwise change.
            QString acc = text(operands[0]);
            for (size_t k = 0; k < ops.size(); ++k) {
                const QString rhs = text(operands[k + 1]);
                // Both texts go into one arg() call, which fills them in a single pass. With two
                // chained calls, a '%2' inside the first text would be replaced by the second.
                if (ops[k] == QLatin1String("||"))
                    acc = QStringLiteral("ora_concat(%1, %2)").arg(acc, rhs);
                else
                    acc = QStringLiteral("(%1 %2 %3)").arg(acc, ops[k], rhs);
            }
            out.insert(out.end(), gapComments.begin(), gapComments.end());
            out.push_back(Node::rawText(acc));
            i = end;
        }
        seq = std::move(out);
    }

    // Oracle sorts NULLs last ascending and first descending: say so.
    void addNullOrdering(Seq &seq)
    {
        for (size_t i = 0; i < seq.size(); ++i) {
            if (!isWord(seq[i], "ORDER"))
                continue;
            const size_t by = nextSignificant(seq, i + 1);
            if (by >= seq.size() || !isWord(seq[by], "BY"))
                continue;
            size_t itemStart = by + 1;
            size_t k = itemStart;
            auto finishItem = [&](size_t itemEnd) -> size_t {
                // The last significant node of [itemStart, itemEnd).
                size_t last = itemEnd;
                bool hasNulls = false;
                // The insertion point is behind the last significant node, not at the end of the
                // item; after a trailing line comment the added words would become part of that
                // comment.
                for (size_t m = itemStart; m < itemEnd; ++m) {
                    if (!isTrivia(seq[m]))
                        last = m;
                    if (isWord(seq[m], "NULLS"))
                        hasNulls = true;
                }
                // An empty item gets nothing, and one that already says NULLS FIRST or NULLS LAST
                // keeps its own choice.
                if (last == itemEnd || hasNulls)
                    return 0;
                const bool desc = isWord(seq[last], "DESC");
                seq.insert(seq.begin() + long(last + 1),
                           Node::rawText(desc ? QStringLiteral(" NULLS FIRST") : QStringLiteral(" NULLS LAST")));
                return 1;
            };
            while (k < seq.size()) {
                if (isPunct(seq[k], u',')) {
                    // finishItem returns the number of nodes it inserted, so k points at the same
                    // comma again. Commas inside function calls are within Group nodes and do not
                    // end an item.
                    k += finishItem(k);
                    itemStart = k + 1;
                } else if (isPunct(seq[k], u';') || isWord(seq[k], "LIMIT") || isWord(seq[k], "OFFSET")
                           || isWord(seq[k], "FETCH") || isWord(seq[k], "FOR") || isWord(seq[k], "UNION")
                           || (seq[k].kind == Node::Kind::Raw && seq[k].raw == QLatin1String("EXCEPT"))
                           || isWord(seq[k], "INTERSECT")) {
                    break;
                }
                ++k;
            }
            // The last item has no comma behind it and is finished here, either at the end of the
            // sequence or before the word that stopped the scan.
            k += finishItem(k);
            i = k;
        }
    }

    // Held by reference: the context must outlive the translator, and it is only read.
    const TranslationContext &m_ctx;
};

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

// Strips the outer quotes and halves the doubled ones inside: 'it''s' becomes it's. The caller
// must make sure that both outer quotes are there.
QString unquote(const QString &s, QChar q)
{
    QString inner = s.mid(1, s.size() - 2);
    inner.replace(QString(2, q), QString(q));
    return inner;
}

// BEGIN name[(args)]; END;
Translation translateBlock(const std::vector<Token> &sig)
{
    Translation t;
    t.kind = Translation::Kind::Block;
    // Index 0 is the BEGIN that translate() has already checked. The tokens come without blanks
    // and comments, so neighbours can be tested directly.
    size_t i = 1;
    QStringList parts;
    if (i >= sig.size() || sig[i].kind != TokenKind::Identifier)
        throw notSupported(QStringLiteral("PL/SQL block"));
    parts << upperName(sig[i++].text);
    while (i + 1 < sig.size() && isPunctTok(sig[i], ".") && sig[i + 1].kind == TokenKind::Identifier) {
        parts << upperName(sig[i + 1].text);
        i += 2;
    }
    t.routine = parts.join(QLatin1Char('.'));
    if (i < sig.size() && isPunctTok(sig[i], "(")) {
        ++i;
        // Switches between waiting for an argument and waiting for a comma. After 1 in (1 + 2) a
        // comma is due, so the '+' is refused: arguments are single literals, NULL or parameters,
        // never expressions.
        bool expectArg = true;
        while (i < sig.size() && !isPunctTok(sig[i], ")")) {
            if (!expectArg) {
                if (!isPunctTok(sig[i], ","))
                    throw notSupported(QStringLiteral("PL/SQL block argument"));
                expectArg = true;
                ++i;
                continue;
            }
            BlockArg a;
            const Token &tok = sig[i];
            if (tok.kind == TokenKind::BindParam) {
                a.isParam = true;
                // The leading colon is cut off, so param holds the bare upper-case name.
                a.param = upperName(tok.text.mid(1));
            } else if (tok.kind == TokenKind::Number) {
                a.literal = tok.text.toDouble();
            } else if (tok.kind == TokenKind::Operator && tok.text == QLatin1String("-") && i + 1 < sig.size()
                       && sig[i + 1].kind == TokenKind::Number) {
                // The tokenizer delivers the minus sign and the number separately; the increment
                // steps over the sign.
                a.literal = -sig[++i].text.toDouble();
            } else if (tok.kind == TokenKind::String) {
                const QString s = unquote(tok.text, u'\'');
                a.literal = s.isEmpty() ? QVariant() : QVariant(s);
            } else if (isWordTok(tok, "NULL")) {
                a.literal = QVariant();
            } else {
                throw notSupported(QStringLiteral("PL/SQL block argument"));
            }
            t.args.push_back(a);
            expectArg = false;
            ++i;
        }
        // Two states are valid at the closing parenthesis. For () an argument is still expected
        // and none was read; for (1) none is expected and one was read. In (1,) one is expected
        // although args is not empty, so it is refused.
        if (i >= sig.size() || expectArg != t.args.empty())
            throw notSupported(QStringLiteral("PL/SQL block argument"));
        ++i;
    }
    if (i + 1 >= sig.size() || !isPunctTok(sig[i], ";") || !isWordTok(sig[i + 1], "END"))
        throw notSupported(QStringLiteral("PL/SQL block"));
    i += 2;
    if (i < sig.size() && isPunctTok(sig[i], ";"))
        ++i;
    // Anything left after END and its optional semicolon is refused, as is a second call before
    // END, so a block holds exactly one call.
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
        throw DbError(ora::MissingExpression, QStringLiteral("missing or invalid role in SET ROLE"));
    // The short form without a password. For NONE the role stays empty, which is how the result
    // tells it from a named role.
    if (sig.size() == 3 || (sig.size() == 4 && isPunctTok(sig[3], ";"))) {
        if (!isWordTok(sig[2], "NONE"))
            t.role = upperName(sig[2].text);
        return t;
    }
    t.role = upperName(sig[2].text);
    if (sig.size() < 6 || !isWordTok(sig[3], "IDENTIFIED") || !isWordTok(sig[4], "BY"))
        throw DbError(ora::MissingOrInvalidRolePassword,
                      QStringLiteral("missing or invalid password for role '%1'").arg(t.role));
    // The password is the rest of the text as written.
    QString pw = sql.mid(sig[5].offset).trimmed();
    if (pw.endsWith(QLatin1Char(';')))
        pw.chop(1);
    if (pw.size() >= 2 && pw.startsWith(QLatin1Char('"')) && pw.endsWith(QLatin1Char('"')))
        pw = unquote(pw, u'"');
    t.rolePassword = pw;
    // Kept apart from the text itself, so that an empty password differs from none given.
    t.hasRolePassword = true;
    return t;
}

}  // namespace

Translation translate(const QString &oracleSql, const TranslationContext &ctx)
{
    // Two views of the same input: sig without blanks and comments decides the kind of statement,
    // while toks keeps them so the translated SQL can carry them along.
    const std::vector<Token> toks = tokenize(oracleSql);
    const std::vector<Token> sig = significant(toks);
    if (sig.empty())
        throw DbError(ora::InvalidSqlStatement, QStringLiteral("invalid SQL statement"));
    if (isWordTok(sig[0], "SET") && sig.size() > 1 && isWordTok(sig[1], "ROLE"))
        return translateSetRole(oracleSql, sig);
    if (isWordTok(sig[0], "BEGIN"))
        return translateBlock(sig);
    if (isWordTok(sig[0], "DECLARE") || isWordTok(sig[0], "CALL") || isWordTok(sig[0], "EXEC")
        || isWordTok(sig[0], "EXECUTE"))
        throw notSupported(QStringLiteral("PL/SQL"));

    // One statement: a single trailing ';' is tolerated, any other is refused.
    std::vector<Token> body = toks;
    // Walks back over blanks and comments to the last significant token and stops there, so at
    // most one semicolon is replaced. For SELECT 1;; the first one remains and is refused below.
    for (size_t k = body.size(); k-- > 0;) {
        if (body[k].kind == TokenKind::Whitespace || body[k].kind == TokenKind::LineComment
            || body[k].kind == TokenKind::BlockComment)
            continue;
        // A space takes its place, so the tokens on either side cannot fuse
        // (`x - ;--c` must not become the comment `---c`).
        if (body[k].kind == TokenKind::Punct && body[k].text == QLatin1String(";"))
            body[k] = Token{TokenKind::Whitespace, QStringLiteral(" "), body[k].offset};
        break;
    }
    // A semicolon inside a literal, a quoted name or a comment is part of that token and does not
    // count here.
    for (const Token &tk : body)
        if (tk.kind == TokenKind::Punct && tk.text == QLatin1String(";"))
            throw invalidCharacter();

    Seq tree = TreeBuilder(body).parseAll();
    // Changes the tree in place. Only the Sql kind passes through here; the SET ROLE and block
    // results have returned above with their fields filled and no SQL text.
    Translator(ctx).transform(tree);
    Translation t;
    t.kind = Translation::Kind::Sql;
    t.sql = serialize(tree);
    return t;
}

}  // namespace db::sqlite
