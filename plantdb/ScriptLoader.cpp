/*
 * Loads a script of INSERT statements into a plant database, all or nothing. readStatement()
 * parses the tokens against the plant's schema and turns literals into typed values; only when the
 * whole script has passed does loadScript() open a transaction and insert the rows in script
 * order. The writing goes through the callbacks of ScriptTarget, which the SQLite overload fills
 * with cached PreparedInsert objects. Syntax errors and refused rows reach the caller as
 * ScriptError with a line number.
 */
#include "plantdb/ScriptLoader.h"

#include "plantdb/PreparedInsert.h"
#include "plantdb/Schema.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <cmath>
#include <memory>

namespace plantdb {

using db::sql::Token;
using db::sql::TokenKind;

ScriptError::ScriptError(int line, const QString &what)
    : std::runtime_error(QStringLiteral("line %1: %2").arg(line).arg(what).toStdString()), m_line(line)
{
}

namespace {

// The table pointer refers to the static list behind plantTables() and is not owned. Columns and
// values run in parallel, value i belonging to column i.
struct Statement {
    int line = 0;
    const Table *table = nullptr;
    QStringList columns;
    std::vector<QVariant> values;
};

// Walks the significant tokens of a script, knowing each one's line.
class TokenCursor {
public:
    // Only a reference to the script is kept, so the string must outlive the cursor. Blanks and
    // comments are dropped here, and the parser never has to skip them.
    explicit TokenCursor(const QString &script) : m_script(script)
    {
        for (const Token &t : db::sql::tokenize(script))
            if (t.kind != TokenKind::Whitespace && t.kind != TokenKind::LineComment
                && t.kind != TokenKind::BlockComment)
                m_tokens.push_back(t);
    }

    bool atEnd() const { return m_pos >= m_tokens.size(); }
    // Neither peek() nor take() checks for the end: callers must have ruled out atEnd() first.
    const Token &peek() const { return m_tokens[m_pos]; }
    const Token &take() { return m_tokens[m_pos++]; }

    int lineOf(int offset) const
    {
        return 1 + int(QStringView(m_script).left(offset).count(QLatin1Char('\n')));
    }
    int line() const { return atEnd() ? lineOf(int(m_script.size())) : lineOf(peek().offset); }

    // Reports the line of the next unread token, or of the script's end, so a check made before
    // take() names the line of the token it refuses.
    [[noreturn]] void fail(const QString &what) const { throw ScriptError(line(), what); }

    QString describeNext() const
    {
        return atEnd() ? QStringLiteral("the end of the script") : QStringLiteral("\"%1\"").arg(peek().text.left(40));
    }

    void expectWord(const char *word)
    {
        if (atEnd() || peek().kind != TokenKind::Identifier
            || peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) != 0)
            fail(QStringLiteral("expected %1, found %2").arg(QLatin1String(word), describeNext()));
        ++m_pos;
    }

    void expectPunct(QChar c)
    {
        if (atEnd() || peek().kind != TokenKind::Punct || peek().text != QString(c))
            fail(QStringLiteral("expected \"%1\", found %2").arg(c).arg(describeNext()));
        ++m_pos;
    }

    bool nextIsPunct(QChar c) const
    {
        return !atEnd() && peek().kind == TokenKind::Punct && peek().text == QString(c);
    }

