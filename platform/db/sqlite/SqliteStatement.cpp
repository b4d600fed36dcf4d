/*
 * Prepares and runs the statements of a session. makeStatement translates the server's SQL and
 * picks one of three classes: SqlStatement runs a query or command on the SQLite engine,
 * BlockStatement changes session variables, and SetRoleStatement switches the role. All three plug
 * into DriverStatementBase through run, nextRow and endRun, and share the SessionCore, which holds
 * the database handle, the variables, the enabled role and the closed flag. A statement kept
 * beyond its session therefore still has its handle but counts as closed.
 */
#include "platform/db/sqlite/SqliteStatement.h"
#include "platform/db/DriverStatementBase.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sqlite/Catalog.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/db/sqlite/SqliteUtil.h"
#include "platform/text/TextRules.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>

namespace db::sqlite {

using sql::BlockArg;
using sql::Translation;

namespace {

// A text column's value that reads as a date (an expression has no declared type).
bool looksLikeStoredDate(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}$"));
    // The size test is a cheap way out for most texts and also refuses a trailing newline, which $
    // would let through. The pattern accepts "2024-02-31 00:00:00", so parseDateText must confirm
    // that the day exists.
    return text.size() == 19 && re.match(text).hasMatch() && parseDateText(text).isValid();
}

// Owns one prepared statement. Column names and declared types are settled in the constructor,
// while the types of expressions wait for the first row. The current row is held in m_row, already
// converted, so value() does not touch the engine.
class SqlStatement : public DriverStatementBase {
public:
    SqlStatement(std::shared_ptr<SessionCore> core, const Translation &t) : m_core(std::move(core))
    {
        SessionCore &c = *m_core;
        const QByteArray utf8 = t.sql.toUtf8();
        const char *tail = nullptr;
        // Cleared before compiling, because SQLite asks the authorizer during prepare, and a
        // refusal left from an earlier statement must not shape this one's error.
        c.lastDenial = Denial::None;
        const int rc = sqlite3_prepare_v3(c.db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT,
                                          &m_stmt, &tail);
        if (rc != SQLITE_OK) {
            // The destructor does not run when a constructor throws, so each error path here must
            // finalize the statement itself.
            sqlite3_finalize(m_stmt);
            m_stmt = nullptr;
            c.raise(rc);
        }
        // SQLite reports success with a null statement when the text holds nothing but blanks or
        // comments.
        if (!m_stmt)
            throw ora::error(ora::InvalidSqlStatement);
        const int count = sqlite3_bind_parameter_count(m_stmt);
        for (int i = 1; i <= count; ++i) {
            const char *name = sqlite3_bind_parameter_name(m_stmt, i);
            // Values are bound by name, so only :NAME will do. A bare ? has no name at all, and ?1
            // or @x start with another sign.
            if (!name || name[0] != ':') {
                sqlite3_finalize(m_stmt);
                m_stmt = nullptr;
                throw ora::error(ora::InvalidCharacter);
            }
            // Registered without the colon; valueBound puts it back to find the index.
            addParameterName(QString::fromUtf8(name + 1));
        }
        const int cols = sqlite3_column_count(m_stmt);
        for (int i = 0; i < cols; ++i) {
            // The server's name where the translation knows it (an expression
            // is named as the caller wrote it, not as it was rewritten).
            QString name = t.columnName(i, cols);
            if (name.isEmpty())
                name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
            // Null for an expression, which has no declared type. Such a column starts as String
            // and may be retyped by typeExpressionsFromRow.
            const char *decl = sqlite3_column_decltype(m_stmt, i);
            m_declared.push_back(decl != nullptr);
            m_columns.push_back(decl ? columnOfType(name, parseDeclaredType(QString::fromUtf8(decl)))
                                     : ColumnInfo{name, DataType::String, 0, 0, 0});
        }
    }

    // Finalizing needs an open handle, and m_core is released only after this body has run. A null
    // m_stmt does nothing.
    ~SqlStatement() override { sqlite3_finalize(m_stmt); }

    const std::vector<ColumnInfo> &columns() const override { return m_columns; }

    // Answers null for a column out of range and also when no row is loaded, as m_row is then
    // empty.
    QVariant value(int column) const override
    {
        return column >= 0 && size_t(column) < m_row.size() ? m_row[size_t(column)] : QVariant();
    }

private:
    // PendingRow means that run has already fetched the first row and nextRow has yet to hand it
    // out; Running means that further rows must be stepped for.
    enum class State { Idle, PendingRow, Running, Done };

    bool sessionClosed() const override { return m_core->closed; }

