// The plant server's arithmetic and the functions whose SQLite namesakes mean
// something else: numbers divide exactly and refuse a zero divisor; a date
// plus or minus a number of days is a date, a date minus a date is days;
// TRUNC and ROUND take dates and numbers; the text functions treat '' as NULL
// and count positions as the server does. A failure is the server's error.
#include "platform/db/ServerErrors.h"
#include "platform/db/DateText.h"
#include "platform/db/sqlite/SessionCore.h"
#include "platform/db/sqlite/SqliteUtil.h"
#include "platform/text/NumberText.h"

#include <QDateTime>
#include <QTimeZone>
#include <cmath>
#include <limits>

namespace db::sqlite {

namespace {

SessionCore &coreOf(sqlite3_context *ctx) { return *static_cast<SessionCore *>(sqlite3_user_data(ctx)); }

// Ends the call with the server's error; the statement's step reports it.
void fail(sqlite3_context *ctx, const DbError &error)
{
    coreOf(ctx).pendingError = error;
    sqlite3_result_error(ctx, "function failed", -1);
}

// The same with the code's text (db::ora's table).
void fail(sqlite3_context *ctx, const ora::Code &code) { fail(ctx, ora::error(code)); }

void invalidNumber(sqlite3_context *ctx) { fail(ctx, ora::InvalidNumber); }

// A number as a whole number when it is one, so integers stay integers.
void resultNumber(sqlite3_context *ctx, double d)
{
    if (!std::isfinite(d)) {
        fail(ctx, ora::NumericOverflow);
        return;
    }
    if (const auto whole = textrules::wholeNumber(d))
        sqlite3_result_int64(ctx, *whole);
    else
        sqlite3_result_double(ctx, d);
}

// Dates are stored as the server's date text and carry no time zone: the
// arithmetic runs in UTC so no day is 23 or 25 hours long.
QDateTime storedDate(const QString &text)
{
    if (text.size() != 19)
        return QDateTime();
    QDateTime dt = parseDateText(text);
    if (dt.isValid())
        dt.setTimeZone(QTimeZone::utc());
    return dt;
}

void resultDate(sqlite3_context *ctx, const QDateTime &dt)
{
    if (!dt.isValid() || dt.date().year() < 1 || dt.date().year() > 9999) {
        fail(ctx, ora::DateOutOfRange);
        return;
    }
    resultTextOrNull(ctx, canonicalDateText(dt));
}

// An operand as the server sees it: a number (text that reads as one is
// converted), a date, or something arithmetic does not take.
struct Operand {
    enum class Kind { Null, Number, Date, Text, Blob } kind = Kind::Null;
    bool isInteger = false;
    sqlite3_int64 integer = 0;
    double number = 0;
    QDateTime date;
};

Operand operand(sqlite3_value *v)
{
    Operand o;
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return o;
    case SQLITE_INTEGER:
        o.kind = Operand::Kind::Number;
        o.isInteger = true;
        o.integer = sqlite3_value_int64(v);
        o.number = double(o.integer);
        return o;
    case SQLITE_FLOAT:
        o.kind = Operand::Kind::Number;
        o.number = sqlite3_value_double(v);
        return o;
    case SQLITE_BLOB: o.kind = Operand::Kind::Blob; return o;
    default: break;
    }
    const QString text = valueText(v);
    o.date = storedDate(text);
    if (o.date.isValid()) {
        o.kind = Operand::Kind::Date;
        return o;
    }
    bool ok = false;
    o.number = text.trimmed().toDouble(&ok);
    o.kind = ok ? Operand::Kind::Number : Operand::Kind::Text;
    return o;
}

// Checks that both operands are numbers; reports the error otherwise. A date
// or a binary operand is ORA-00932 with the code's text alone, as the
// PostgreSQL server's refusal reads (its operand types are only in the words
// of its message).
bool numbers(sqlite3_context *ctx, const Operand &a, const Operand &b)
{
    for (const Operand *o : {&a, &b}) {
        if (o->kind == Operand::Kind::Text) {
            invalidNumber(ctx);
            return false;
        }
        if (o->kind == Operand::Kind::Blob || o->kind == Operand::Kind::Date) {
            fail(ctx, ora::InconsistentDatatypes);
            return false;
        }
    }
    return true;
}

QDateTime plusDays(const QDateTime &date, double days)
{
    return date.addSecs(qint64(std::llround(days * 86400.0)));
}

// Both operands of an arithmetic function; false once the result is NULL
// (either operand NULL).
bool operands(sqlite3_context *ctx, sqlite3_value **argv, Operand &a, Operand &b)
{
    a = operand(argv[0]);
    b = operand(argv[1]);
    if (a.kind == Operand::Kind::Null || b.kind == Operand::Kind::Null) {
        sqlite3_result_null(ctx);
        return false;
    }
    return true;
}

// a op b of two numbers: a whole number while both are and the result fits,
// else a double. `whole` is one of the __builtin_*_overflow functions.
template <typename Whole, typename Real>
void numberResult(sqlite3_context *ctx, const Operand &a, const Operand &b, Whole whole, Real real)
{
    sqlite3_int64 w = 0;
    if (a.isInteger && b.isInteger && !whole(a.integer, b.integer, &w))
        return sqlite3_result_int64(ctx, w);
    resultNumber(ctx, real(a.number, b.number));
}

void fnAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Operand a, b;
    if (!operands(ctx, argv, a, b))
        return;
    if (a.kind == Operand::Kind::Date && b.kind == Operand::Kind::Date)
        return fail(ctx, ora::DatePlusDate);
    if (a.kind == Operand::Kind::Date || b.kind == Operand::Kind::Date) {
        const Operand &date = a.kind == Operand::Kind::Date ? a : b;
        const Operand &days = a.kind == Operand::Kind::Date ? b : a;
        if (numbers(ctx, days, days))
            resultDate(ctx, plusDays(date.date, days.number));
        return;
    }
    if (numbers(ctx, a, b))
        numberResult(ctx, a, b, [](auto x, auto y, auto *r) { return __builtin_add_overflow(x, y, r); },
                     [](double x, double y) { return x + y; });
}

