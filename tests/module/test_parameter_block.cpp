// The host's parameter block as DBXConnection receives it: line ends, key
// matching, trimming, first match wins, DEFAULT COMPANY present or removed.
#include "module/HostParameters.h"
#include "module/ParameterBlock.h"

#include <gtest/gtest.h>
#include <optional>

using module::ParameterBlock;

namespace {

// An empty server, user or password covers both a missing key and an empty value. The company
// needs an optional because the parameter must be absent from the connection, not merely empty.
struct Case {
    const char *name;
    const char *block;  // nullptr: the host passed a null pointer
    const char *server;
    const char *user;
    const char *password;
    std::optional<QString> company;  // nullopt: no DEFAULT COMPANY parameter
};

// Keys match without regard to case but with their blanks, so "SERVER NAME " is no match. The
// value starts after the first '=', which keeps "a=b==c" whole. Trimming takes blanks and control
// characters below them from both ends: in the \x01 case it stops at \x7f, which stays. The
// company alone is kept untrimmed, as " 12,5 " shows.
const Case kCases[] = {
    {"crlf", "SERVER NAME=PLANTA\r\nUSER NAME=op\r\nPASSWORD=pw\r\nDEFAULT COMPANY=3", "PLANTA",
     "op", "pw", QString("3")},
    {"lf only", "SERVER NAME=PLANTA\nUSER NAME=op\nPASSWORD=pw\nDEFAULT COMPANY=3", "PLANTA", "op",
     "pw", QString("3")},
    {"cr only", "SERVER NAME=PLANTA\rUSER NAME=op\rPASSWORD=pw\rDEFAULT COMPANY=3", "PLANTA", "op",
     "pw", QString("3")},
    {"null pointer", nullptr, "", "", "", std::nullopt},
    {"empty block", "", "", "", "", std::nullopt},
    {"lower-case key", "server name=PLANTA", "PLANTA", "", "", std::nullopt},
    {"blank before =", "SERVER NAME =PLANTA", "", "", "", std::nullopt},
    {"password with =", "PASSWORD=a=b==c", "", "", "a=b==c", std::nullopt},
    {"password trailing blank", "PASSWORD=segredo \t", "", "", "segredo", std::nullopt},
    {"value trimmed of controls", "SERVER NAME=\x01 PLANTA\x7f\x02", "PLANTA\x7f", "", "",
     std::nullopt},
    {"first of two wins", "USER NAME=primeiro\r\nUSER NAME=segundo", "", "primeiro", "",
     std::nullopt},
    {"lines without = ignored", "lixo\r\n\r\nUSER NAME=op\r\nOUTRA=1", "", "op", "", std::nullopt},
    {"empty company removes it", "SERVER NAME=P\r\nDEFAULT COMPANY=", "P", "", "", std::nullopt},
    {"company untrimmed", "DEFAULT COMPANY= 12,5 ", "", "", "", QString(" 12,5 ")},
    {"company case-insensitive key", "default company=9", "", "", "", QString("9")},
};

class ParameterBlockCases : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ParameterBlockCases, ReachesTheConnectionAsDesigned)
{
    const Case &c = GetParam();
    db::Connection connection;
    // Without this old value, a block with no company would pass even if applyHostParameters never
    // removed the parameter.
    connection.setParam("DEFAULT COMPANY", "stale");  // must be replaced or removed
    // c.block may be a null pointer here; it must act like an empty block.
    module::applyHostParameters(connection, ParameterBlock::fromHostBytes(c.block));
    EXPECT_EQ(connection.database(), QString::fromLatin1(c.server));
    EXPECT_EQ(connection.userName(), QString::fromLatin1(c.user));
    EXPECT_EQ(connection.password(), QString::fromLatin1(c.password));
    // Compares presence as well as text: an empty string left in the parameter would not equal
    // nullopt.
    EXPECT_EQ(connection.param("DEFAULT COMPANY"), c.company);
}

INSTANTIATE_TEST_SUITE_P(HostBlock, ParameterBlockCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "password with =" becomes "password_with__". Names in the
                             // table must stay distinct after this replacement.
                             std::string n = info.param.name;
                             for (char &ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(ParameterBlock, CrLfCountsAsOneLineEnd)
{
    // Two CRLF pairs give two line ends and so one empty line between. In the next check LF
    // followed by CR is not a pair but two ends, with the same result.
    EXPECT_EQ(ParameterBlock("A=1\r\n\r\nB=2").lines(), QStringList({"A=1", "", "B=2"}));
    EXPECT_EQ(ParameterBlock("A=1\n\rB=2").lines(), QStringList({"A=1", "", "B=2"}));
}

TEST(ParameterBlock, MissingKeyReadsEmpty)
{
    // A missing key is no error and reads like a key with an empty value.
    EXPECT_TRUE(ParameterBlock("A=1").value("B").isEmpty());
}