    // The engine takes each value as it is bound (a running statement ends first).
    void valueBound(const QString &name, const BoundValue &bound) override
    {
        // SQLite refuses to bind to a statement in mid-run with SQLITE_MISUSE, which sqliteError
        // would report as not connected. The reset keeps the other parameters' values, but the
        // current row is lost.
        if (sqlite3_stmt_busy(m_stmt)) {
            sqlite3_reset(m_stmt);
            m_state = State::Idle;
            m_row.clear();
        }
        const QByteArray key = (QLatin1Char(':') + name).toUtf8();
        const int rc = bindVariant(m_stmt, sqlite3_bind_parameter_index(m_stmt, key.constData()), bound.value);
        if (rc != SQLITE_OK)
            m_core->raise(rc);
    }

    // Takes the first step at once, so that errors appear on running rather than on fetching, and
    // the types of expressions are known before the caller reads a row.
    bool run() override
    {
        sqlite3_reset(m_stmt);
        m_state = State::Idle;
        const int rc = step();
        if (rc == SQLITE_ROW) {
            m_state = State::PendingRow;
            // Must come before readRow, which converts each value by the column's sourceType.
            typeExpressionsFromRow();
            readRow();
        } else {
            m_state = State::Done;
        }
        // Tells whether the statement is a query, not whether it found rows: a SELECT with an
        // empty result still returns true.
        return sqlite3_column_count(m_stmt) > 0;
    }

    bool nextRow() override
    {
        switch (m_state) {
        // The row was read by run, so only the state changes; stepping here would skip the first
        // row.
        case State::PendingRow:
            m_state = State::Running;
            return true;
        case State::Running: {
            const int rc = step();
            if (rc == SQLITE_ROW) {
                readRow();
                return true;
            }
            // m_row still holds the last row after the end, until endRun or a new binding clears
            // it.
            m_state = State::Done;
            return false;
        }
        case State::Idle:
        case State::Done:
            return false;
        }
        return false;
    }

    void endRun() override
    {
        // Ends the read that an unfinished query holds open on the file. A reset alone keeps the
        // bindings, so they are set back to NULL separately.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_state = State::Idle;
        m_row.clear();
    }

    // Returns SQLITE_ROW or SQLITE_DONE and raises anything else, so callers need to tell only
    // these two apart.
    int step()
    {
        m_core->lastDenial = Denial::None;
        const int rc = sqlite3_step(m_stmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // Resetting before raising leaves the statement ready for another run. The error is
            // not lost, since sqlite3_reset leaves the failed step's code and message on the
            // handle.
            sqlite3_reset(m_stmt);
            m_state = State::Idle;
            m_core->raise(rc);
        }
        return rc;
    }

    // Expressions have no declared type: the first row's storage class decides.
    void typeExpressionsFromRow()
    {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            // The types are decided once and kept for later runs, so the column description does
            // not change between them. If a run finds no rows, m_typed stays false and the next
            // run decides.
            if (m_declared[i] || m_typed)
                continue;
            ColumnInfo &c = m_columns[i];
            switch (sqlite3_column_type(m_stmt, int(i))) {
            // An expression gives no size of its own, so an integer is described with 38 digits
            // and no decimals. convert then delivers it as a double.
            case SQLITE_INTEGER: c.sourceType = DataType::FmtBcd; c.precision = 38; c.scale = 0; break;
            case SQLITE_FLOAT: c.sourceType = DataType::Double; break;
            case SQLITE_BLOB: c.sourceType = DataType::Blob; break;
            case SQLITE_TEXT:
                c.sourceType = looksLikeStoredDate(columnText(m_stmt, int(i))) ? DataType::DateTime : DataType::String;
                break;
            // A NULL in the first row tells nothing about the type. The column stays String, and
            // numbers in later rows come out as text.
            default: c.sourceType = DataType::String; break;
            }
        }
        m_typed = true;
    }

    void readRow()
    {
        m_row.resize(m_columns.size());
        for (size_t i = 0; i < m_columns.size(); ++i)
            m_row[i] = convert(m_columns[i].sourceType, columnVariant(m_stmt, int(i)));
    }

