#pragma once
// A tokenizer of Oracle SQL text. Every character of the input belongs to
// exactly one token, so joining the token texts gives the input back; string
// literals, quoted identifiers and both comment forms are single tokens.
#include <QString>
#include <vector>

namespace db::sql {

enum class TokenKind {
    Whitespace,
    LineComment,     // -- ... (without the line end)
    BlockComment,    // /* ... */ (an unterminated one runs to the end)
    String,          // '...' with '' inside
    QuotedIdent,     // "..." with "" inside
    Identifier,      // words, keywords included
    Number,
    BindParam,       // :NAME
    Operator,        // || <= >= <> != = < > + - * / etc.
    Punct,           // ( ) , ; .
    Unknown          // a character nothing else takes; unterminated literals
};

struct Token {
    TokenKind kind;
    QString text;
    int offset;  // position in the input
};

std::vector<Token> tokenize(const QString &sql);

// An unquoted name as the server keeps it: upper case, letter by letter with
// the one-to-one mapping (the full mapping turns some letters into a base
// letter and a combining mark, which no longer read back as one name).
QString upperName(const QString &name);

// The text inside a quoted token ('...' or "..."), its doubled quotes single.
QString unquoted(const QString &token, QChar quote);

// The named parameters (":name") of a statement, as the server names them
// (upperName, without ':'), each once, in order of first appearance. Names
// inside literals, quoted names and comments are not parameters.
std::vector<QString> parameterNames(const QString &sql);

}  // namespace db::sql
