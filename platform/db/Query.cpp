/*
 * Runs a statement over a connection and serves its rows through fields that read the current row.
 * open prepares, binds, executes and fetches one row; next and recordCount fetch further rows on
 * demand through fetchUpTo and keep them in m_rows, so going back to the first row needs no server
 * call. m_exhausted tells whether the driver's run still has to be ended. A batch instead stores
 * copies of the parameters, runs them together and later loads one stored result into the same row
 * buffer.
 */
#include "platform/db/Query.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerErrors.h"
#include "platform/db/DateText.h"
#include "platform/db/sql/SqlTokenizer.h"

#include <cmath>
#include <stdexcept>

namespace db {

// ---- Param -------------------------------------------------------------

void Param::setAsFloat(double v)
{
    m_type = ParamType::Float;
    m_value = v;
    m_bound = true;
}

// An invalid date is stored as an empty value that still counts as bound, so it goes out as NULL.
void Param::setAsDate(const QDate &v)
{
    m_type = ParamType::Date;
    m_value = v.isValid() ? QVariant(v) : QVariant();
    m_bound = true;
}

void Param::setAsDateTime(const QDateTime &v)
{
    m_type = ParamType::Date;
    m_value = v.isValid() ? QVariant(v) : QVariant();
    m_bound = true;
}

void Param::setAsString(const QString &v)
{
    m_type = ParamType::String;
    m_value = v;
    m_bound = true;
}

void Param::setNull(ParamType type)
{
    m_type = type;
    m_value = QVariant();
    m_bound = true;
}

// ---- Field -------------------------------------------------------------

static QVariant toTargetType(const QVariant &raw, DataType target)
{
    if (!raw.isValid() || raw.isNull())
        return QVariant();
    switch (target) {
    case DataType::SByte:
    case DataType::Int16:
    case DataType::Int32:
    case DataType::Int64:
        // Doubles are rounded to the nearest whole number, halves away from zero: 2.5 gives 3 and
        // -2.5 gives -3, where a cast would give 2 and -2.
        if (raw.typeId() == QMetaType::Double)
            return QVariant(qint64(std::llround(raw.toDouble())));
        return QVariant(raw.toLongLong());
    case DataType::Double:
    case DataType::Bcd:
    case DataType::FmtBcd:
        return QVariant(raw.toDouble());
    case DataType::Boolean:
        return QVariant(raw.toBool());
    case DataType::String:
        return QVariant(raw.toString());
    case DataType::Date:
    case DataType::DateTime:
    case DataType::DateTimeStamp:
        if (raw.typeId() == QMetaType::QString) {
            const QDateTime dt = parseDateText(raw.toString());
            return dt.isValid() ? QVariant(dt) : raw;
        }
        return raw.typeId() == QMetaType::QDate ? QVariant(raw.toDate().startOfDay()) : raw;
    case DataType::Blob:
        return QVariant(raw.toByteArray());
    case DataType::Unknown:
        break;
    }
    return raw;
}

// Looks up the row through the query at each call, so one Field follows the cursor; past the last
// row or on a closed query it gives null.
QVariant Field::value() const
{
    if (!m_query || !m_query->m_open || m_query->m_row >= m_query->m_rows.size())
        return QVariant();
    return toTargetType(m_query->m_rows[m_query->m_row][size_t(m_index)], m_type);
}

bool Field::isNull() const
{
    const QVariant v = value();
    return !v.isValid() || v.isNull();
}

double Field::asFloat() const
{
    const QVariant v = value();
    return v.isNull() ? 0.0 : v.toDouble();
}

qint64 Field::asInteger() const
{
    const QVariant v = value();
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double)
        return qint64(std::llround(v.toDouble()));
    return v.toLongLong();
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDateTime)
        return canonicalDateText(v.toDateTime());
    return v.toString();
}

QDateTime Field::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return QDateTime();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    if (v.typeId() == QMetaType::QString)
        return parseDateText(v.toString());
    return QDateTime();
}

FieldNotFound::FieldNotFound(const QString &name)
    : std::runtime_error(QStringLiteral("Field '%1' not found").arg(name).toStdString()), m_name(name)
{
}

// ---- Query -------------------------------------------------------------

Query::Query(Connection *connection) : m_connection(connection) {}

Query::~Query() = default;

void Query::setConnection(Connection *c)
{
    if (c == m_connection)
        return;
    close();
    m_stmt.reset();
    m_connection = c;
}

