// The plant server's value rules that every driver follows (ServerValues,
// ServerErrors): date text, bound parameters, declared types, quoted names,
// and connect parameters.
#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

using db::DataType;
using db::DayAlone;
using db::ParamType;

// The rule belongs to the row as much as the text does: "2024-01-02" is expected back as
// "2024-01-02 00:00:00" under DayAlone::Accepted and as no date at all under Refused.
struct DateTextCase {
    const char *text;
    DayAlone day;
    const char *written;  // what canonicalDateText writes back; nullptr: not a date text
};

// Holds no state and only gives TEST_P its row type. The plain TESTs below that use the same suite
// name do not derive from this class, and the rows run under the name Table/DateText.
class DateText : public ::testing::TestWithParam<DateTextCase> {};

// Sends the text through parseDateText and the result through canonicalDateText, so a row passes
// only if both agree on the form year-month-day, one blank, hour:minute:second.
TEST_P(DateText, ParsesAndWritesBack)
{
    const DateTextCase &c = GetParam();
    const QDateTime dt = db::parseDateText(QString::fromUtf8(c.text), c.day);
    // A row without a written text is done once the parse is refused, since all the checks below
    // need a valid date-time.
    if (!c.written) {
        EXPECT_FALSE(dt.isValid()) << c.text;
        return;
    }
    ASSERT_TRUE(dt.isValid()) << c.text;
    // The text names no zone, so the parse must give local time. The comparison below could not
    // tell, because canonicalDateText writes a date-time's own clock whatever its zone.
    EXPECT_EQ(dt.timeSpec(), Qt::LocalTime) << c.text;
    EXPECT_EQ(db::canonicalDateText(dt), QString::fromUtf8(c.written)) << c.text;
}

// The accepted rows reach both ends of the years, 0001 and 9999, and the leap day of 2024. Several
// refused rows spoil one thing in a good text: 29 February in 2023, hour 24, minute 60, a T for
// the blank, or a blank at either end.
INSTANTIATE_TEST_SUITE_P(Table, DateText, ::testing::Values(
    DateTextCase{"2024-01-02 03:04:05", DayAlone::Refused, "2024-01-02 03:04:05"},
    DateTextCase{"2024-02-29 23:59:59", DayAlone::Refused, "2024-02-29 23:59:59"},
    DateTextCase{"0001-01-01 00:00:00", DayAlone::Refused, "0001-01-01 00:00:00"},
    DateTextCase{"9999-12-31 23:59:59", DayAlone::Refused, "9999-12-31 23:59:59"},
    DateTextCase{"2024-01-02", DayAlone::Accepted, "2024-01-02 00:00:00"},
    DateTextCase{"2024-01-02 03:04:05", DayAlone::Accepted, "2024-01-02 03:04:05"},
    DateTextCase{"2024-01-02", DayAlone::Refused, nullptr},        // a day alone only when asked for
    DateTextCase{"2023-02-29 00:00:00", DayAlone::Refused, nullptr},  // no such day
    DateTextCase{"2023-02-29", DayAlone::Accepted, nullptr},
    DateTextCase{"2024-01-02 24:00:00", DayAlone::Refused, nullptr},
    DateTextCase{"2024-01-02T03:04:05", DayAlone::Accepted, nullptr},
    DateTextCase{" 2024-01-02 03:04:05", DayAlone::Accepted, nullptr},  // never trimmed here
    DateTextCase{"2024-01-02 03:04:05 ", DayAlone::Accepted, nullptr},
    DateTextCase{"02/01/2024", DayAlone::Accepted, nullptr},
    DateTextCase{"2024-13-02 03:04:05", DayAlone::Refused, nullptr},  // no such month
    DateTextCase{"2024-01-02 03:60:05", DayAlone::Refused, nullptr},
    DateTextCase{"2024-01-02 03:04:0x", DayAlone::Refused, nullptr},
    DateTextCase{"2024/01/02 03:04:05", DayAlone::Refused, nullptr},
    DateTextCase{"", DayAlone::Accepted, nullptr}));

