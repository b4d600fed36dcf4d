// The translation of one statement.
//
// The tree (StatementTree.h) holds the statement's tokens, nested by
// parentheses and CASE ... END. Each sequence of the tree is transformed
// after its inner sequences, by four passes in this order:
//   1. names: every token is looked at once, by the handler of its kind:
//      '' becomes EmptyString; a dotted name becomes TableName or
//      RoutineCall (or fails as an invalid identifier); SYSDATE, USER, DUAL,
//      MINUS become their nodes; NVL(...), DECODE(...) and any other
//      name(...) become one call node holding its arguments; operators the
//      server does not have are refused. Relies on: inner sequences done.
//   2. chains: "a || b", with + and - on the same level, left to right,
//      becomes nested Operation nodes. Relies on: calls are single nodes, so
//      an operand is [sign] primary {* or / primary}.
//   3. null ordering: an ORDER BY item without NULLS gets a NullOrdering
//      node. Relies on: MINUS is a Minus node, so it ends the list.
//   4. subqueries in FROM without an alias get a SubqueryAlias node. Relies
//      on: MINUS is a Minus node, so it ends the FROM clause.
// No pass reads text: recognised pieces are nodes of their own kind, and only
// the Writer asks the dialect for their text, once, at the end. The result
// column names are read from the tree before any pass changes it.
#include "platform/db/sql/Translation.h"
#include "platform/db/DbError.h"
#include "platform/db/sql/StatementTree.h"

#include <algorithm>

