/*
 * Turns a flat token list into nested nodes by recursive descent, and answers the small questions
 * the passes ask about a node. All levels of the recursion share one read position that only moves
 * forward, so a nested parse returns with the position just past the token that closed it. The
 * predicates look at the node's kind before its token, because a node of another kind carries only
 * a default token.
 */
#include "platform/db/sql/StatementTree.h"
#include "platform/db/ServerErrors.h"

namespace db::sql {

Node Node::token(const Token &t)
{
    Node n;
    n.tok = t;
    return n;
}

Node Node::of(Kind kind)
{
    Node n;
    n.kind = kind;
    return n;
}

Node Node::separator(bool lineEnd)
{
    Node n = of(Kind::Separator);
    n.lineEnd = lineEnd;
    return n;
}

namespace {

class TreeBuilder {
public:
    explicit TreeBuilder(const std::vector<Token> &toks) : m_toks(toks) {}

    // At most one flag is set, and it names the closer this level waits for. The ')' is consumed
    // and dropped, since Group stands for both parentheses, while END stays as the last child of
    // its Case.
    Seq parse(bool inParens, bool inCase)
    {
        Seq out;
        while (m_pos < m_toks.size()) {
            const Token &t = m_toks[m_pos++];
            const Node n = Node::token(t);
            if (isPunct(n, u'(')) {
                Node g = Node::of(Node::Kind::Group);
                g.children = parse(true, false);
                out.push_back(std::move(g));
            } else if (isPunct(n, u')')) {
                // A CASE level has inParens false, so in `(CASE x)` the ')' is refused here
                // instead of closing the outer group.
                if (!inParens)
                    throw ora::error(ora::SqlCommandNotProperlyEnded);
                return out;
            } else if (isWord(n, "CASE")) {
                Node c = Node::of(Node::Kind::Case);
                c.children.push_back(n);
                for (Node &inner : parse(false, true))
                    c.children.push_back(std::move(inner));
                out.push_back(std::move(c));
            } else {
                out.push_back(n);
                // END closes only the CASE of this very level; inside a parenthesis or outside any
                // CASE it is an ordinary token.
                if (inCase && isWord(n, "END"))
                    return out;
            }
        }
        if (inParens)
            throw ora::error(ora::MissingRightParenthesis);
        if (inCase)
            throw ora::error(ora::MissingKeyword);
        return out;
    }

private:
    const std::vector<Token> &m_toks;
    size_t m_pos = 0;
};

}  // namespace

Seq buildTree(const std::vector<Token> &tokens) { return TreeBuilder(tokens).parse(false, false); }

bool isTrivia(const Node &n)
{
    return n.kind == Node::Kind::Token
           && (n.tok.kind == TokenKind::Whitespace || n.tok.kind == TokenKind::LineComment
               || n.tok.kind == TokenKind::BlockComment);
}

bool isBlank(const Node &n) { return n.kind == Node::Kind::Token && n.tok.kind == TokenKind::Whitespace; }

bool isWord(const Node &n, const char *word)
{
    return n.kind == Node::Kind::Token && n.tok.kind == TokenKind::Identifier
           && n.tok.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunct(const Node &n, QChar c)
{
    return n.kind == Node::Kind::Token && n.tok.kind == TokenKind::Punct && n.tok.text.size() == 1
           && n.tok.text[0] == c;
}

bool isOperator(const Node &n, const char *op)
{
    return n.kind == Node::Kind::Token && n.tok.kind == TokenKind::Operator && n.tok.text == QLatin1String(op);
}

bool isIdentifier(const Node &n) { return n.kind == Node::Kind::Token && n.tok.kind == TokenKind::Identifier; }

// Returns seq.size() when only blanks and comments are left, so check the result before indexing
// with it.
size_t nextSignificant(const Seq &seq, size_t i)
{
    while (i < seq.size() && isTrivia(seq[i]))
        ++i;
    return i;
}

// An empty input gives one empty argument, not none, and `a,,b` gives three with the middle one
// empty. Commas in nested parentheses are children of a Group and split nothing here.
std::vector<Seq> splitArgs(const Seq &inner)
{
    std::vector<Seq> args(1);
    for (const Node &n : inner) {
        if (isPunct(n, u','))
            args.emplace_back();
        else
            args.back().push_back(n);
    }
    return args;
}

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

}  // namespace db::sql