// Guards against the last text read being given back for another text, or
// for the same text when a day alone is not taken this time.
TEST(DateText, TheSameTextAskedAgainIsReadByTheRuleAskedFor)
{
    // The order matters: the text is first accepted and then asked for under the stricter rule, so
    // an answer remembered by text alone would come back valid on the second call.
    EXPECT_TRUE(db::parseDateText(QStringLiteral("2024-01-02"), DayAlone::Accepted).isValid());
    EXPECT_FALSE(db::parseDateText(QStringLiteral("2024-01-02"), DayAlone::Refused).isValid());
    // The same text is read twice and then one that differs in a single digit. A stale answer
    // would show as 2 January where 3 January is expected. These calls also leave out the rule,
    // which a text with a time does not depend on.
    EXPECT_EQ(db::parseDateText(QStringLiteral("2024-01-02 03:04:05")), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(db::parseDateText(QStringLiteral("2024-01-02 03:04:05")), QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(db::parseDateText(QStringLiteral("2024-01-03 03:04:05")), QDateTime(QDate(2024, 1, 3), QTime(3, 4, 5)));
}

TEST(DateText, WritesToTheSecondInTheDateTimesOwnClock)
{
    // The fraction is cut off, not rounded: 03:04:05.999 is written as 03:04:05 and not as
    // 03:04:06.
    EXPECT_EQ(db::canonicalDateText(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 999))),
              QStringLiteral("2024-01-02 03:04:05"));
    // A UTC date-time keeps its 23:00. A conversion to local time would change the hour, and
    // perhaps the day, on a machine whose clock is not at UTC on that date.
    EXPECT_EQ(db::canonicalDateText(QDateTime(QDate(2024, 7, 1), QTime(23, 0), QTimeZone::utc())),
              QStringLiteral("2024-07-01 23:00:00"));
    // An invalid date-time gives no text. QString compares null and empty as equal, so this does
    // not settle which of the two comes back.
    EXPECT_EQ(db::canonicalDateText(QDateTime()), QString());
}

// A row expects either a value or an error. With error left at 0 the result is compared with
// bound; with any other code bound is not looked at.
struct BindCase {
    const char *what;
    ParamType type;
    QVariant value;
    QVariant bound;   // what the server takes
    int error = 0;    // or the error it raises
};

class BoundValue : public ::testing::TestWithParam<BindCase> {};

// Error rows must throw a DbError with the right code and text; the other rows must return a value
// that matches in nullness, type and content.
TEST_P(BoundValue, IsWhatTheServerTakes)
{
    const BindCase &c = GetParam();
    if (c.error) {
        try {
            db::boundValue(c.type, c.value);
            // Reached only when boundValue returned without throwing. ADD_FAILURE records the
            // failure and lets the test go on to its return.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const db::DbError &e) {
            EXPECT_EQ(e.code(), c.error) << c.what;
            // The text is compared with the entry that find gives for the code. The result is
            // dereferenced unchecked, so a code used in a row must have an entry there.
            EXPECT_EQ(e.text(), db::ora::text(*db::ora::find(c.error))) << c.what;
        }
        return;
    }
    const QVariant v = db::boundValue(c.type, c.value);
    EXPECT_EQ(v.isNull(), c.bound.isNull()) << c.what;
    // QVariant compares numbers of different types by value, so 7 equals 7.0 and the comparison
    // below would let an integer through. Only this check shows that a Float parameter given 7
    // came back as a double. It also requires a typed null, such as the null date, to come back as
    // a null without a type.
    EXPECT_EQ(v.typeId(), c.bound.typeId()) << c.what;
    EXPECT_EQ(v, c.bound) << c.what;
}