namespace db::sql {

namespace {

DbError invalidCharacter() { return DbError(ora::InvalidCharacter, QStringLiteral("invalid character")); }

DbError notSupported(const QString &what)
{
    return DbError(ora::FeatureNotSupported, QStringLiteral("feature not implemented: %1").arg(what));
}

DbError invalidIdentifier(const QStringList &parts)
{
    QStringList quoted;
    for (const QString &p : parts)
        quoted << QLatin1Char('"') + p + QLatin1Char('"');
    return DbError(ora::InvalidIdentifier, QStringLiteral("%1: invalid identifier").arg(quoted.join(QLatin1Char('.'))));
}

}  // namespace

const ServerFunction *serverFunction(const QString &upperName)
{
    static const ServerFunction functions[] = {
        {"COUNT", 1, 1},  // also COUNT(*) and COUNT(DISTINCT x)
        {"SUM", 1, 1},      {"MIN", 1, 1},     {"MAX", 1, 1},    {"AVG", 1, 1},     {"ABS", 1, 1},
        {"COALESCE", 2, -1}, {"NULLIF", 2, 2}, {"MOD", 2, 2},    {"UPPER", 1, 1},   {"LOWER", 1, 1},
        {"CONCAT", 2, 2},   {"TRIM", 1, 1},    {"LTRIM", 1, 2},  {"RTRIM", 1, 2},   {"REPLACE", 2, 3},
        {"SUBSTR", 2, 3},   {"INSTR", 2, 4},   {"LENGTH", 1, 1}, {"TRUNC", 1, 2},   {"ROUND", 1, 2},
    };
    for (const ServerFunction &f : functions)
        if (upperName == QLatin1String(f.name))
            return &f;
    return nullptr;
}

bool isKeyword(const QString &word)
{
    static const char *const words[] = {
        "SELECT", "FROM", "WHERE", "AND", "OR", "NOT", "IN", "IS", "LIKE", "BETWEEN", "EXISTS",
        "AS", "ON", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "FULL", "CROSS", "GROUP", "BY",
        "ORDER", "HAVING", "UNION", "ALL", "DISTINCT", "WHEN", "THEN", "ELSE", "END", "ASC", "DESC",
        "NULLS", "FIRST", "LAST", "ESCAPE", "INTERSECT", "MINUS", "EXCEPT", "WITH", "OVER",
        "PARTITION", "USING", "CASE", "ANY", "SOME", "PRIOR", "CONNECT", "START", "FOR", "UPDATE",
        "INTO", "VALUES", "SET", "LIMIT", "OFFSET", "FETCH", "ROWS", "ONLY"};
    for (const char *w : words)
        if (word.compare(QLatin1String(w), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

bool isKeyword(const Node &n) { return isIdentifier(n) && db::sql::isKeyword(n.tok.text); }

bool isAllowedOperator(const QString &op)
{
    static const QStringList ok{QStringLiteral("||"), QStringLiteral("<="), QStringLiteral(">="),
                                QStringLiteral("<>"), QStringLiteral("!="), QStringLiteral("^="),
                                QStringLiteral("+"),  QStringLiteral("-"),  QStringLiteral("*"),
                                QStringLiteral("/"),  QStringLiteral("="),  QStringLiteral("<"),
                                QStringLiteral(">")};
    return ok.contains(op);
}

// Copies the comments among seq[begin, end) to `to`, each set apart so it can
// neither fuse with nor swallow what follows: a rewrite that replaces a range
// of nodes keeps the comments that stood inside it.
void keepComments(const Seq &seq, size_t begin, size_t end, Seq &to)
{
    for (size_t k = begin; k < end; ++k) {
        if (!isTrivia(seq[k]) || isBlank(seq[k]))
            continue;
        to.push_back(Node::separator(false));
        to.push_back(seq[k]);
        // A line comment runs to the end of its line: end that line.
        to.push_back(Node::separator(seq[k].tok.kind == TokenKind::LineComment));
    }
}

QString unquote(const QString &s, QChar q)
{
    QString inner = s.mid(1, s.size() - 2);
    inner.replace(QString(2, q), QString(q));
    return inner;
}

// ---- writing -------------------------------------------------------------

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

class Writer {
public:
    explicit Writer(const TargetDialect &d) : m_d(d) {}

    QString write(const Seq &seq) const
    {
        QString s;
        bool afterName = false;       // a name as it was written
        bool afterWrittenName = false; // a rewritten piece that ends in a name
        for (const Node &n : seq) {
            const QString piece = write(n);
            // A parenthesis right after a name makes the engine call that
            // name. Where the name or the parenthesis comes from a rewrite,
            // the server saw no call there: such a sequence is no statement.
            const bool rewritten = n.kind != Node::Kind::Token && n.kind != Node::Kind::Group;
            if (piece.startsWith(QLatin1Char('('))
                && ((rewritten && (afterName || afterWrittenName)) || (n.kind == Node::Kind::Group && afterWrittenName)))
                throw DbError(ora::SqlCommandNotProperlyEnded, QStringLiteral("SQL command not properly ended"));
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

    QString write(const Node &n) const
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
        case Node::Kind::Nvl: return m_d.nvl(arg(n.args[0]), arg(n.args[1]));
        case Node::Kind::Decode: return decode(n);
        case Node::Kind::Operation:
            if (n.name == QLatin1String("||"))
                return m_d.concat(arg(n.args[0]), arg(n.args[1]));
            return m_d.arithmetic(arg(n.args[0]), n.name, arg(n.args[1]));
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

private:
    QString function(const Node &n) const
    {
        const ServerFunction *f = serverFunction(n.name);
        if (!f)
            throw DbError(ora::InvalidIdentifier, QStringLiteral("\"%1\": invalid identifier").arg(n.name));
        const QStringList list = args(n);
        if (list.size() < f->minArgs || (f->maxArgs >= 0 && list.size() > f->maxArgs))
            throw DbError(ora::InvalidNumberOfArguments, QStringLiteral("invalid number of arguments"));
        return m_d.function(n.name, list);
    }

    // True when the text ends in a word that is no keyword (EXCEPT may be
    // followed by a parenthesis, the name DUAL may not).
    static bool endsInName(const QString &text)
    {
        qsizetype start = text.size();
        while (start > 0 && isWordChar(text[start - 1]))
            --start;
        return start < text.size() && !text[start].isDigit() && !db::sql::isKeyword(text.mid(start));
    }

    static bool isName(const Node &n)
    {
        return (isIdentifier(n) && !isKeyword(n)) || (n.kind == Node::Kind::Token && n.tok.kind == TokenKind::QuotedIdent);
    }

    QString token(const Token &t) const
    {
        switch (t.kind) {
        // Unquoted names are upper case on the plant server: a result column
        // named by an unquoted alias ("trim(user) usuario") is USUARIO.
        case TokenKind::Identifier: return m_d.name(upperName(t.text));
        case TokenKind::BindParam: return QLatin1Char(':') + upperName(t.text.mid(1));
        default: return t.text;
        }
    }

    // An argument or operand without the blanks around it; one that ends in
    // a line comment keeps a line end, or the comment would run on over
    // whatever the dialect writes after it.
    QString arg(const Seq &a) const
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

    QStringList args(const Node &n) const
    {
        QStringList out;
        for (const Seq &a : n.args)
            out << arg(a);
        return out;
    }

    QString decode(const Node &n) const
    {
        std::vector<std::pair<QString, QString>> cases;
        size_t k = 1;
        for (; k + 1 < n.args.size(); k += 2)
            cases.emplace_back(arg(n.args[k]), arg(n.args[k + 1]));
        std::optional<QString> otherwise;
        if (k < n.args.size())
            otherwise = arg(n.args[k]);
        return m_d.decode(arg(n.args[0]), cases, otherwise);
    }

    const TargetDialect &m_d;
    mutable int m_subqueries = 0;
};

// ---- pass 1: names -------------------------------------------------------

class NamePass {
public:
    explicit NamePass(const ServerNames &names) : m_names(names) {}

    void run(Seq &seq)
    {
        m_seq = &seq;
        m_out.clear();
        const size_t first = nextSignificant(seq, 0);
        m_defines = first < seq.size() && (isWord(seq[first], "CREATE") || isWord(seq[first], "ALTER"));
        for (m_i = 0; m_i < seq.size(); ++m_i) {
            const Node &n = seq[m_i];
            if (n.kind != Node::Kind::Token) {
                m_out.push_back(n);
                continue;
            }
            switch (n.tok.kind) {
            case TokenKind::String: onString(); break;
            case TokenKind::Unknown: throw invalidCharacter();
            case TokenKind::Operator: onOperator(); break;
            case TokenKind::Identifier: onName(); break;
            case TokenKind::QuotedIdent: onQuotedName(); break;
            default: m_out.push_back(n); break;
            }
        }
        seq = std::move(m_out);
    }

private:
    const Node &cur() const { return (*m_seq)[m_i]; }

    void onString()
    {
        m_out.push_back(cur().tok.text == QLatin1String("''") ? Node::of(Node::Kind::EmptyString) : cur());
    }

    void onOperator()
    {
        if (!isAllowedOperator(cur().tok.text))
            throw invalidCharacter();
        // ^= is the server's other spelling of <>.
        if (cur().tok.text == QLatin1String("^="))
            m_out.push_back(Node::token(Token{TokenKind::Operator, QStringLiteral("<>"), cur().tok.offset}));
        else
            m_out.push_back(cur());
    }

    // A quoted name is never called: the engine's own functions answer to
    // quoted names too ("sqlite_version"()).
    void onQuotedName()
    {
        const size_t group = nextSignificant(*m_seq, m_i + 1);
        if (group < m_seq->size() && (*m_seq)[group].kind == Node::Kind::Group && !afterWord("INTO") && !m_defines)
            throw invalidIdentifier({unquote(cur().tok.text, u'"')});
        m_out.push_back(cur());
    }

    void onName()
    {
        // The part after a dot belongs to the name before it (alias.column);
        // called, it names no function of the server's that we know.
        if (!m_out.empty() && isPunct(m_out.back(), u'.')) {
            const size_t group = nextSignificant(*m_seq, m_i + 1);
            if (group < m_seq->size() && (*m_seq)[group].kind == Node::Kind::Group && !m_defines)
                throw invalidIdentifier({upperName(cur().tok.text)});
            m_out.push_back(cur());
            return;
        }
        QStringList parts{upperName(cur().tok.text)};
        size_t last = m_i;
        const Seq &seq = *m_seq;
        while (parts.size() < 3 && last + 2 < seq.size() && isPunct(seq[last + 1], u'.')
               && isIdentifier(seq[last + 2])) {
            parts << upperName(seq[last + 2].tok.text);
            last += 2;
        }
        const size_t group = nextSignificant(seq, last + 1);
        const bool called = group < seq.size() && seq[group].kind == Node::Kind::Group;
        if (parts.size() > 1)
            onDottedName(parts, last, called ? group : 0);
        else
            onWord(parts[0], called ? group : 0);
    }

    bool afterWord(const char *word) const
    {
        for (size_t k = m_out.size(); k-- > 0;)
            if (!isTrivia(m_out[k]))
                return isWord(m_out[k], word);
        return false;
    }

    // Takes the group at `group` as the arguments of `call`, keeping the
    // comments between the name and the group in front of the call.
    void takeArguments(Node &call, size_t group)
    {
        keepComments(*m_seq, m_i + 1, group, m_out);
        call.args = splitArgs((*m_seq)[group].children);
        call.hasParens = true;
        m_i = group;
    }

    // schema.table[.column], package routines, alias.column.
    void onDottedName(const QStringList &parts, size_t last, size_t group)
    {
        auto routine = m_names.routines.find(parts.join(QLatin1Char('.')));
        if (routine != m_names.routines.end()) {
            if (routine->second != RoutineShape::Function)
                throw DbError(ora::PlsqlCallError,
                              QStringLiteral("PLS-221: '%1' is not a procedure or is undefined").arg(routine->first));
            Node call = Node::of(Node::Kind::RoutineCall);
            call.name = routine->first;
            m_i = last;
            if (group) {
                takeArguments(call, group);
                if (call.args.size() == 1 && nextSignificant(call.args[0], 0) == call.args[0].size())
                    call.args.clear();  // X.Y() has no arguments
            }
            m_out.push_back(std::move(call));
            return;
        }
        const bool columnOfTable =
            parts.size() == 3 && m_names.tables.count(parts[0] + QLatin1Char('.') + parts[1]);
        if ((parts.size() == 3 && !columnOfTable) || (group && !afterWord("INTO") && !m_defines))
            throw invalidIdentifier(parts);
        if (m_names.schemas.count(parts[0])) {
            Node table = Node::of(Node::Kind::TableName);
            table.parts = parts;
            m_out.push_back(std::move(table));
        } else {
            // alias.column stays as written.
            for (size_t k = m_i; k <= last; ++k)
                m_out.push_back((*m_seq)[k]);
        }
        m_i = last;
    }

    void onWord(const QString &word, size_t group)
    {
        const Seq &seq = *m_seq;
        const bool dotFollows = m_i + 1 < seq.size() && isPunct(seq[m_i + 1], u'.');
        if (!dotFollows)
            refuseEngineWord(word);
        if (dotFollows) {
            m_out.push_back(cur());
        } else if (!group && word == QLatin1String("SYSDATE")) {
            m_out.push_back(Node::of(Node::Kind::Sysdate));
        } else if (!group && word == QLatin1String("USER")) {
            m_out.push_back(Node::of(Node::Kind::User));
        } else if (!group && word == QLatin1String("DUAL")) {
            m_out.push_back(Node::of(Node::Kind::Dual));
        } else if (word == QLatin1String("MINUS")) {
            m_out.push_back(Node::of(Node::Kind::Minus));
        } else if (group && !isKeyword(cur()) && !afterWord("INTO") && !m_defines) {
            onCall(word, group);
        } else {
            m_out.push_back(cur());
        }
    }

    // Words the engine gives a meaning the server does not: refused with the
    // server's error instead of reaching it. ROWID passes: on either side it
    // identifies a row of its table (the search dialogs read and hide it).
    void refuseEngineWord(const QString &word) const
    {
        static const QStringList relational{QStringLiteral("GLOB"), QStringLiteral("REGEXP"),
                                            QStringLiteral("MATCH"), QStringLiteral("ISNULL"),
                                            QStringLiteral("NOTNULL")};
        static const QStringList clauses{QStringLiteral("COLLATE"), QStringLiteral("LIMIT"),
                                         QStringLiteral("INDEXED")};
        static const QStringList untranslated{QStringLiteral("CURRENT_DATE"), QStringLiteral("CURRENT_TIMESTAMP"),
                                              QStringLiteral("LOCALTIMESTAMP"), QStringLiteral("SYSTIMESTAMP"),
                                              QStringLiteral("ROWNUM")};
        static const QStringList unknown{QStringLiteral("CURRENT_TIME"), QStringLiteral("_ROWID_"),
                                         QStringLiteral("OID")};
        if (relational.contains(word))
            throw DbError(ora::InvalidRelationalOperator, QStringLiteral("invalid relational operator"));
        if (clauses.contains(word))
            throw DbError(ora::SqlCommandNotProperlyEnded, QStringLiteral("SQL command not properly ended"));
        if (untranslated.contains(word))
            throw notSupported(word);
        if (unknown.contains(word))
            throw invalidIdentifier({word});
        // IS compares with NULL only: IS [NOT] NULL.
        if (word == QLatin1String("IS")) {
            size_t k = nextSignificant(*m_seq, m_i + 1);
            if (k < m_seq->size() && isWord((*m_seq)[k], "NOT"))
                k = nextSignificant(*m_seq, k + 1);
            if (k >= m_seq->size() || !isWord((*m_seq)[k], "NULL"))
                throw DbError(ora::MissingNullKeyword, QStringLiteral("missing NULL keyword"));
        }
    }

    void onCall(const QString &word, size_t group)
    {
        Node call = Node::of(Node::Kind::Function);
        call.name = word;
        if (word == QLatin1String("NVL"))
            call.kind = Node::Kind::Nvl;
        else if (word == QLatin1String("DECODE"))
            call.kind = Node::Kind::Decode;
        // Comments between the name and its arguments go in front of the call.
        Seq front;
        keepComments(*m_seq, m_i + 1, group, front);
        call.args = splitArgs((*m_seq)[group].children);
        if (call.kind == Node::Kind::Nvl && call.args.size() != 2)
            throw DbError(ora::InvalidNumberOfArguments, QStringLiteral("invalid number of arguments"));
        if (call.kind == Node::Kind::Decode && call.args.size() < 3)
            throw DbError(ora::NotEnoughArguments, QStringLiteral("not enough arguments for function"));
        if (call.args.size() == 1 && nextSignificant(call.args[0], 0) == call.args[0].size())
            call.args.clear();  // f() has no arguments
        m_out.insert(m_out.end(), front.begin(), front.end());
        m_i = group;
        m_out.push_back(std::move(call));
    }

    const ServerNames &m_names;
    Seq *m_seq = nullptr;
    Seq m_out;
    size_t m_i = 0;
    // CREATE and ALTER name tables, columns and types before parentheses,
    // not calls: the statement goes on as written and the privilege check
    // answers it (sessions of the module may define nothing).
    bool m_defines = false;
};

// ---- pass 2: arithmetic and concatenation --------------------------------

// The server's precedence: * and / bind tighter; +, - and || share one level,
// left to right. Every operation becomes an Operation node.
class ChainPass {
public:
    void run(Seq &seq)
    {
        Seq out;
        size_t i = 0;
        while (i < seq.size()) {
            if (isTrivia(seq[i])) {
                out.push_back(seq[i++]);
                continue;
            }
            Operands term;
            if (!operands(seq, i, kMultiplicative, term)) {
                // An operator without its left operand: the engine would
                // divide or concatenate by its own rules, so it goes no further.
                if (isOperator(seq[i], "/") || isOperator(seq[i], "||"))
                    throw DbError(ora::MissingExpression, QStringLiteral("missing expression"));
                out.push_back(seq[i++]);
                continue;
            }
            Operands chain;
            operands(seq, i, kAdditive, chain);
            out.insert(out.end(), chain.comments.begin(), chain.comments.end());
            const Seq built = build(seq, chain);
            out.insert(out.end(), built.begin(), built.end());
            i = chain.end;
        }
        seq = std::move(out);
    }

private:
    static constexpr const char *kMultiplicative[] = {"*", "/", nullptr};
    static constexpr const char *kAdditive[] = {"||", "+", "-", nullptr};

    // Operands joined by the operators of one level: [begin, end) of each,
    // the operators between them, and the comments that stood next to them.
    struct Operands {
        std::vector<std::pair<size_t, size_t>> spans;
        std::vector<QString> ops;
        Seq comments;
        size_t end = 0;
    };

    static bool isLevelOperator(const Node &n, const char *const *level)
    {
        for (; *level; ++level)
            if (isOperator(n, *level))
                return true;
        return false;
    }

    // The end of the primary at p ([sign] call, group, CASE, literal,
    // parameter, name), or 0 when none starts there.
    static size_t primaryEnd(const Seq &seq, size_t p)
    {
        p = nextSignificant(seq, p);
        if (p < seq.size() && (isOperator(seq[p], "+") || isOperator(seq[p], "-")))
            p = nextSignificant(seq, p + 1);
        if (p >= seq.size())
            return 0;
        const Node &n = seq[p];
        switch (n.kind) {
        case Node::Kind::Token: return tokenPrimaryEnd(seq, p);
        case Node::Kind::Separator:
        case Node::Kind::NullOrdering:
        case Node::Kind::Minus: return 0;
        default: return p + 1;
        }
    }

    static size_t tokenPrimaryEnd(const Seq &seq, size_t p)
    {
        const Node &n = seq[p];
        switch (n.tok.kind) {
        case TokenKind::Number:
        case TokenKind::String:
        case TokenKind::BindParam: return p + 1;
        case TokenKind::QuotedIdent: return dottedEnd(seq, p);
        case TokenKind::Identifier: return isKeyword(n) ? 0 : dottedEnd(seq, p);
        default: return 0;
        }
    }

    // a.b.c: names and quoted names joined by dots.
    static size_t dottedEnd(const Seq &seq, size_t p)
    {
        size_t q = p + 1;
        while (q + 1 < seq.size() && isPunct(seq[q], u'.') && seq[q + 1].kind == Node::Kind::Token
               && (seq[q + 1].tok.kind == TokenKind::Identifier || seq[q + 1].tok.kind == TokenKind::QuotedIdent))
            q += 2;
        return q;
    }

    // The end of one element of `level`: a term of the additive level, a
    // primary of the multiplicative one; 0 when none starts at p.
    static size_t elementEnd(const Seq &seq, size_t p, const char *const *level)
    {
        if (level == kMultiplicative)
            return primaryEnd(seq, p);
        Operands term;
        return operands(seq, p, kMultiplicative, term) ? term.end : 0;
    }

    // Reads `element {op element}` of one level from `start`; false when no
    // element starts there.
    static bool operands(const Seq &seq, size_t start, const char *const *level, Operands &out)
    {
        size_t end = elementEnd(seq, start, level);
        if (end == 0)
            return false;
        out.spans.emplace_back(start, end);
        for (;;) {
            const size_t op = nextSignificant(seq, end);
            if (op >= seq.size() || !isLevelOperator(seq[op], level))
                break;
            const size_t next = elementEnd(seq, op + 1, level);
            if (next == 0)
                break;
            // Comments between an operand and its operator have no place in
            // the operation; they go in front of it, unchanged.
            keepComments(seq, end, op, out.comments);
            out.ops.push_back(seq[op].tok.text);
            out.spans.emplace_back(op + 1, next);
            end = next;
        }
        out.end = end;
        return true;
    }

    // One operation node per operator, left to right; a term's own * and /
    // inside it.
    static Seq build(const Seq &seq, const Operands &chain)
    {
        const auto element = [&](std::pair<size_t, size_t> span) {
            Operands term;
            operands(seq, span.first, kMultiplicative, term);
            if (term.ops.empty() || term.end != span.second)
                return Seq(seq.begin() + long(span.first), seq.begin() + long(span.second));
            Seq acc = term.comments;
            Seq value = slice(seq, term.spans[0]);
            for (size_t k = 0; k < term.ops.size(); ++k)
                value = operation(term.ops[k], std::move(value), slice(seq, term.spans[k + 1]));
            acc.insert(acc.end(), value.begin(), value.end());
            return acc;
        };
        Seq acc = element(chain.spans[0]);
        for (size_t k = 0; k < chain.ops.size(); ++k)
            acc = operation(chain.ops[k], std::move(acc), element(chain.spans[k + 1]));
        return acc;
    }

    static Seq slice(const Seq &seq, std::pair<size_t, size_t> span)
    {
        return Seq(seq.begin() + long(span.first), seq.begin() + long(span.second));
    }

    static Seq operation(const QString &op, Seq left, Seq right)
    {
        Node n = Node::of(Node::Kind::Operation);
        n.name = op;
        n.args = {std::move(left), std::move(right)};
        return Seq{std::move(n)};
    }
};

// ---- pass 3: NULL ordering ------------------------------------------------

class NullOrderingPass {
public:
    void run(Seq &seq)
    {
        for (size_t i = 0; i < seq.size(); ++i) {
            if (!isWord(seq[i], "ORDER"))
                continue;
            const size_t by = nextSignificant(seq, i + 1);
            if (by >= seq.size() || !isWord(seq[by], "BY"))
                continue;
            i = orderByList(seq, by + 1);
        }
    }

private:
    static bool endsList(const Node &n)
    {
        return isPunct(n, u';') || isWord(n, "LIMIT") || isWord(n, "OFFSET") || isWord(n, "FETCH")
               || isWord(n, "FOR") || isWord(n, "UNION") || isWord(n, "INTERSECT") || n.kind == Node::Kind::Minus;
    }

    // Marks each item of the list starting at `k`; returns where it ends.
    static size_t orderByList(Seq &seq, size_t k)
    {
        size_t itemStart = k;
        for (; k < seq.size() && !endsList(seq[k]); ++k) {
            if (isPunct(seq[k], u',')) {
                k += markItem(seq, itemStart, k);
                itemStart = k + 1;
            }
        }
        return k + markItem(seq, itemStart, k);
    }

    // Adds the item's NullOrdering after its last significant node; returns
    // how many nodes it inserted.
    static size_t markItem(Seq &seq, size_t begin, size_t end)
    {
        size_t last = end;
        for (size_t m = begin; m < end; ++m) {
            if (isWord(seq[m], "NULLS"))
                return 0;
            if (!isTrivia(seq[m]))
                last = m;
        }
        if (last == end)
            return 0;
        Node order = Node::of(Node::Kind::NullOrdering);
        order.descending = isWord(seq[last], "DESC");
        seq.insert(seq.begin() + long(last + 1), order);
        return 1;
    }
};

// ---- pass 4: subqueries in FROM without an alias ---------------------------

// Marks each subquery of a FROM clause that no alias follows, so a target
// that requires one can name it.
void markUnnamedSubqueries(Seq &seq)
{
    const auto isQuery = [](const Node &g) {
        if (g.kind != Node::Kind::Group)
            return false;
        const size_t first = nextSignificant(g.children, 0);
        return first < g.children.size() && (isWord(g.children[first], "SELECT") || isWord(g.children[first], "WITH"));
    };
    const auto endsFrom = [](const Node &n) {
        return isWord(n, "WHERE") || isWord(n, "GROUP") || isWord(n, "ORDER") || isWord(n, "HAVING")
               || isWord(n, "UNION") || isWord(n, "INTERSECT") || isWord(n, "CONNECT") || isWord(n, "START")
               || isWord(n, "SELECT") || isWord(n, "FOR") || n.kind == Node::Kind::Minus;
    };
    bool inFrom = false;
    for (size_t k = 0; k < seq.size(); ++k) {
        if (isWord(seq[k], "FROM"))
            inFrom = true;
        else if (endsFrom(seq[k]))
            inFrom = false;
        if (!inFrom || !isQuery(seq[k]))
            continue;
        const size_t next = nextSignificant(seq, k + 1);
        const bool named = next < seq.size() && seq[next].kind == Node::Kind::Token
                           && (seq[next].tok.kind == TokenKind::QuotedIdent
                               || (isIdentifier(seq[next]) && (!isKeyword(seq[next]) || isWord(seq[next], "AS"))));
        if (!named)
            seq.insert(seq.begin() + long(k + 1), Node::of(Node::Kind::SubqueryAlias));
    }
}

void transform(Seq &seq, const ServerNames &names)
{
    for (Node &n : seq)
        if (n.kind == Node::Kind::Group || n.kind == Node::Kind::Case)
            transform(n.children, names);
    NamePass(names).run(seq);
    ChainPass().run(seq);
    NullOrderingPass().run(seq);
    markUnnamedSubqueries(seq);
}

// ---- result column names --------------------------------------------------

// The text of untransformed nodes as the plant server shows an expression:
// unquoted names upper case, the rest as written.
QString plainText(const Seq &seq)
{
    QString s;
    for (const Node &n : seq) {
        if (n.kind == Node::Kind::Group)
            s += QLatin1Char('(') + plainText(n.children) + QLatin1Char(')');
        else if (n.kind == Node::Kind::Case)
            s += plainText(n.children);
        else if (isIdentifier(n))
            s += upperName(n.tok.text);
        else
            s += n.tok.text;
    }
    return s;
}

QString nameOf(const Node &n)
{
    return n.tok.kind == TokenKind::QuotedIdent ? unquote(n.tok.text, u'"') : upperName(n.tok.text);
}

ResultColumn resultColumn(const Seq &item, const ServerNames &names)
{
    std::vector<size_t> sig;
    for (size_t k = 0; k < item.size(); ++k)
        if (!isTrivia(item[k]))
            sig.push_back(k);
    const Node &last = item[sig.back()];
    const Node *before = sig.size() > 1 ? &item[sig[sig.size() - 2]] : nullptr;
    if (isOperator(last, "*") && (!before || isPunct(*before, u'.')))
        return ResultColumn{QString(), true};
    const bool lastIsName = (isIdentifier(last) && !isKeyword(last))
                            || (last.kind == Node::Kind::Token && last.tok.kind == TokenKind::QuotedIdent);
    if (lastIsName && before && !isPunct(*before, u'.')
        && !(before->kind == Node::Kind::Token && before->tok.kind == TokenKind::Operator))
        return ResultColumn{nameOf(last), false};  // an alias, with or without AS
    if (lastIsName) {
        // [schema.][table.]column is named by the column; a routine called
        // without parentheses is an expression.
        bool columnReference = true;
        QStringList dotted;
        for (size_t k = 0; k < sig.size(); ++k) {
            const Node &n = item[sig[k]];
            const bool namePart = isIdentifier(n) || (n.kind == Node::Kind::Token && n.tok.kind == TokenKind::QuotedIdent);
            columnReference = columnReference && (k % 2 == 0 ? namePart : isPunct(n, u'.'));
            if (k % 2 == 0 && namePart)
                dotted << nameOf(n);
        }
        if (columnReference && !names.routines.count(dotted.join(QLatin1Char('.'))))
            return ResultColumn{nameOf(last), false};
    }
    return ResultColumn{plainText(Seq(item.begin() + long(sig.front()), item.begin() + long(sig.back()) + 1)), false};
}

// The select list of the statement's main query.
std::vector<ResultColumn> resultColumns(const Seq &tree, const ServerNames &names)
{
    size_t i = 0;
    while (i < tree.size() && !isWord(tree[i], "SELECT"))
        ++i;
    if (i == tree.size())
        return {};
    std::vector<Seq> items(1);
    for (++i; i < tree.size() && !isWord(tree[i], "FROM") && !isWord(tree[i], "INTO"); ++i) {
        if (isPunct(tree[i], u','))
            items.emplace_back();
        else
            items.back().push_back(tree[i]);
    }
    // DISTINCT, UNIQUE or ALL before the first item is no part of it.
    Seq &first = items.front();
    const size_t lead = nextSignificant(first, 0);
    if (lead < first.size()
        && (isWord(first[lead], "DISTINCT") || isWord(first[lead], "UNIQUE") || isWord(first[lead], "ALL")))
        first.erase(first.begin(), first.begin() + long(lead) + 1);
    std::vector<ResultColumn> out;
    for (const Seq &item : items) {
        if (nextSignificant(item, 0) == item.size())
            return {};  // not a select list this layer understands
        out.push_back(resultColumn(item, names));
    }
    return out;
}

// ---- blocks and SET ROLE --------------------------------------------------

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
        a.literal = -sig[++i].text.toDouble();
    } else if (tok.kind == TokenKind::String) {
        const QString s = unquote(tok.text, u'\'');
        a.literal = s.isEmpty() ? QVariant() : QVariant(s);
    } else if (isWordTok(tok, "NULL")) {
        a.literal = QVariant();
    } else {
        throw notSupported(QStringLiteral("PL/SQL block argument"));
    }
    return a;
}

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
        if (i >= sig.size() || expectArg != t.args.empty())
            throw notSupported(QStringLiteral("PL/SQL block argument"));
        ++i;
    }
    if (i + 1 >= sig.size() || !isPunctTok(sig[i], ";") || !isWordTok(sig[i + 1], "END"))
        throw notSupported(QStringLiteral("PL/SQL block"));
    i += 2;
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
        throw DbError(ora::MissingExpression, QStringLiteral("missing or invalid role in SET ROLE"));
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
    t.hasRolePassword = true;
    return t;
}

// One statement: a single trailing ';' is tolerated, any other is refused.
std::vector<Token> statementBody(std::vector<Token> body)
{
    for (size_t k = body.size(); k-- > 0;) {
        if (body[k].kind == TokenKind::Whitespace || body[k].kind == TokenKind::LineComment
            || body[k].kind == TokenKind::BlockComment)
            continue;
        // A space takes its place, so the tokens on either side cannot fuse
        // (`x - ;--c` must not become the comment `---c`).
        if (isPunctTok(body[k], ";"))
            body[k] = Token{TokenKind::Whitespace, QStringLiteral(" "), body[k].offset};
        break;
    }
    for (const Token &tk : body)
        if (isPunctTok(tk, ";"))
            throw invalidCharacter();
    return body;
}

}  // namespace

QString Translation::columnName(int index, int count) const
{
    const auto star = [](const ResultColumn &c) { return c.star; };
    const auto firstStar = std::find_if(columns.begin(), columns.end(), star);
    const int stars = int(std::count_if(columns.begin(), columns.end(), star));
    const int before = int(firstStar - columns.begin());
    if (index < 0 || index >= count)
        return QString();
    if (stars == 0)
        return size_t(index) < columns.size() && int(columns.size()) == count ? columns[size_t(index)].name : QString();
    if (index < before)
        return columns[size_t(index)].name;
    // After a single "*", the columns are counted from the end.
    const int after = int(columns.size()) - before - 1;
    if (stars == 1 && index >= count - after)
        return columns[size_t(before + 1 + index - (count - after))].name;
    return QString();
}

Translation translate(const QString &oracleSql, const ServerNames &names, const TargetDialect &dialect)
{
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

    Seq tree = buildTree(statementBody(toks));
    Translation t;
    t.kind = Translation::Kind::Sql;
    t.columns = resultColumns(tree, names);
    transform(tree, names);
    t.sql = Writer(dialect).write(tree);
    return t;
}

}  // namespace db::sql