void fnSubtract(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Operand a, b;
    if (!operands(ctx, argv, a, b))
        return;
    if (a.kind == Operand::Kind::Date && b.kind == Operand::Kind::Date)
        return resultNumber(ctx, double(b.date.secsTo(a.date)) / 86400.0);
    if (a.kind == Operand::Kind::Date) {
        if (numbers(ctx, b, b))
            resultDate(ctx, plusDays(a.date, -b.number));
        return;
    }
    if (numbers(ctx, a, b))
        numberResult(ctx, a, b, [](auto x, auto y, auto *r) { return __builtin_sub_overflow(x, y, r); },
                     [](double x, double y) { return x - y; });
}

void fnMultiply(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Operand a, b;
    if (operands(ctx, argv, a, b) && numbers(ctx, a, b))
        numberResult(ctx, a, b, [](auto x, auto y, auto *r) { return __builtin_mul_overflow(x, y, r); },
                     [](double x, double y) { return x * y; });
}

// Division is exact (10 / 4 = 2.5); a zero divisor is an error, not NULL.
void fnDivide(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    Operand a, b;
    if (!operands(ctx, argv, a, b) || !numbers(ctx, a, b))
        return;
    if (b.number == 0)
        return fail(ctx, ora::DivisorIsZero);
    resultNumber(ctx, a.number / b.number);
}

// ---- TRUNC and ROUND ------------------------------------------------------

// x rounded (or cut) at `places` decimal places, half away from zero. The
// scaled value is read back to 15 digits first, so 2.675 (2.67499... in
// binary) rounds as the decimal it was written as.
double roundNumber(double x, int places, bool cut)
{
    const double scale = std::pow(10.0, places);
    const double scaled = QString::number(x * scale, 'g', 15).toDouble();
    const double r = cut ? std::trunc(scaled) : std::round(scaled);
    return r / scale;
}

enum class DateUnit { Year, Quarter, Month, Day, Hour, Minute, Unknown };

DateUnit dateUnit(const QString &format)
{
    const QString f = format.trimmed().toUpper();
    if (f == QLatin1String("YYYY") || f == QLatin1String("SYYYY") || f == QLatin1String("YEAR")
        || f == QLatin1String("SYEAR") || f == QLatin1String("YYY") || f == QLatin1String("YY")
        || f == QLatin1String("Y"))
        return DateUnit::Year;
    if (f == QLatin1String("Q"))
        return DateUnit::Quarter;
    if (f == QLatin1String("MM") || f == QLatin1String("MON") || f == QLatin1String("MONTH") || f == QLatin1String("RM"))
        return DateUnit::Month;
    if (f == QLatin1String("DD") || f == QLatin1String("DDD") || f == QLatin1String("J"))
        return DateUnit::Day;
    if (f == QLatin1String("HH") || f == QLatin1String("HH12") || f == QLatin1String("HH24"))
        return DateUnit::Hour;
    if (f == QLatin1String("MI"))
        return DateUnit::Minute;
    return DateUnit::Unknown;
}