void Query::setSql(const QStringList &lines)
{
    close();
    m_stmt.reset();
    // The kept sets hold the old text's parameters, so they go with it.
    m_batch.clear();
    m_batchResults.clear();
    m_sql = lines;
    // Parameters follow the text; a value already given to a name that stays is kept.
    std::map<QString, Param> params;
    for (const QString &name : sql::parameterNames(sqlText())) {
        auto old = m_params.find(name);
        // Going from ":A, :B" to ":B, :C" keeps B's value, drops A and leaves C unbound.
        Param p = old != m_params.end() ? old->second : Param();
        p.m_name = name;
        params.emplace(name, p);
    }
    m_params = std::move(params);
}

void Query::setSql(const QString &text) { setSql(text.split(QLatin1Char('\n'))); }

void Query::addLine(const QString &line)
{
    // Edits a copy and goes through setSql, so the query is closed and its parameters rebuilt as
    // for a whole new text.
    QStringList l = m_sql;
    l.append(line);
    setSql(l);
}

void Query::insertLine(int index, const QString &line)
{
    QStringList l = m_sql;
    l.insert(index, line);
    setSql(l);
}

void Query::removeLine(int index)
{
    QStringList l = m_sql;
    l.removeAt(index);
    setSql(l);
}

void Query::clearSql() { setSql(QStringList()); }

QString Query::sqlText() const { return m_sql.join(QLatin1Char('\n')); }

// A name as the caller gives it ("empresa", ":Empresa") to the server's name.
static QString normalParamName(const QString &name)
{
    QString n = name.trimmed();
    if (n.startsWith(QLatin1Char(':')))
        n.remove(0, 1);
    return sql::upperName(n);
}

Param &Query::param(const QString &name)
{
    // The reference handed out points into m_params, which setSql rebuilds, so it must not be kept
    // across a change of the text.
    auto it = m_params.find(normalParamName(name));
    if (it == m_params.end())
        throw ora::detailed(ora::BindVariableDoesNotExist, name);
    return it->second;
}

std::vector<QString> Query::paramNames() const
{
    return sql::parameterNames(sqlText());
}

void Query::prepare()
{
    if (!m_connection)
        throw ora::error(ora::NotConnected);
    DriverSession &session = m_connection->session();
    // A statement belongs to the session that prepared it, so a changed generation forces a new
    // prepare even for the same SQL. Changed text needs no test here, because setSql has already
    // dropped m_stmt.
    if (!m_stmt || m_preparedGeneration != m_connection->sessionGeneration()) {
        m_stmt.reset();
        m_stmt = session.prepare(sqlText());
        m_preparedGeneration = m_connection->sessionGeneration();
    }
}

void Query::bindAll()
{
    // The driver's names and the query's follow the same rule (upperName).
    for (const QString &name : m_stmt->parameterNames()) {
        auto it = m_params.find(normalParamName(name));
        if (it == m_params.end() || !it->second.isBound())
            throw ora::error(ora::NotAllVariablesBound);
        m_stmt->bind(name, it->second.type(), it->second.value());
    }
}

bool Query::fetchUpTo(size_t row)
{
    // The row is zero-based: asking for row 2 with one row kept fetches two more. Reaching the end
    // resets the driver statement at once, and m_exhausted then stops further fetches on it.
    while (m_rows.size() <= row && !m_exhausted) {
        if (!m_stmt->fetch()) {
            m_exhausted = true;
            m_stmt->reset();
            break;
        }
        std::vector<QVariant> values;
        values.reserve(m_fields.size());
        for (size_t i = 0; i < m_fields.size(); ++i)
            values.push_back(m_stmt->value(int(i)));
        m_rows.push_back(std::move(values));
    }
    return m_rows.size() > row;
}

void Query::open()
{
    close();
    prepare();
    try {
        bindAll();
        if (!m_stmt->execute())
            throw ora::detailed(ora::InvalidSqlStatement, QStringLiteral("the statement returns no result set"));
        takeColumns(m_stmt->columns());
        m_open = true;
        m_exhausted = false;
        m_row = 0;
        // One row is fetched ahead so that eof is right straight after open, also for an empty
        // result.
        fetchUpTo(0);
    } catch (...) {
        // Leave the statement reusable and the query closed on every failure.
        if (m_stmt)
            m_stmt->reset();
        m_open = false;
        m_rows.clear();
        m_fields.clear();
        throw;
    }
}