// Blanks around a number or date text are accepted here, although parseDateText refuses them, so
// boundValue has to drop them before it parses. A day alone is taken as well and gets midnight. A
// number given for a Date passes through unchanged.
INSTANTIATE_TEST_SUITE_P(Table, BoundValue, ::testing::Values(
    BindCase{"null float", ParamType::Float, QVariant(), QVariant()},
    BindCase{"null date", ParamType::Date, QVariant(QMetaType(QMetaType::QDateTime)), QVariant()},
    BindCase{"null text", ParamType::String, QVariant(QMetaType(QMetaType::QString)), QVariant()},
    BindCase{"float", ParamType::Float, QVariant(2.5), QVariant(2.5)},
    BindCase{"integer as float", ParamType::Float, QVariant(7), QVariant(7.0)},
    BindCase{"number text, blanks around", ParamType::Float, QVariant(QStringLiteral(" 12.5\t")), QVariant(12.5)},
    BindCase{"text that is no number", ParamType::Float, QVariant(QStringLiteral("12,5")), QVariant(), db::ora::InvalidNumber},
    BindCase{"empty text as float", ParamType::Float, QVariant(QString(QLatin1String(""))), QVariant(), db::ora::InvalidNumber},
    BindCase{"date", ParamType::Date, QVariant(QDate(2024, 3, 1)), QVariant(QStringLiteral("2024-03-01 00:00:00"))},
    BindCase{"date-time", ParamType::Date, QVariant(QDateTime(QDate(2024, 3, 1), QTime(6, 7, 8, 900))),
             QVariant(QStringLiteral("2024-03-01 06:07:08"))},
    BindCase{"date text, blanks around", ParamType::Date, QVariant(QStringLiteral(" 2024-03-01 06:07:08 ")),
             QVariant(QStringLiteral("2024-03-01 06:07:08"))},
    BindCase{"day alone", ParamType::Date, QVariant(QStringLiteral("2024-03-01")),
             QVariant(QStringLiteral("2024-03-01 00:00:00"))},
    BindCase{"text that is no date", ParamType::Date, QVariant(QStringLiteral("01/03/2024")), QVariant(),
             db::ora::LiteralDoesNotMatchFormat},
    BindCase{"a number as date is left as it is", ParamType::Date, QVariant(3.0), QVariant(3.0)},
    BindCase{"text", ParamType::String, QVariant(QStringLiteral("abc")), QVariant(QStringLiteral("abc"))},
    BindCase{"empty text is NULL", ParamType::String, QVariant(QString(QLatin1String(""))), QVariant()},
    BindCase{"number as text", ParamType::String, QVariant(12), QVariant(QStringLiteral("12"))}));

// The first member is the input, a declared type as base name, optional precision and scale. The
// other four are what columnOfType must report for it.
struct TypeCase {
    db::DeclaredType type;
    DataType data;
    int precision;
    int scale;
    int size;
};

class DeclaredTypeColumns : public ::testing::TestWithParam<TypeCase> {};

// What a driver that knows its columns' types without text (PostgreSQL) gives.
TEST_P(DeclaredTypeColumns, MapToDataTypes)
{
    const TypeCase &c = GetParam();
    const db::ColumnInfo info = db::columnOfType(QStringLiteral("C"), c.type);
    // Names the row in a failure message. A missing precision is shown as -1, so a plain NUMBER
    // reads NUMBER(-1,0).
    const std::string what = c.type.base.toStdString() + "(" + std::to_string(c.type.precision.value_or(-1)) + ","
        + std::to_string(c.type.scale) + ")";
    EXPECT_EQ(info.name, QStringLiteral("C"));
    EXPECT_EQ(info.sourceType, c.data) << what;
    EXPECT_EQ(info.precision, c.precision) << what;
    EXPECT_EQ(info.scale, c.scale) << what;
    EXPECT_EQ(info.size, c.size) << what;
}

// Whole numbers of up to 18 digits become Bcd. A 19th digit or a positive scale makes them FmtBcd,
// so NUMBER(18,0) is Bcd while NUMBER(19,0) and NUMBER(5,2) are not. NUMBER without a precision
// counts as 38 digits. Outside the number types precision is reported as 0, even for TIMESTAMP(6),
// and only VARCHAR2 turns its length into size: RAW(16) gives 0.
INSTANTIATE_TEST_SUITE_P(Table, DeclaredTypeColumns, ::testing::Values(
    TypeCase{{QStringLiteral("NUMBER"), std::nullopt, 0}, DataType::FmtBcd, 38, 0, 0},
    TypeCase{{QStringLiteral("NUMBER"), 10, 2}, DataType::FmtBcd, 10, 2, 0},
    TypeCase{{QStringLiteral("NUMBER"), 18, 0}, DataType::Bcd, 18, 0, 0},
    TypeCase{{QStringLiteral("NUMBER"), 19, 0}, DataType::FmtBcd, 19, 0, 0},
    TypeCase{{QStringLiteral("NUMBER"), 1, 0}, DataType::Bcd, 1, 0, 0},
    TypeCase{{QStringLiteral("NUMBER"), 5, -2}, DataType::Bcd, 5, 0, 0},  // a negative scale rounds whole numbers
    TypeCase{{QStringLiteral("NUMERIC"), 5, 2}, DataType::FmtBcd, 5, 2, 0},
    TypeCase{{QStringLiteral("DECIMAL"), 4, 0}, DataType::Bcd, 4, 0, 0},
    TypeCase{{QStringLiteral("INT"), std::nullopt, 0}, DataType::Int64, 0, 0, 0},
    TypeCase{{QStringLiteral("BINARY_DOUBLE"), std::nullopt, 0}, DataType::Double, 0, 0, 0},
    TypeCase{{QStringLiteral("FLOAT"), std::nullopt, 0}, DataType::Double, 0, 0, 0},
    TypeCase{{QStringLiteral("TIMESTAMP"), 6, 0}, DataType::DateTime, 0, 0, 0},
    TypeCase{{QStringLiteral("RAW"), 16, 0}, DataType::Blob, 0, 0, 0},
    TypeCase{{QStringLiteral("LONGRAW"), std::nullopt, 0}, DataType::Blob, 0, 0, 0},
    TypeCase{{QStringLiteral("VARCHAR2"), 40, 0}, DataType::String, 0, 0, 40},
    TypeCase{{QStringLiteral("VARCHAR2"), std::nullopt, 0}, DataType::String, 0, 0, 0},
    TypeCase{{QStringLiteral("CLOB"), std::nullopt, 0}, DataType::String, 0, 0, 0}));