// The start of the unit that holds dt.
QDateTime truncDate(const QDateTime &dt, DateUnit unit)
{
    const QDate d = dt.date();
    const QTime t = dt.time();
    const auto at = [](QDate day, QTime time) { return QDateTime(day, time, QTimeZone::utc()); };
    switch (unit) {
    case DateUnit::Year: return at(QDate(d.year(), 1, 1), QTime(0, 0));
    case DateUnit::Quarter: return at(QDate(d.year(), (d.month() - 1) / 3 * 3 + 1, 1), QTime(0, 0));
    case DateUnit::Month: return at(QDate(d.year(), d.month(), 1), QTime(0, 0));
    case DateUnit::Day: return at(d, QTime(0, 0));
    case DateUnit::Hour: return at(d, QTime(t.hour(), 0));
    case DateUnit::Minute: return at(d, QTime(t.hour(), t.minute()));
    case DateUnit::Unknown: break;
    }
    return QDateTime();
}

// The start of the next unit after `start`.
QDateTime nextUnit(const QDateTime &start, DateUnit unit)
{
    switch (unit) {
    case DateUnit::Year: return start.addYears(1);
    case DateUnit::Quarter: return start.addMonths(3);
    case DateUnit::Month: return start.addMonths(1);
    case DateUnit::Day: return start.addDays(1);
    case DateUnit::Hour: return start.addSecs(3600);
    case DateUnit::Minute: return start.addSecs(60);
    case DateUnit::Unknown: break;
    }
    return start;
}

// Rounding a date: from the middle of the unit on, the next one (a day at
// noon, a month on the 16th, a year on the 1st of July, as the server does).
QDateTime roundDate(const QDateTime &dt, DateUnit unit)
{
    const QDateTime start = truncDate(dt, unit);
    QDateTime middle;
    switch (unit) {
    case DateUnit::Year: middle = QDateTime(QDate(start.date().year(), 7, 1), QTime(0, 0), QTimeZone::utc()); break;
    case DateUnit::Quarter: middle = start.addMonths(1).addDays(15); break;
    case DateUnit::Month: middle = start.addDays(15); break;
    default: middle = start.addSecs(start.secsTo(nextUnit(start, unit)) / 2); break;
    }
    return dt >= middle ? nextUnit(start, unit) : start;
}

void truncOrRound(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool cut)
{
    const Operand x = operand(argv[0]);
    if (x.kind == Operand::Kind::Null || (argc > 1 && sqlite3_value_type(argv[1]) == SQLITE_NULL))
        return sqlite3_result_null(ctx);
    if (x.kind == Operand::Kind::Date) {
        const DateUnit unit = argc > 1 ? dateUnit(valueText(argv[1])) : DateUnit::Day;
        if (unit == DateUnit::Unknown)
            return fail(ctx, ora::DateFormatNotRecognized);
        return resultDate(ctx, cut ? truncDate(x.date, unit) : roundDate(x.date, unit));
    }
    if (!numbers(ctx, x, x))
        return;
    int places = 0;
    if (argc > 1) {
        const Operand p = operand(argv[1]);
        if (!numbers(ctx, p, p))
            return;
        places = int(std::trunc(p.number));
    }
    resultNumber(ctx, roundNumber(x.number, places, cut));
}

void fnTrunc(sqlite3_context *ctx, int argc, sqlite3_value **argv) { truncOrRound(ctx, argc, argv, true); }
void fnRound(sqlite3_context *ctx, int argc, sqlite3_value **argv) { truncOrRound(ctx, argc, argv, false); }

// ---- text -----------------------------------------------------------------

QString text(sqlite3_value *v) { return serverText(v); }

bool isNull(sqlite3_value *v) { return sqlite3_value_type(v) == SQLITE_NULL; }

// REPLACE(s, from[, to]): a NULL or missing `to` removes `from`; a NULL `from`
// leaves s as it is.
void fnReplace(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    QString s = text(argv[0]);
    if (!isNull(argv[1]))
        s.replace(text(argv[1]), argc > 2 && !isNull(argv[2]) ? text(argv[2]) : QString());
    resultTextOrNull(ctx, s);
}

// TRIM(s), LTRIM(s[, set]), RTRIM(s[, set]): what is left of blanks only is NULL.
void trimmed(sqlite3_context *ctx, int argc, sqlite3_value **argv, bool left, bool right)
{
    if (isNull(argv[0]) || (argc > 1 && isNull(argv[1])))
        return sqlite3_result_null(ctx);
    const QString s = text(argv[0]);
    const QString set = argc > 1 ? text(argv[1]) : QStringLiteral(" ");
    qsizetype from = 0;
    qsizetype to = s.size();
    while (left && from < to && set.contains(s[from]))
        ++from;
    while (right && to > from && set.contains(s[to - 1]))
        --to;
    resultTextOrNull(ctx, s.mid(from, to - from));
}

