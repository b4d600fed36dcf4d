/*
 * Splits a select list at its commas and names the items one by one, then answers which name
 * belongs to a position in a result. A "*" stands for an unknown number of columns, so it is kept
 * as a marked entry without a name. columnName() therefore counts from the start up to the first
 * star and, when there is only one, from the end after it; a position it cannot place gets an
 * empty name.
 */
#include "platform/db/sql/ResultColumns.h"

#include "platform/db/sql/AllowLists.h"

#include <algorithm>

namespace db::sql {

namespace {

// The text of untransformed nodes as the plant server shows an expression:
// unquoted names upper case, the rest as written.
QString plainText(const Seq &seq)
{
    // A Group's children come without their parentheses, so these are put back: nvl(a, 'x') gives
    // NVL(A, 'x').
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
    return n.tok.kind == TokenKind::QuotedIdent ? unquoted(n.tok.text, u'"') : upperName(n.tok.text);
}

ResultColumn resultColumn(const Seq &item, const ServerNames &names)
{
    // Positions of the nodes that are neither blanks nor comments. The caller passes no item
    // without one, which back() and front() below rely on.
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
    // A name right after something other than a dot or an operator is an alias: sum(x) total gives
    // TOTAL, while the b in a + b is an operand.
    if (lastIsName && before && !isPunct(*before, u'.')
        && !(before->kind == Node::Kind::Token && before->tok.kind == TokenKind::Operator))
        return ResultColumn{nameOf(last), false};  // an alias, with or without AS
    if (lastIsName) {
        // [schema.][table.]column is named by the column; a routine called
        // without parentheses is an expression.
        bool columnReference = true;
        QStringList dotted;
        // Names must stand at even positions and dots at odd ones: t.id passes, a + b fails at
        // position 1.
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

}  // namespace

std::vector<ResultColumn> resultColumns(const Seq &tree, const ServerNames &names)
{
    // Only the top level is searched; a SELECT in parentheses lies inside a Group node, as do the
    // commas of a call's arguments.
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
    // One empty item, as in "a,,b", drops the whole list, so the remaining names cannot shift to
    // wrong positions.
    for (const Seq &item : items) {
        if (nextSignificant(item, 0) == item.size())
            return {};  // not a select list this layer understands
        out.push_back(resultColumn(item, names));
    }
    return out;
}

QString Translation::columnName(int index, int count) const
{
    const auto star = [](const ResultColumn &c) { return c.star; };
    const auto firstStar = std::find_if(columns.begin(), columns.end(), star);
    const int stars = int(std::count_if(columns.begin(), columns.end(), star));
    const int before = int(firstStar - columns.begin());
    if (index < 0 || index >= count)
        return QString();
    // Without a star the list must match the result's column count exactly; otherwise no position
    // gets a name.
    if (stars == 0)
        return size_t(index) < columns.size() && int(columns.size()) == count ? columns[size_t(index)].name : QString();
    if (index < before)
        return columns[size_t(index)].name;
    // After a single "*", the columns are counted from the end.
    const int after = int(columns.size()) - before - 1;
    // For a, *, b, c and a count of 6, before is 1 and after is 2: index 4 reads columns[2], which
    // is b, and indexes 1 to 3 belong to the star and stay unnamed.
    if (stars == 1 && index >= count - after)
        return columns[size_t(before + 1 + index - (count - after))].name;
    return QString();
}

}  // namespace db::sql