void Query::takeColumns(const std::vector<ColumnInfo> &cols)
{
    const TypeMapping &mapping = m_connection->typeMapping();
    // The fields are rebuilt here and cleared by close, so a Field reference or pointer from an
    // earlier result must not be used afterwards.
    m_fields.clear();
    m_fields.reserve(cols.size());
    for (size_t i = 0; i < cols.size(); ++i) {
        Field f;
        f.m_query = this;
        f.m_index = int(i);
        f.m_info = cols[i];
        f.m_type = mapping.map(cols[i].sourceType, cols[i].precision, cols[i].scale);
        m_fields.push_back(f);
    }
}

void Query::close()
{
    // A run read to its end was already reset by fetchUpTo, and stored batch rows have no run, so
    // only an unfinished one is ended here.
    if (m_open && m_stmt && !m_exhausted)
        m_stmt->reset();
    m_open = false;
    m_exhausted = false;
    m_rows.clear();
    m_fields.clear();
    m_row = 0;
}

bool Query::eof() const { return !m_open || m_row >= m_rows.size(); }

void Query::first() { m_row = 0; }

void Query::next()
{
    if (!m_open || m_row >= m_rows.size())
        return;
    // Stops one past the last row: with 3 rows m_row ends at 3, which eof reports, and further
    // calls do nothing.
    ++m_row;
    try {
        fetchUpTo(m_row);
    } catch (...) {
        close();
        throw;
    }
}

int Query::recordCount()
{
    if (!m_open)
        return 0;
    try {
        // Each pass asks for the row just after those kept, and m_row stays where it is. With 3
        // rows of which 1 is kept, it asks for rows 1, 2 and 3, and the last request ends the
        // loop.
        while (fetchUpTo(m_rows.size())) {}
    } catch (...) {
        close();
        throw;
    }
    return int(m_rows.size());
}

void Query::execute()
{
    close();
    prepare();
    try {
        bindAll();
        m_stmt->execute();
        // Whether rows came back is not looked at; the reset ends the run, while m_params keeps
        // its values for the next call.
        m_stmt->reset();
    } catch (...) {
        if (m_stmt)
            m_stmt->reset();
        throw;
    }
}

void Query::addBatch()
{
    for (const auto &[name, p] : m_params)
        if (!p.isBound())
            throw ora::error(ora::NotAllVariablesBound);
    // A copy, so changing a parameter afterwards does not affect the set already added.
    m_batch.push_back(m_params);
}

void Query::clearBatch()
{
    m_batch.clear();
    m_batchResults.clear();
}

void Query::openBatch()
{
    close();
    m_batchResults.clear();
    prepare();
    std::vector<BindingSet> sets;
    sets.reserve(m_batch.size());
    for (const auto &params : m_batch) {
        BindingSet set;
        // The driver's names and the query's follow the same rule (upperName).
        for (const QString &name : m_stmt->parameterNames()) {
            auto it = params.find(normalParamName(name));
            if (it == params.end() || !it->second.isBound())
                throw ora::error(ora::NotAllVariablesBound);
            set.push_back({name, it->second.type(), it->second.value()});
        }
        sets.push_back(std::move(set));
    }
    std::vector<BatchResult> results = m_stmt->executeBatch(sets);
    // The sets have all run by this point; when this throws, m_batchResults stays empty.
    for (const BatchResult &r : results)
        if (!r.hasRows)
            throw ora::detailed(ora::InvalidSqlStatement, QStringLiteral("the statement returns no result set"));
    m_batchResults = std::move(results);
}

void Query::openBatchResult(int i)
{
    // Checked before close, so a bad index leaves the present rows open.
    if (i < 0 || i >= batchResultCount())
        throw std::out_of_range("batch result out of range");
    close();
    const BatchResult &r = m_batchResults[size_t(i)];
    takeColumns(r.columns);
    // Copied rather than moved, so the same result can be opened again.
    m_rows = r.rows;
    // Marking the run as finished keeps fetchUpTo and close away from the driver statement, which
    // has nothing to do with these rows.
    m_exhausted = true;
    m_open = true;
    m_row = 0;
}

Field &Query::field(int i)
{
    if (i < 0 || i >= fieldCount())
        throw FieldNotFound(QString::number(i));
    return m_fields[size_t(i)];
}

// With several columns of the same name the first one wins.
Field *Query::findField(const QString &name)
{
    for (Field &f : m_fields)
        if (f.name().compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

Field &Query::fieldByName(const QString &name)
{
    if (Field *f = findField(name))
        return *f;
    throw FieldNotFound(name);
}

}  // namespace db
