#pragma once
// The statement tree the translation works on. The tokens of one statement,
// nested where parentheses and CASE ... END nest; the recognition passes
// replace runs of tokens by nodes that say what the plant server's SQL meant
// there (a table of a schema, a routine call, SYSDATE, NVL ...). Only the
// final writing asks the target dialect for text, so no pass ever reads text
// that another pass wrote.
#include "platform/db/sql/SqlTokenizer.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

namespace db::sql {

struct Node;
using Seq = std::vector<Node>;

struct Node {
    enum class Kind {
        Token,        // a token as written: names, literals, operators, comments, blanks
        Group,        // ( children )
        Case,         // CASE ... END: children, CASE and END included
        Separator,    // a blank (or a line end after a moved line comment)
        EmptyString,  // '' : NULL on the plant server
        TableName,    // parts: SCHEMA, TABLE [, COLUMN]
        RoutineCall,  // name: full routine name; args; hasParens
        Sysdate,
        User,
        Dual,
        Nvl,          // args: the two arguments
        Decode,       // args: x, s1, r1, ..., [default]
        Operation,    // name: "||", "+", "-", "*" or "/"; args: the two operands
        Function,     // name: upper-case function name; args
        NullOrdering, // descending: where the plant server puts NULLs in this ORDER BY item
        Minus,
        SubqueryAlias, // after a subquery in FROM that has no alias of its own
        DateTime,     // DATE '...' or TIMESTAMP '...': dateTime, dateOnly
    };
    Kind kind = Kind::Token;
    Token tok{TokenKind::Unknown, QString(), 0};  // Kind::Token
    Seq children;                               // Group, Case
    std::vector<Seq> args;                      // calls and operations
    QString name;                               // RoutineCall, Operation, Function
    QStringList parts;                          // TableName
    bool hasParens = false;                     // RoutineCall
    bool descending = false;                    // NullOrdering
    bool lineEnd = false;                       // Separator
    QDateTime dateTime;                         // DateTime, to the second
    bool dateOnly = false;                      // DateTime: a DATE literal

    static Node token(const Token &t);
    static Node of(Kind kind);
    static Node separator(bool lineEnd);
};

// Builds the tree of a token list; throws DbError on unbalanced parentheses
// or a CASE without END.
Seq buildTree(const std::vector<Token> &tokens);

// Small questions the passes ask about nodes.
bool isTrivia(const Node &n);  // blanks and comments
bool isBlank(const Node &n);
bool isWord(const Node &n, const char *word);  // an unquoted name, any case
bool isPunct(const Node &n, QChar c);
bool isOperator(const Node &n, const char *op);
bool isIdentifier(const Node &n);
bool isKeyword(const Node &n);  // an unquoted name on the keyword list (AllowLists.h)
size_t nextSignificant(const Seq &seq, size_t i);
// A group's nodes split at its top-level commas.
std::vector<Seq> splitArgs(const Seq &inner);
// Copies the comments among seq[begin, end) to `to`, each set apart so it can
// neither fuse with nor swallow what follows: a rewrite that replaces a range
// of nodes keeps the comments that stood inside it.
void keepComments(const Seq &seq, size_t begin, size_t end, Seq &to);

}  // namespace db::sql