void fnTrim(sqlite3_context *ctx, int argc, sqlite3_value **argv) { trimmed(ctx, argc, argv, true, true); }
void fnLtrim(sqlite3_context *ctx, int argc, sqlite3_value **argv) { trimmed(ctx, argc, argv, true, false); }
void fnRtrim(sqlite3_context *ctx, int argc, sqlite3_value **argv) { trimmed(ctx, argc, argv, false, true); }

// SUBSTR(s, pos[, len]): pos 0 counts as 1, a negative pos counts from the
// end; a length below 1 or nothing left is NULL.
void fnSubstr(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return sqlite3_result_null(ctx);
    const Operand p = operand(argv[1]);
    const Operand l = argc > 2 ? operand(argv[2]) : p;
    if (!numbers(ctx, p, l))
        return;
    const QString s = text(argv[0]);
    qint64 pos = qint64(std::trunc(p.number));
    if (pos == 0)
        pos = 1;
    if (pos < 0)
        pos = s.size() + pos + 1;
    if (pos < 1 || pos > s.size())
        return sqlite3_result_null(ctx);
    qint64 len = s.size() - pos + 1;
    if (argc > 2) {
        const double want = std::trunc(l.number);
        if (want < 1)
            return sqlite3_result_null(ctx);
        len = std::min<qint64>(len, qint64(std::min(want, 1e15)));
    }
    resultTextOrNull(ctx, s.mid(pos - 1, len));
}

// INSTR(s, sub[, pos[, n]]): where the n-th `sub` starts, searching from pos
// (backwards from the end when pos is negative); 0 when it is not there.
void fnInstr(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i)
        if (isNull(argv[i]))
            return sqlite3_result_null(ctx);
    const QString s = text(argv[0]);
    const QString sub = text(argv[1]);
    const Operand p = argc > 2 ? operand(argv[2]) : Operand{Operand::Kind::Number, true, 1, 1, {}};
    const Operand n = argc > 3 ? operand(argv[3]) : Operand{Operand::Kind::Number, true, 1, 1, {}};
    if (!numbers(ctx, p, n))
        return;
    const qint64 pos = qint64(std::trunc(p.number));
    const qint64 nth = qint64(std::trunc(n.number));
    if (pos == 0 || nth < 1) {
        if (nth < 1)
            return fail(ctx, ora::error(ora::ArgumentOutOfRange, QString::number(nth)));
        return sqlite3_result_int(ctx, 0);
    }
    qsizetype at = pos > 0 ? qsizetype(pos - 1) : s.size() + qsizetype(pos);
    for (qint64 found = 0;;) {
        at = pos > 0 ? s.indexOf(sub, at) : s.lastIndexOf(sub, at);
        if (at < 0)
            return sqlite3_result_int(ctx, 0);
        if (++found == nth)
            return sqlite3_result_int64(ctx, at + 1);
        at += pos > 0 ? 1 : -1;
        if (at < 0)
            return sqlite3_result_int(ctx, 0);
    }
}

void fnLength(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0]))
        return sqlite3_result_null(ctx);
    sqlite3_result_int64(ctx, text(argv[0]).size());
}

void add(sqlite3 *db, SessionCore *core, const char *name, int nArg,
         void (*fn)(sqlite3_context *, int, sqlite3_value **))
{
    sqlite3_create_function_v2(db, name, nArg, SQLITE_UTF8 | SQLITE_DETERMINISTIC, core, fn, nullptr, nullptr, nullptr);
}

}  // namespace

void registerOracleFunctions(SessionCore &core)
{
    sqlite3 *db = core.db;
    add(db, &core, "ora_add", 2, fnAdd);
    add(db, &core, "ora_sub", 2, fnSubtract);
    add(db, &core, "ora_mul", 2, fnMultiply);
    add(db, &core, "ora_div", 2, fnDivide);
    add(db, &core, "ora_trunc", -1, fnTrunc);
    add(db, &core, "ora_round", -1, fnRound);
    add(db, &core, "ora_replace", -1, fnReplace);
    add(db, &core, "ora_trim", 1, fnTrim);
    add(db, &core, "ora_ltrim", -1, fnLtrim);
    add(db, &core, "ora_rtrim", -1, fnRtrim);
    add(db, &core, "ora_substr", -1, fnSubstr);
    add(db, &core, "ora_instr", -1, fnInstr);
    add(db, &core, "ora_length", 1, fnLength);
}

}  // namespace db::sqlite
