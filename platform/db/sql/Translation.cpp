// The translation of one statement: a block or SET ROLE is recognised on its
// tokens; anything else becomes the statement tree (StatementTree.h), whose
// result column names are read first (ResultColumns), which the passes
// transform (Passes.h) and the Writer writes through the dialect.
#include "platform/db/sql/Translation.h"

#include "platform/db/ServerErrors.h"
#include "platform/db/sql/BlockAndRole.h"
#include "platform/db/sql/Passes.h"
#include "platform/db/sql/Refusals.h"
#include "platform/db/sql/ResultColumns.h"
#include "platform/db/sql/Writer.h"

namespace db::sql {

namespace {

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

Translation translate(const QString &oracleSql, const ServerNames &names, const TargetDialect &dialect)
{
    const std::vector<Token> toks = tokenize(oracleSql);
    const std::vector<Token> sig = significant(toks);
    if (sig.empty())
        throw ora::error(ora::InvalidSqlStatement);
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
    Writer writer(dialect);
    t.sql = writer.write(tree);
    t.parameters = writer.parameters();
    return t;
}

}  // namespace db::sql