    QString name()
    {
        if (atEnd())
            fail(QStringLiteral("expected a name, found the end of the script"));
        // The reference stays good after m_pos moves on, as the token list does not change once
        // built.
        const Token &t = peek();
        if (t.kind == TokenKind::Identifier) {
            ++m_pos;
            // Unquoted names are folded to upper case as in the plant server's SQL, while quoted
            // ones keep their case. The schema look-ups ignore case either way.
            return t.text.toUpper();
        }
        if (t.kind == TokenKind::QuotedIdent) {
            ++m_pos;
            return t.text.mid(1, t.text.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        }
        fail(QStringLiteral("expected a name, found %1").arg(describeNext()));
    }

private:
    const QString &m_script;
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
};

QVariant numberValue(TokenCursor &cur, const Column &col, const QString &literal)
{
    bool ok = false;
    const double value = literal.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        cur.fail(QStringLiteral("%1 is not a number for column %2").arg(literal, col.name));
    // Rounding comes before the range check, since it can push a value over the limit. For
    // NUMBER(4) the limit is 10000: 9999.4 becomes 9999 and passes, 9999.6 becomes 10000 and is
    // refused.
    const double scaled = std::round(value * std::pow(10.0, col.scale)) / std::pow(10.0, col.scale);
    if (col.precision > 0 && std::fabs(scaled) >= std::pow(10.0, col.precision - col.scale))
        cur.fail(QStringLiteral("value larger than specified precision allowed for column %1").arg(col.name));
    // Whole-number columns get an integer, not a floating-point value. A double is exact up to
    // 2^53, well above the 12 digits of the widest column in the schema.
    if (col.scale == 0)
        return QVariant(qint64(scaled));
    return QVariant(scaled);
}

QVariant dateValue(TokenCursor &cur, const Column &col, const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}( \\d{2}:\\d{2}:\\d{2})?$"));
    QDateTime dt;
    // The parser sees only text of one of the two accepted shapes. Other text leaves dt invalid,
    // so the one test below catches both a wrong shape and an impossible date.
    if (shape.match(text).hasMatch())
        dt = db::parseDateText(text, db::DayAlone::Accepted);
    if (!dt.isValid())
        cur.fail(QStringLiteral("'%1' is not a date for column %2 (write 'YYYY-MM-DD' or 'YYYY-MM-DD HH:MM:SS')")
                     .arg(text.left(40), col.name));
    return QVariant(dt);
}

QVariant readValue(TokenCursor &cur, const Column &col)
{
    if (cur.atEnd())
        cur.fail(QStringLiteral("expected a value, found the end of the script"));
    const Token &t = cur.peek();
    // NULL is accepted for every column here, even a NOT NULL one; refusing it is left to the
    // database at the insert.
    if (t.kind == TokenKind::Identifier && t.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
        cur.take();
        return QVariant();
    }
    QString sign;
    // The sign is a token of its own and is joined to the number later: "-" and "5" become "-5". A
    // sign before anything but a number is an error.
    if (t.kind == TokenKind::Operator && (t.text == QLatin1String("-") || t.text == QLatin1String("+"))) {
        sign = cur.take().text;
        if (cur.atEnd() || cur.peek().kind != TokenKind::Number)
            cur.fail(QStringLiteral("expected a number after \"%1\"").arg(sign));
    }
    const Token &v = cur.peek();
    if (v.kind == TokenKind::Number) {
        if (col.kind != ColumnKind::Number)
            cur.fail(QStringLiteral("column %1 does not take a number").arg(col.name));
        return numberValue(cur, col, sign + cur.take().text);
    }
    // A string token without its closing quote does not pass this test and ends in the general
    // error at the bottom.
    if (v.kind == TokenKind::String && v.text.size() >= 2 && v.text.endsWith(QLatin1Char('\''))) {
        const QString text = v.text.mid(1, v.text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (col.kind == ColumnKind::Text) {
            // The length is measured after doubled quotes are reduced, so 'D''A' counts as 3
            // characters.
            if (text.size() > col.length)
                cur.fail(QStringLiteral("value too large for column %1 (actual: %2, maximum: %3)")
                             .arg(col.name).arg(text.size()).arg(col.length));
            cur.take();
            return QVariant(text);  // '' stays empty, which the insert stores as NULL
        }
        if (col.kind == ColumnKind::Date) {
            QVariant d = dateValue(cur, col, text);
            cur.take();
            return d;
        }
        cur.fail(QStringLiteral("column %1 does not take a text literal").arg(col.name));
    }
    cur.fail(QStringLiteral("expected a number, a 'string', a date or NULL for column %1, found %2")
                 .arg(col.name, cur.describeNext()));
}

Statement readStatement(TokenCursor &cur)
{
    Statement st;
    // Taken before any token is read, so a row the database refuses later is reported at the line
    // of its INSERT.
    st.line = cur.line();
    cur.expectWord("INSERT");
    cur.expectWord("INTO");
    const QString schema = cur.name();
    cur.expectPunct(QLatin1Char('.'));
    const QString tableName = cur.name();
    st.table = findTable(schema, tableName);
    if (!st.table)
        throw ScriptError(st.line, QStringLiteral("table or view does not exist: %1.%2").arg(schema, tableName));

    std::vector<const Column *> cols;
    cur.expectPunct(QLatin1Char('('));
    // The loop condition takes the comma and goes round again, so a comma just before the closing
    // parenthesis fails in name().
    do {
        const QString name = cur.name();
        const Column *c = st.table->column(name);
        if (!c)
            cur.fail(QStringLiteral("\"%1\": invalid identifier in %2").arg(name, st.table->qualifiedName()));
        // Compares the schema's spelling, so SIF and sif count as the same column.
        if (st.columns.contains(c->name))
            cur.fail(QStringLiteral("column %1 named twice").arg(c->name));
        st.columns << c->name;
        cols.push_back(c);
    } while (cur.nextIsPunct(QLatin1Char(',')) && (cur.take(), true));
    cur.expectPunct(QLatin1Char(')'));

    cur.expectWord("VALUES");
    cur.expectPunct(QLatin1Char('('));
    for (size_t i = 0; i < cols.size(); ++i) {
        if (i > 0) {
            // Checked before the comma is demanded, to give the counts: with 3 columns and 2
            // values, i is 2 here.
            if (cur.nextIsPunct(QLatin1Char(')')))
                cur.fail(QStringLiteral("not enough values: %1 columns, %2 values").arg(cols.size()).arg(i));
            cur.expectPunct(QLatin1Char(','));
        }
        st.values.push_back(readValue(cur, *cols[i]));
    }
    if (cur.nextIsPunct(QLatin1Char(',')))
        cur.fail(QStringLiteral("too many values: %1 columns").arg(cols.size()));
    cur.expectPunct(QLatin1Char(')'));
    cur.expectPunct(QLatin1Char(';'));
    return st;
}

}  // namespace

LoadResult loadScript(const ScriptTarget &target, const QString &script)
{
    // Read and check everything first: a bad line loads nothing.
    TokenCursor cur(script);
    std::vector<Statement> statements;
    while (!cur.atEnd())
        statements.push_back(readStatement(cur));

    LoadResult result;
    // Outside the try, so a begin that throws is not followed by a rollback.
    target.begin();
    try {
        for (const Statement &st : statements) {
            try {
                target.insertRow(*st.table, st.columns, st.values);
            } catch (const PlantDbError &e) {
                // Adds the statement's line to the database's error. Other exceptions, including
                // one from the progress callback, pass unchanged to the outer handler, which rolls
                // back.
                throw ScriptError(st.line, QString::fromUtf8(e.what()));
            }
            ++result.rowsPerTable[st.table->qualifiedName()];
            ++result.statements;
            if (target.progress)
                target.progress(result.statements, qint64(statements.size()));
        }
        target.commit();
    } catch (...) {
        target.rollback();
        throw;
    }
    return result;
}

LoadResult loadScript(db::sqlite::SqliteAdmin &admin, const QString &script,
                      const std::function<void(qint64 done, qint64 total)> &progress)
{
    admin.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
    std::map<QString, std::unique_ptr<PreparedInsert>> inserts;
    ScriptTarget target;
    target.progress = progress;
    target.begin = [&] { admin.begin(); };
    target.commit = [&] {
        // Finalizes the prepared statements before the transaction ends, here and in the rollback.
        inserts.clear();
        admin.commit();
    };
    target.rollback = [&] {
        inserts.clear();
        admin.rollback();
    };
    target.insertRow = [&](const Table &table, const QStringList &columns, const std::vector<QVariant> &values) {
        // One statement is kept per table and column list, such as
        // "ZARKO_FIS.EMPRESA|CODIGO_EMPRESA,SIF". The same columns in another order get their own,
        // because values are bound by position.
        const QString key = table.qualifiedName() + QLatin1Char('|') + columns.join(QLatin1Char(','));
        auto &ins = inserts[key];
        if (!ins)
            ins = std::make_unique<PreparedInsert>(admin.handle(), table, columns);
        ins->insert(values);
    };
    return loadScript(target, script);
}

QString readScriptFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw ScriptError(0, QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

LoadResult loadScriptFile(db::sqlite::SqliteAdmin &admin, const QString &path,
                          const std::function<void(qint64 done, qint64 total)> &progress)
{
    return loadScript(admin, readScriptFile(path), progress);
}

}  // namespace plantdb
