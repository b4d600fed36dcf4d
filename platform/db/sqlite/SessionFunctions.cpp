// SQL functions of a session: the server's clock and user, Oracle's string
// concatenation and DECODE matching, case-sensitive LIKE, Unicode UPPER/LOWER,
// and one function per function routine of the catalog.
#include "platform/db/DateText.h"
#include "platform/db/sqlite/SessionCore.h"
#include "platform/db/sqlite/SqliteUtil.h"
#include "platform/text/NumberText.h"

#include <QDateTime>
#include <cmath>

namespace db::sqlite {

namespace {

// Valid just for functions registered with the session itself as user data. fnRoutine is
// registered with a RoutineCall instead, so it must not use this cast.
SessionCore &coreOf(sqlite3_context *ctx) { return *static_cast<SessionCore *>(sqlite3_user_data(ctx)); }

// Hands a session variable's value to SQLite by its stored type. An invalid or null variant
// becomes SQL NULL, both integer widths go out as 64-bit, and a type without a case of its own is
// sent as its text form.
void resultVariant(sqlite3_context *ctx, const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        sqlite3_result_null(ctx);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Double: sqlite3_result_double(ctx, v.toDouble()); return;
    case QMetaType::Int:
    case QMetaType::LongLong: sqlite3_result_int64(ctx, v.toLongLong()); return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns; the local array
        // they belong to is gone right after.
        sqlite3_result_blob(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: resultText(ctx, v.toString()); return;
    }
}

// Oracle's implicit number-to-text conversion: integral values without a
// fraction, no leading zero before the decimal point (0.5 -> ".5").
QString oracleText(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT: {
        const double d = sqlite3_value_double(v);
        QString s = textrules::plainNumber(d);
        // The zero is cut by position: "0.5" loses its first character and becomes ".5", while
        // "-0.25" loses its second and becomes "-.25". Text such as "10.5" starts with neither
        // prefix and stays whole.
        if (s.startsWith(QLatin1String("0.")))
            s.remove(0, 1);
        else if (s.startsWith(QLatin1String("-0.")))
            s.remove(1, 1);
        return s;
    }
    case SQLITE_NULL: return QString();
    default: return valueText(v);
    }
}

void fnSysdate(sqlite3_context *ctx, int, sqlite3_value **)
{
    // The offset shifts the local clock by whole seconds, and it is read on each call, so a change
    // to clockOffsetSeconds shows in the next evaluation.
    const QDateTime now = QDateTime::currentDateTime().addSecs(coreOf(ctx).clockOffsetSeconds);
    resultText(ctx, canonicalDateText(now));
}

void fnUser(sqlite3_context *ctx, int, sqlite3_value **) { resultText(ctx, coreOf(ctx).user); }

// a || b: a NULL operand counts as ''; an empty result is NULL.
void fnConcat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // Operands are joined as text even when both are numbers: 5 and 0.5 give "5" + ".5" = "5.5".
    QString s;
    for (int i = 0; i < argc; ++i)
        s += oracleText(argv[i]);
    resultTextOrNull(ctx, s);
}

bool isNumeric(sqlite3_value *v)
{
    const int t = sqlite3_value_type(v);
    return t == SQLITE_INTEGER || t == SQLITE_FLOAT;
}

// DECODE's match: NULL matches NULL; a number compares numerically with a
// number or with text that reads as one.
bool decodeMatches(sqlite3_value *x, sqlite3_value *s)
{
    const bool xNull = sqlite3_value_type(x) == SQLITE_NULL;
    const bool sNull = sqlite3_value_type(s) == SQLITE_NULL;
    if (xNull || sNull)
        return xNull && sNull;
    // One numeric side is enough to compare as numbers: 10 matches ' 10 ' because the text is
    // trimmed and parsed. Text that does not parse, such as 'abc' or '', is simply no match. Two
    // texts never get here, so '1' and '1.0' stay different.
    if (isNumeric(x) || isNumeric(s)) {
        bool okX = true, okS = true;
        const double dx = isNumeric(x) ? sqlite3_value_double(x) : valueText(x).trimmed().toDouble(&okX);
        const double ds = isNumeric(s) ? sqlite3_value_double(s) : valueText(s).trimmed().toDouble(&okS);
        return okX && okS && dx == ds;
    }
    return valueText(x) == valueText(s);
}

