#pragma once
// A tokenizer of Oracle SQL text. Every character of the input belongs to
// exactly one token, so joining the token texts gives the input back; string
// literals, quoted identifiers and both comment forms are single tokens.
#include <QString>
#include <vector>

namespace db::sqlite {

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

}  // namespace db::sqlite