    // Fits a stored value to its column's type, because SQLite lets any cell hold any storage
    // class whatever the column declares. Mostly, what does not fit is passed on as stored rather
    // than refused.
    static QVariant convert(DataType type, const QVariant &raw)
    {
        if (raw.isNull())
            return QVariant();
        switch (type) {
        case DataType::Bcd:
        case DataType::FmtBcd:
        case DataType::Double:
            if (raw.typeId() == QMetaType::QString) {
                bool ok = false;
                // A number kept as text is read if possible: "12.50" gives 12.5, while "abc" stays
                // the text it is.
                const double d = raw.toString().toDouble(&ok);
                return ok ? QVariant(d) : raw;
            }
            return raw.typeId() == QMetaType::QByteArray ? raw : QVariant(raw.toDouble());
        case DataType::SByte:
        case DataType::Int16:
        case DataType::Int32:
        case DataType::Int64:
            // A 64-bit integer is passed through untouched, since a double is exact only up to
            // 2^53. Other values are cut toward zero, so 7.9 gives 7, and text that is no number
            // gives 0.
            return raw.typeId() == QMetaType::LongLong ? raw : QVariant(qint64(raw.toDouble()));
        case DataType::Date:
        case DataType::DateTime:
        case DataType::DateTimeStamp:
            if (raw.typeId() == QMetaType::QString) {
                const QDateTime dt = parseDateText(raw.toString(), DayAlone::Accepted);
                // Text that is not a readable date reaches the caller unchanged instead of turning
                // into null.
                return dt.isValid() ? QVariant(dt) : raw;
            }
            return raw;
        case DataType::String:
            // A real number has its own path to text, as QVariant's conversion may write an
            // exponent (1e+06). An integer such as 42 simply becomes "42".
            if (raw.typeId() == QMetaType::Double) {
                return textrules::plainNumber(raw.toDouble());
            }
            return raw.typeId() == QMetaType::QByteArray ? raw : QVariant(raw.toString());
        default:
            return raw;
        }
    }

    std::shared_ptr<SessionCore> m_core;
    sqlite3_stmt *m_stmt = nullptr;
    std::vector<ColumnInfo> m_columns;
    // Runs parallel to m_columns; true where the type came from the table's declaration, which the
    // first row must not override.
    std::vector<bool> m_declared;
    bool m_typed = false;
    State m_state = State::Idle;
    std::vector<QVariant> m_row;
};

// A statement that runs in the driver and yields no rows.
class StatementWithoutRows : public DriverStatementBase {
public:
    explicit StatementWithoutRows(std::shared_ptr<SessionCore> core) : m_core(std::move(core)) {}
    const std::vector<ColumnInfo> &columns() const override { return m_noColumns; }
    QVariant value(int) const override { return QVariant(); }

protected:
    bool sessionClosed() const override { return m_core->closed; }
    bool nextRow() override { return false; }
    void endRun() override {}

    std::shared_ptr<SessionCore> m_core;

private:
    // Stays empty; columns() returns a reference and so needs an object that lives as long as the
    // statement.
    std::vector<ColumnInfo> m_noColumns;
};

// BEGIN <routine>[(args)]; END; run against the session state.
class BlockStatement : public StatementWithoutRows {
public:
    // Checks the call when it is prepared, as the server does when compiling a block: the routine
    // must exist, be a procedure and get the right number of arguments. run can then rely on all
    // three.
    BlockStatement(std::shared_ptr<SessionCore> core, Translation t) : StatementWithoutRows(std::move(core)), m_t(std::move(t))
    {
        auto it = m_core->routines.find(m_t.routine);
        if (it == m_core->routines.end())
            throw ora::plsqlError(ora::PlsqlCompilationError, ora::Pls::IdentifierMustBeDeclared, m_t.routine);
        // Copied, so that the statement does not depend on the map entry afterwards.
        m_routine = it->second;
        if (m_routine.isFunction())
            throw ora::plsqlError(ora::PlsqlCompilationError, ora::Pls::NotAProcedure, m_t.routine);
        // A SetSessionVariable procedure takes the one value to store. SetSessionVariables takes
        // none, as its values are written in its target.
        const size_t wanted = m_routine.kind == RoutineKind::SetSessionVariable ? 1 : 0;
        if (m_t.args.size() != wanted)
            throw ora::plsqlError(ora::PlsqlCompilationError, ora::Pls::WrongArguments, m_t.routine);
        // Literal arguments need no value from the caller, so only parameters are registered for
        // binding.
        for (const BlockArg &a : m_t.args)
            if (a.isParam)
                addParameterName(a.param);
    }

private:
    bool run() override
    {
        switch (m_routine.kind) {
        case RoutineKind::SetSessionVariable: {
            const BlockArg &a = m_t.args.front();
            // Read at each run, so binding a new value and running again stores the new one.
            const QVariant v = a.isParam ? bindingOf(a.param).value : a.literal;
            // Variable names are stored in upper case here and in the pairs below, so both kinds
            // of procedure write to the same entry. An earlier value is replaced.
            m_core->vars[m_routine.target.toUpper()] = v;
            break;
        }
        case RoutineKind::SetSessionVariables:
            for (const QString &pair : m_routine.target.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const qsizetype eq = pair.indexOf(QLatin1Char('='));
                // Skips a piece with no "=" (-1) or with no name before it (0).
                if (eq <= 0)
                    continue;
                const QString value = pair.mid(eq + 1).trimmed();
                bool isNumber = false;
                const double d = value.toDouble(&isNumber);
                // "A=1;B=x;C=" sets A to the number 1, B to the text "x" and C to null. Whatever
                // reads as a number is stored as a double, so "007" becomes 7.
                m_core->vars[pair.left(eq).trimmed().toUpper()] =
                    value.isEmpty() ? QVariant() : isNumber ? QVariant(d) : QVariant(value);
            }
            break;
        default:
            break;
        }
        return false;
    }