// ora_decode_index(x, s1, s2, ...) -> 1-based index of the first match, 0 for none.
void fnDecodeIndex(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // The index counts the search values from 1, and the translator's DECODE rewrite relies on
    // that numbering: it writes WHEN 1, WHEN 2 and so on in the same order. For DECODE(x, 1, 'a',
    // 2, 'b') with x = 2 the result is 2, which picks 'b'; 0 falls through to ELSE.
    for (int i = 1; i < argc; ++i) {
        if (decodeMatches(argv[0], argv[i])) {
            sqlite3_result_int(ctx, i);
            return;
        }
    }
    sqlite3_result_int(ctx, 0);
}

// Matches pat from pi against str from si, and succeeds only if both are used up together. Plain
// characters, '_' and escapes advance in the loop; only '%' recurses, trying each possible end of
// the run it covers.
bool likeMatch(const QString &pat, int pi, const QString &str, int si, QChar esc, bool hasEsc)
{
    while (pi < pat.size()) {
        QChar p = pat[pi];
        // The escape is tested before the wildcards, so the character after it is compared
        // literally whatever it is. With '\' as escape, the pattern 'A\_B' matches 'A_B' but not
        // 'AXB'.
        if (hasEsc && p == esc) {
            if (pi + 1 >= pat.size())
                return false;
            if (si >= str.size() || str[si] != pat[pi + 1])
                return false;
            pi += 2;
            ++si;
            continue;
        }
        if (p == u'%') {
            // A run of '%' means the same as one, and collapsing it saves a level of recursion for
            // each extra sign. A '%' at the end of the pattern accepts the rest of the text at
            // once.
            while (pi < pat.size() && pat[pi] == u'%')
                ++pi;
            if (pi == pat.size())
                return true;
            for (int k = si; k <= str.size(); ++k)
                if (likeMatch(pat, pi, str, k, esc, hasEsc))
                    return true;
            return false;
        }
        if (si >= str.size())
            return false;
        if (p != u'_' && p != str[si])
            return false;
        ++pi;
        ++si;
    }
    return si == str.size();
}

// like(pattern, text[, escape]): case-sensitive, as on the server.
void fnLike(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    // One NULL among pattern, text and escape makes the result unknown, so NULL is returned before
    // the escape is examined.
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(ctx);
            return;
        }
    }
    QChar esc;
    if (argc == 3) {
        const QString e = valueText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        esc = e[0];
    }
    // SQLite evaluates `x LIKE y` as like(y, x), which is why the pattern comes first. The last
    // argument keeps the default null QChar from acting as an escape in the two-argument form.
    sqlite3_result_int(ctx, likeMatch(oracleText(argv[0]), 0, oracleText(argv[1]), 0, esc, argc == 3) ? 1 : 0);
}

// MOD(m, n): m - n * FLOOR(m / n) with the sign of m; n = 0 gives m.
void fnMod(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    // Two integers stay in 64-bit arithmetic, so large values lose no digits in a double. C++ %
    // takes the sign of m: -7 and 3 give -1. The zero test must come first, as % by 0 is
    // undefined.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER && sqlite3_value_type(argv[1]) == SQLITE_INTEGER) {
        const sqlite3_int64 m = sqlite3_value_int64(argv[0]);
        const sqlite3_int64 n = sqlite3_value_int64(argv[1]);
        sqlite3_result_int64(ctx, n == 0 ? m : m % n);
        return;
    }
    const double m = sqlite3_value_double(argv[0]);
    const double n = sqlite3_value_double(argv[1]);
    sqlite3_result_double(ctx, n == 0 ? m : std::fmod(m, n));
}

void fnUpper(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // NULL is tested here because oracleText turns it into an empty string, which would hide the
    // difference.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, oracleText(argv[0]).toUpper());
}

void fnLower(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        sqlite3_result_null(ctx);
    else
        resultText(ctx, oracleText(argv[0]).toLower());
}

// User data of one catalog function. The routine is held by value, so the call does not depend on
// the catalog entry it came from. The session is only pointed to and must outlive the
// registration.
struct RoutineCall {
    SessionCore *core;
    Routine routine;
};