// The parsed base is upper case and has no blanks inside, which is the spelling columnOfType is
// given in the table above: "LONG RAW" has to arrive there as LONGRAW to become a Blob.
TEST(DeclaredTypeText, ReadsBaseTypePrecisionAndScale)
{
    struct Case {
        const char *text;
        const char *base;
        std::optional<int> precision;
        int scale;
    };
    // A length with a unit, as in varchar2(40 char), leaves the precision unset. Given to
    // columnOfType, that is the VARCHAR2 row without a length, whose size is 0 and not 40.
    const Case cases[] = {
        {"NUMBER(10,2)", "NUMBER", 10, 2},
        {"number ( 10 , 2 )", "NUMBER", 10, 2},
        {"NUMBER(5,-2)", "NUMBER", 5, -2},
        {"NUMBER", "NUMBER", std::nullopt, 0},
        {"varchar2(40 char)", "VARCHAR2", std::nullopt, 0},  // not a size this reads
        {"LONG RAW", "LONGRAW", std::nullopt, 0},
        {"TIMESTAMP(6)", "TIMESTAMP", 6, 0},
        {"", "", std::nullopt, 0},
    };
    for (const Case &c : cases) {
        const db::DeclaredType t = db::parseDeclaredType(QString::fromUtf8(c.text));
        EXPECT_EQ(t.base, QString::fromUtf8(c.base)) << c.text;
        // Both sides are optionals, so an absent precision matches only an absent one; a precision
        // of 0 would fail.
        EXPECT_EQ(t.precision, c.precision) << c.text;
        EXPECT_EQ(t.scale, c.scale) << c.text;
    }
}

TEST(QuotedNames, KeepCaseAndDoubleTheQuote)
{
    // The dot stays inside the quotes: schema and table together are one name, not two quoted
    // parts.
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("ZARKO.PESAGEM")), QStringLiteral("\"ZARKO.PESAGEM\""));
    // A quote inside the name is doubled, so it cannot end the identifier early.
    EXPECT_EQ(db::quoteIdentifier(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
    EXPECT_EQ(db::quoteIdentifier(QString()), QStringLiteral("\"\""));
}

// Both functions trim the ends of the value, but only connectLogin also turns it to upper case.
TEST(ConnectParameters, TrimmedByTheTextRuleOfEveryLayer)
{
    // QString::trimmed() would leave these two control characters in place, so it cannot replace
    // the text rule used here.
    const QString controls = QStringLiteral("\x01\x1f");
    EXPECT_EQ(db::connectLogin(QStringLiteral(" \tzarko_user\r\n")), QStringLiteral("ZARKO_USER"));
    EXPECT_EQ(db::connectLogin(controls + QStringLiteral("zarko") + controls), QStringLiteral("ZARKO"));
    EXPECT_EQ(db::connectLogin(QStringLiteral("  ")), QString());
    // Only the ends are trimmed; the blank within "a b.db" belongs to the path and stays.
    EXPECT_EQ(db::connectTarget(QStringLiteral("  /plants/a b.db\n")), QStringLiteral("/plants/a b.db"));
    EXPECT_EQ(db::connectTarget(controls + QStringLiteral("host=x dbname=y")), QStringLiteral("host=x dbname=y"));
    // A letter's case is the server's business: the Database value keeps it.
    EXPECT_EQ(db::connectTarget(QStringLiteral("Plant.db")), QStringLiteral("Plant.db"));
}

}  // namespace