    Translation m_t;
    Routine m_routine;
};

// SET ROLE: checks grant and password against the catalog, then turns the
// role on (or off for NONE) and re-registers the authorizer.
class SetRoleStatement : public StatementWithoutRows {
public:
    SetRoleStatement(std::shared_ptr<SessionCore> core, Translation t) : StatementWithoutRows(std::move(core)), m_t(std::move(t)) {}
    ~SetRoleStatement() override { m_t.rolePassword.fill(QLatin1Char(' ')); }

private:
    bool run() override
    {
        SessionCore &c = *m_core;
        // SET ROLE NONE needs neither grant nor password.
        if (m_t.role.isEmpty()) {
            c.enabledRole.clear();
            c.installAuthorizer();
            return false;
        }
        // Unlike at login, the authorizer is installed by now, so the catalog is read inside an
        // InternalScope, which lasts until run returns or throws.
        InternalScope internal(c);
        catalog::PasswordHash stored;
        bool granted = false;
        {
            StmtHandle st;
            // The join yields a row only if the role exists and is granted to this user, so an
            // unknown role and one not granted give the same error.
            const QByteArray sql = QStringLiteral("SELECT R.SALT, R.HASH, R.ITERATIONS FROM %1 R JOIN %2 G ON G.ROLE = R.NAME"
                                                  " WHERE R.NAME = ?1 AND G.GRANTEE = ?2")
                                       .arg(QLatin1String(catalog::kRoles), QLatin1String(catalog::kRoleGrants))
                                       .toUtf8();
            int rc = sqlite3_prepare_v2(c.db, sql.constData(), -1, st.out(), nullptr);
            if (rc != SQLITE_OK)
                c.raise(rc);
            bindVariant(st.get(), 1, m_t.role);
            bindVariant(st.get(), 2, c.user);
            rc = sqlite3_step(st.get());
            if (rc == SQLITE_ROW) {
                granted = true;
                stored.salt = columnVariant(st.get(), 0).toByteArray();
                stored.hash = columnVariant(st.get(), 1).toByteArray();
                stored.iterations = sqlite3_column_int(st.get(), 2);
            } else if (rc != SQLITE_DONE) {
                c.raise(rc);
            }
        }
        if (!granted)
            throw ora::error(ora::RoleNotGranted, m_t.role);
        // A missing password and a wrong one give the same error. As nothing has been changed yet,
        // a failed SET ROLE leaves the role enabled before it in force.
        if (!m_t.hasRolePassword || !catalog::verifyPassword(m_t.rolePassword, stored))
            throw ora::error(ora::MissingOrInvalidRolePassword, m_t.role);
        // The role is set first and the authorizer registered after it, as for NONE above. SQLite
        // consults the authorizer while compiling a statement, not for each row.
        c.enabledRole = m_t.role;
        c.installAuthorizer();
        return false;
    }

    Translation m_t;
};

}  // namespace

// Entry point for SqliteSession::prepare. Errors in translation, in the compiled SQL or in a
// block's call are thrown from here, while a role's grant and password are checked only when the
// statement runs.
std::unique_ptr<DriverStatement> makeStatement(const std::shared_ptr<SessionCore> &core, const QString &oracleSql)
{
    // Tested before any work, since the session may have been destroyed while a holder of the core
    // lives on.
    if (core->closed)
        throw notConnected();
    Translation t = translate(oracleSql, core->names);
    switch (t.kind) {
    case Translation::Kind::Block: return std::make_unique<BlockStatement>(core, std::move(t));
    case Translation::Kind::SetRole: return std::make_unique<SetRoleStatement>(core, std::move(t));
    case Translation::Kind::Sql: break;
    }
    return std::make_unique<SqlStatement>(core, t);
}

}  // namespace db::sqlite