void fnRoutine(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    auto *call = static_cast<RoutineCall *>(sqlite3_user_data(ctx));
    SessionCore &core = *call->core;
    const Routine &r = call->routine;
    if (r.kind == RoutineKind::GetSessionVariable) {
        // Variables are looked up by upper-case name, so the keys in vars must be upper case too.
        // A variable that was never set reads as NULL, and arguments of the call are ignored.
        auto it = core.vars.find(r.target.toUpper());
        resultVariant(ctx, it == core.vars.end() ? QVariant() : it->second);
        return;
    }
    // SqlFunction: the routine's expression, with the definer's rights.
    InternalScope internal(core);
    sqlite3_stmt *st = nullptr;
    auto cached = core.routineStatements.find(r.name);
    StmtHandle fresh;
    // A cached statement that is still stepping belongs to an outer call of the same routine, for
    // example when its expression calls itself. Resetting it here would cut off that outer call,
    // so the inner one prepares its own.
    if (cached != core.routineStatements.end() && !sqlite3_stmt_busy(cached->second)) {
        st = cached->second;
    } else {
        const QByteArray sql = (QStringLiteral("SELECT ") + r.target).toUtf8();
        if (sqlite3_prepare_v3(core.db, sql.constData(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, fresh.out(),
                               nullptr) != SQLITE_OK) {
            core.pendingError = sqliteError(sqlite3_extended_errcode(core.db),
                                            QString::fromUtf8(sqlite3_errmsg(core.db)));
            sqlite3_result_error(ctx, "routine failed", -1);
            return;
        }
        if (cached == core.routineStatements.end()) {
            st = fresh.get();
            core.routineStatements[r.name] = st;
            *fresh.out() = nullptr;  // now owned by the session
        } else {
            st = fresh.get();  // re-entrant call: a one-off statement
        }
    }
    // SQLite refuses to bind to a statement that is in the middle of a run, so the reset comes
    // first. Clearing the bindings makes parameters without an argument NULL instead of leaving
    // them with the previous call's values.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (int i = 0; i < argc && i < sqlite3_bind_parameter_count(st); ++i)
        sqlite3_bind_value(st, i + 1, argv[i]);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        sqlite3_result_value(ctx, sqlite3_column_value(st, 0));
    else if (rc == SQLITE_DONE)
        sqlite3_result_null(ctx);
    else {
        core.pendingError = sqliteError(sqlite3_extended_errcode(core.db), QString::fromUtf8(sqlite3_errmsg(core.db)));
        sqlite3_result_error(ctx, "routine failed", -1);
    }
    // The result was copied by sqlite3_result_value and an error text was read before this point.
    // The reset ends the run, so the next call does not see the cached statement as busy.
    sqlite3_reset(st);
}

void add(sqlite3 *db, const char *name, int nArg, void *data, void (*fn)(sqlite3_context *, int, sqlite3_value **),
         bool deterministic = false, void (*destroy)(void *) = nullptr)
{
    // SQLITE_DETERMINISTIC lets SQLite reuse a result for equal arguments, so pass true only when
    // the result depends on the arguments alone.
    const int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
    sqlite3_create_function_v2(db, name, nArg, flags, data, fn, nullptr, nullptr, destroy);
}

}  // namespace

QString serverText(sqlite3_value *v) { return oracleText(v); }

// Must run on an open connection. The catalog loop comes last and skips procedures, which have no
// value to return in SQL.
void SessionCore::registerFunctions()
{
    // Session getters and the clock are never deterministic.
    add(db, "ora_sysdate", 0, this, fnSysdate);
    add(db, "ora_user", 0, this, fnUser);
    add(db, "user_name", 0, this, fnUser);
    add(db, "ora_concat", 2, this, fnConcat, true);
    add(db, "concat", 2, this, fnConcat, true);
    add(db, "ora_decode_index", -1, this, fnDecodeIndex, true);
    add(db, "like", 2, this, fnLike, true);
    add(db, "like", 3, this, fnLike, true);
    add(db, "mod", 2, this, fnMod, true);
    add(db, "upper", 1, this, fnUpper, true);
    add(db, "lower", 1, this, fnLower, true);
    registerOracleFunctions(*this);
    for (const auto &[name, routine] : routines) {
        if (!routine.isFunction())
            continue;
        auto *call = new RoutineCall{this, routine};
        // Registered with -1, so a routine accepts any number of arguments and fnRoutine binds as
        // many as the expression has parameters. SQLite calls the lambda to free the RoutineCall
        // when the function is replaced or the connection closes.
        add(db, routineFunctionName(routine.name).toUtf8().constData(), -1, call, fnRoutine, false,
            [](void *p) { delete static_cast<RoutineCall *>(p); });
    }
}

}  // namespace db::sqlite
