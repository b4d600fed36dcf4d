// Pass 2: arithmetic and concatenation.
#include "platform/db/ServerErrors.h"
#include "platform/db/sql/AllowLists.h"
#include "platform/db/sql/Passes.h"

namespace db::sql {

namespace {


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
                    throw ora::error(ora::MissingExpression);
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

}  // namespace

namespace {

bool isComparison(const Node &n)
{
    for (const char *op : {"=", "<>", "!=", "<", ">", "<=", ">="})
        if (isOperator(n, op))
            return true;
    return false;
}

bool isLiteral(const Node &n, TokenKind kind) { return n.kind == Node::Kind::Token && n.tok.kind == kind; }

// A number compared with a text literal: the server converts the text to a
// number (ORA-01722 when it is none), where the engine would compare a number
// with a text and find them unequal. The text becomes text + 0, the server's
// arithmetic, which converts it the server's way on every engine.
void convertComparedTexts(Seq &seq)
{
    for (size_t i = 0; i < seq.size(); ++i) {
        if (!isComparison(seq[i]))
            continue;
        size_t left = i;
        while (left > 0 && isTrivia(seq[left - 1]))
            --left;
        const size_t right = nextSignificant(seq, i + 1);
        if (left == 0 || right >= seq.size())
            continue;
        --left;
        Node *text = nullptr;
        if (isLiteral(seq[left], TokenKind::Number) && isLiteral(seq[right], TokenKind::String))
            text = &seq[right];
        else if (isLiteral(seq[left], TokenKind::String) && isLiteral(seq[right], TokenKind::Number))
            text = &seq[left];
        if (!text)
            continue;
        Node plusZero = Node::of(Node::Kind::Operation);
        plusZero.name = QStringLiteral("+");
        plusZero.args = {Seq{*text}, Seq{Node::token(Token{TokenKind::Number, QStringLiteral("0"), text->tok.offset})}};
        *text = std::move(plusZero);
    }
}

}  // namespace

void buildOperations(Seq &seq)
{
    ChainPass().run(seq);
    convertComparedTexts(seq);
}

}  // namespace db::sql
