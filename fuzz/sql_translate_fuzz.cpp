// The SQL tokenizer and the Oracle-dialect translation, for each target
// dialect (SQLite, PostgreSQL), on arbitrary text:
// - tokens cover the input exactly (joined, they give it back);
// - translation either succeeds or refuses with DbError, nothing else escapes;
// - a translated statement re-tokenizes into known tokens (on PostgreSQL a
//   parameter is $n, n a position the translation names), and every string
//   literal (except '', Oracle's NULL, and the text of a DATE or TIMESTAMP
//   literal, which each engine writes as it keeps dates), every quoted
//   identifier that names no plant object and every comment of the input is
//   still there, unchanged;
// - on SQLite it calls no function but those the translation writes (a name
//   before a parenthesis is a keyword, a table after INTO, or an allowed
//   function) and leaves no / or || for the engine to compute by its own
//   rules. Statements that define (CREATE, ALTER) are exempt: the privilege
//   check refuses them.
#include "fuzz/FuzzSupport.h"
#include "platform/db/DbError.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/db/postgres/PgDialect.h"
#include "platform/db/sqlite/SqliteDialect.h"

#include <QString>
#include <algorithm>
#include <iterator>
#include <vector>
#include <cstddef>
#include <cstdint>
#include <map>

using namespace db::sql;

namespace {

const ServerNames &context()
{
    static const ServerNames ctx = [] {
        ServerNames c;
        c.schemas = {QStringLiteral("ZARKO"), QStringLiteral("ZARKO_PEC"), QStringLiteral("ZARKO_FIS")};
        c.tables = {QStringLiteral("ZARKO_PEC.LOTE"), QStringLiteral("ZARKO_FIS.EMPRESA")};
        c.routines[QStringLiteral("ZARKO.PKG_ZARKO.GET_EMPRESA")] = RoutineShape::Function;
        c.routines[QStringLiteral("ZARKO.PKG_ZARKO.SET_EMPRESA")] = RoutineShape::Procedure;
        return c;
    }();
    return ctx;
}

// A quoted identifier the translator may legitimately rewrite: one whose text
// names a schema, a table or a routine part of the plant.
bool namesPlantObject(const QString &quoted)
{
    const QString inner = quoted.mid(1, quoted.size() - 2).toUpper();
    const auto &c = context();
    if (c.schemas.count(inner))
        return true;
    for (const QString &t : c.tables)
        if (t.split(u'.').contains(inner) || t == inner)
            return true;
    for (const auto &[name, r] : c.routines)
        if (name.split(u'.').contains(inner))
            return true;
    return false;
}

bool kept(const Token &t)
{
    switch (t.kind) {
    case TokenKind::String:
        return t.text != QLatin1String("''");
    case TokenKind::LineComment:
    case TokenKind::BlockComment:
        return true;
    case TokenKind::QuotedIdent:
        return !namesPlantObject(t.text);
    default:
        return false;
    }
}

bool significant(const Token &t)
{
    return t.kind != TokenKind::Whitespace && t.kind != TokenKind::LineComment && t.kind != TokenKind::BlockComment;
}

bool isWord(const Token &t, const char *word)
{
    return t.kind == TokenKind::Identifier && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

void checkSqliteCalls(const QString &sql, const QString &translated, const std::vector<Token> &out)
{
    std::vector<Token> sig;
    std::copy_if(out.begin(), out.end(), std::back_inserter(sig), significant);
    if (!sig.empty() && (isWord(sig[0], "CREATE") || isWord(sig[0], "ALTER")))
        return;
    const QString shown = sql + QStringLiteral("\n=>\n") + translated;
    for (size_t i = 0; i < sig.size(); ++i) {
        const Token &t = sig[i];
        fuzz::check(!(t.kind == TokenKind::Operator && (t.text == QLatin1String("/") || t.text == QLatin1String("||"))),
                    "an operator was left to the engine", shown);
        const bool called = i + 1 < sig.size() && sig[i + 1].kind == TokenKind::Punct && sig[i + 1].text == QLatin1String("(");
        // NULL (what '' becomes) is a word SQLite never calls.
        if (t.kind != TokenKind::Identifier || !called || isKeyword(t.text) || isWord(t, "NULL"))
            continue;
        if (i > 0 && isWord(sig[i - 1], "INTO"))
            continue;
        fuzz::check(db::sqlite::isTranslationFunction(t.text), "a function outside the allow-list is called", shown);
    }
}

using Translate = Translation (*)(const QString &, const ServerNames &);
using CheckCalls = void (*)(const QString &, const QString &, const std::vector<Token> &);

// `numbered`: the dialect writes parameters as $n.
void checkTranslation(const QString &sql, const std::map<QString, int> &before, Translate translate,
                      bool numbered, CheckCalls checkCalls = nullptr)
{
    Translation tr;
    try {
        tr = translate(sql, context());
    } catch (const db::DbError &) {
        return;  // refused: fine
    }
    if (tr.kind != Translation::Kind::Sql)
        return;
    const auto out = tokenize(tr.sql);
    std::map<QString, int> after;
    for (size_t i = 0; i < out.size(); ++i) {
        const Token &t = out[i];
        ++after[t.text];
        if (numbered && t.text == QLatin1String("$") && i + 1 < out.size() && out[i + 1].kind == TokenKind::Number) {
            // The number token may run on ("$1." before a name): its digits count.
            const QString &digits = out[i + 1].text;
            qsizetype end = 0;
            while (end < digits.size() && digits[end].isDigit())
                ++end;
            const int position = digits.left(end).toInt();
            fuzz::check(position >= 1 && size_t(position) <= tr.parameters.size(), "a parameter position names no parameter",
                        sql + QStringLiteral("\n=>\n") + tr.sql);
            continue;
        }
        fuzz::check(t.kind != TokenKind::Unknown, "translation left an unknown token",
                    sql + QStringLiteral("\n=>\n") + tr.sql);
    }
    if (checkCalls)
        checkCalls(sql, tr.sql, out);
    for (const auto &[text, n] : before)
        fuzz::check(after[text] >= n, "a literal, quoted name or comment changed",
                    text + QStringLiteral("\nin\n") + sql + QStringLiteral("\n=>\n") + tr.sql);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString sql = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));

    const auto tokens = tokenize(sql);
    QString joined;
    for (const Token &t : tokens) {
        fuzz::check(!t.text.isEmpty(), "empty token");
        fuzz::check(sql.mid(t.offset, t.text.size()) == t.text, "token offset", t.text);
        joined += t.text;
    }
    fuzz::check(joined == sql, "tokens do not join to the input", sql);

    std::map<QString, int> before;
    const Token *previous = nullptr;  // the last significant token
    for (const Token &t : tokens) {
        const bool dateText = previous && (isWord(*previous, "DATE") || isWord(*previous, "TIMESTAMP"));
        if (kept(t) && !(t.kind == TokenKind::String && dateText))
            ++before[t.text];
        if (significant(t))
            previous = &t;
    }
    checkTranslation(sql, before, db::sqlite::translate, false, checkSqliteCalls);
    checkTranslation(sql, before, db::postgres::translate, true);
    return 0;
}
