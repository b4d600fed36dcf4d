// Passes 3 and 4, on clauses: NULL ordering and unnamed subqueries; and the
// order in which all the passes run.
#include "platform/db/sql/AllowLists.h"
#include "platform/db/sql/Passes.h"

namespace db::sql {

namespace {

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

}  // namespace

void markNullOrdering(Seq &seq) { NullOrderingPass().run(seq); }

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

void transform(Seq &tree, const ServerNames &names)
{
    for (Node &n : tree)
        if (n.kind == Node::Kind::Group || n.kind == Node::Kind::Case)
            transform(n.children, names);
    recogniseNames(tree, names);
    buildOperations(tree);
    markNullOrdering(tree);
    markUnnamedSubqueries(tree);
}

}  // namespace db::sql
