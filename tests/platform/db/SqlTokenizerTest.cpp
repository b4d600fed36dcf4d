// The SQL tokenizer: every character in exactly one token; literals, quoted
// identifiers and comments stay whole.
#include "platform/db/sql/SqlTokenizer.h"

#include <gtest/gtest.h>

using db::sql::Token;
using db::sql::TokenKind;
using db::sql::tokenize;

namespace {

// Adds nothing between the tokens, so a character the tokenizer drops, repeats or changes shows up
// as a difference from the input.
QString joined(const std::vector<Token> &toks)
{
    QString s;
    for (const Token &t : toks)
        s += t.text;
    return s;
}

class RoundTrip : public ::testing::TestWithParam<const char *> {};

// Checks the offsets apart from the texts, because tokens can join back correctly and still carry
// wrong positions. For "a||b" the offsets are 0, 1 and 3.
TEST_P(RoundTrip, JoinedTokensGiveTheInputBack)
{
    const QString sql = QString::fromUtf8(GetParam());
    const auto toks = tokenize(sql);
    EXPECT_EQ(joined(toks), sql);
    int offset = 0;
    for (const Token &t : toks) {
        EXPECT_EQ(t.offset, offset);
        // Offsets count QString's UTF-16 units, not UTF-8 bytes, so the ç of "Serviço" moves the
        // position by one.
        offset += int(t.text.size());
    }
}

// The unfinished string and comment are here because the tail of a broken statement must still
// come out as tokens.
INSTANTIATE_TEST_SUITE_P(Texts, RoundTrip, ::testing::Values(
    "select /*PRG#8428*/ *\n from(\nselect l.id ,'a''b' \"X \"\"y\"\" \" -- fim\r\n)order by 1",
    "SELECT 'unterminated", "/* open comment", "a||b<=c<>d!=e>=:P_1+1.5e-3-.5",
    "Serviço 'ação' ÇÃO", "", "   \t\n", "BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;"));

// Lists the expected tokens in order with whitespace left out; comments count as significant.
struct KindCase {
    const char *sql;
    std::vector<std::pair<TokenKind, const char *>> significant;
};

class Kinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(Kinds, SingleTokens)
{
    const KindCase &c = GetParam();
    // Keeps its own copies of the texts, since the token vector lives only as long as the loop.
    std::vector<std::pair<TokenKind, QString>> got;
    for (const Token &t : tokenize(QString::fromUtf8(c.sql)))
        if (t.kind != TokenKind::Whitespace)
            got.emplace_back(t.kind, t.text);
    // Has to stop the test on a mismatch: the loop below uses the same index for both lists and
    // could run past the end of the shorter one.
    ASSERT_EQ(got.size(), c.significant.size()) << c.sql;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].first, c.significant[i].first) << c.sql << " #" << i;
        EXPECT_EQ(got[i].second, QString::fromUtf8(c.significant[i].second)) << c.sql << " #" << i;
    }
}

// A line comment ends before its newline, a bind parameter keeps its colon, and an unclosed quote
// becomes one Unknown token.
INSTANTIATE_TEST_SUITE_P(Table, Kinds, ::testing::Values(
    KindCase{"'a -- b /* c */ '' d'", {{TokenKind::String, "'a -- b /* c */ '' d'"}}},
    KindCase{"\"Data\"", {{TokenKind::QuotedIdent, "\"Data\""}}},
    KindCase{"-- x 'y'\nz", {{TokenKind::LineComment, "-- x 'y'"}, {TokenKind::Identifier, "z"}}},
    KindCase{"/* a\n'b */c", {{TokenKind::BlockComment, "/* a\n'b */"}, {TokenKind::Identifier, "c"}}},
    KindCase{":DATA_ABATE", {{TokenKind::BindParam, ":DATA_ABATE"}}},
    KindCase{"a.b", {{TokenKind::Identifier, "a"}, {TokenKind::Punct, "."}, {TokenKind::Identifier, "b"}}},
    KindCase{"1+2||3", {{TokenKind::Number, "1"}, {TokenKind::Operator, "+"}, {TokenKind::Number, "2"},
                        {TokenKind::Operator, "||"}, {TokenKind::Number, "3"}}},
    KindCase{"'open", {{TokenKind::Unknown, "'open"}}},
    KindCase{"ação", {{TokenKind::Identifier, "ação"}}}));

}  // namespace

namespace {

// Parameter names follow the one upper-case rule of names, so the query's
// slots and the driver's always meet (a second scanner once mapped "ß" to "SS").
TEST(ParameterNames, FoundByTheTokenizerWithTheNameRule)
{
    // Names are expected once each, in order of first use: :a, :A, :b gives A, B. A colon inside a
    // literal, a quoted name or a comment starts no parameter, so only W is left of the second
    // row.
    const struct {
        const char *sql;
        std::vector<const char *> names;
    } rows[] = {
        {"SELECT :a, :A, :b FROM DUAL", {"A", "B"}},
        {"SELECT ':x', \":y\", /* :z */ :w -- :v\n FROM DUAL", {"W"}},
        {"SELECT :maße, :ação FROM DUAL", {"MAßE", "AÇÃO"}},
        {"BEGIN ZARKO.PKG_ZARKO.SET_EMPRESA(:empresa); END;", {"EMPRESA"}},
    };
    for (const auto &row : rows) {
        std::vector<QString> expected;
        for (const char *n : row.names)
            expected.push_back(QString::fromUtf8(n));
        EXPECT_EQ(db::sql::parameterNames(QString::fromUtf8(row.sql)), expected) << row.sql;
    }
}

}  // namespace
