/*
 * Holds a query's rows in memory with a cursor, begin and end flags, and an edit buffer for one
 * row. open() copies the provider's rows and hands them to openWith(), which installs them. Fields
 * hold no values: they read through valueAt() at the cursor, which returns the buffer while the
 * current row is being edited. Changes reach m_rows at post(), and moving the cursor posts a
 * pending edit first.
 */
#include "ClientDataSet.h"

#include "platform/db/Query.h"

namespace dataset {

// ---- DataField ------------------------------------------------------------

QVariant DataField::value() const
{
    return m_ds->valueAt(m_ds->m_row, m_index);
}

bool DataField::isNull() const
{
    return value().isNull();
}

double DataField::asFloat() const
{
    const QVariant v = value();
    return v.isNull() ? 0.0 : v.toDouble();
}

QString DataField::asString() const
{
    const QVariant v = value();
    return v.isNull() ? QString() : v.toString();
}

QDateTime DataField::asDateTime() const
{
    const QVariant v = value();
    if (v.isNull())
        return {};
    // A plain date is turned into midnight at the start of that day.
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().startOfDay();
    return v.toDateTime();
}

void DataField::setValue(const QVariant &v)
{
    if (m_ds->m_state != ClientDataSet::State::Edit)
        throw DataSetError("Dataset not in edit or insert mode");
    // Goes to the buffer and not to the row, so that cancel() can drop it.
    m_ds->m_editBuffer[size_t(m_index)] = v;
}

// ---- ClientDataSet --------------------------------------------------------

ClientDataSet::ClientDataSet(QObject *parent) : QObject(parent) {}

ClientDataSet::~ClientDataSet() = default;

DataField ClientDataSet::makeField(const QString &name, db::DataType type, int size)
{
    // The field is not usable yet: openWith() gives it its data set and its index.
    DataField f;
    f.m_name = name;
    f.m_type = type;
    f.m_size = size;
    return f;
}

void ClientDataSet::open()
{
    if (!m_provider)
        throw DataSetError("Missing data provider or data packet");
    // The old rows go first, so a query that fails leaves the data set closed instead of showing
    // outdated data.
    close();
    // The provider copy: run the query, take every row, let the query go.
    db::Query &q = *m_provider;
    q.close();
    std::vector<DataField> fields;
    std::vector<std::vector<QVariant>> rows;
    // Closes the query on every way out, including an exception while rows are read. On success it
    // acts after openWith() returns, so the handlers of opened() that are called directly run
    // while the query is still open.
    struct CloseOnExit {
        db::Query &q;
        ~CloseOnExit() { q.close(); }
    } closer{q};
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i) {
        const db::Field &f = q.field(i);
        fields.push_back(makeField(f.name(), f.dataType(), f.size()));
    }
    for (q.first(); !q.eof(); q.next()) {
        std::vector<QVariant> row;
        row.reserve(fields.size());
        for (int i = 0; i < q.fieldCount(); ++i)
            row.push_back(q.field(i).value());
        rows.push_back(std::move(row));
    }
    openWith(fields, std::move(rows));
}

void ClientDataSet::openWith(const std::vector<DataField> &fields, std::vector<std::vector<QVariant>> rows)
{
    close();
    m_fields = fields;
    for (size_t i = 0; i < m_fields.size(); ++i) {
        m_fields[i].m_ds = this;
        m_fields[i].m_index = int(i);
    }
    // Short rows are filled with nulls and long ones cut, so a column index that is valid for the
    // fields is valid in every row.
    for (auto &row : rows)
        row.resize(m_fields.size());
    m_rows = std::move(rows);
    m_state = State::Browse;
    m_row = 0;
    m_bof = true;
    m_eof = m_rows.empty();
    emit opened();
    emit currentChanged(m_row);
}

void ClientDataSet::close()
{
    // Closing twice is harmless and emits closed() once. A pending edit is discarded, not posted.
    if (m_state == State::Inactive)
        return;
    m_rows.clear();
    m_fields.clear();
    m_editBuffer.clear();
    m_state = State::Inactive;
    m_row = 0;
    m_eof = m_bof = true;
    emit closed();
}

void ClientDataSet::requireActive() const
{
    if (m_state == State::Inactive)
        throw DataSetError("Cannot perform this operation on a closed dataset");
}

DataField &ClientDataSet::field(int i)
{
    if (i < 0 || i >= fieldCount())
        throw DataSetError("List index out of bounds (" + std::to_string(i) + ")");
    return m_fields[size_t(i)];
}

const DataField &ClientDataSet::field(int i) const
{
    // Borrows the bounds check of the other overload; nothing is modified through the cast.
    return const_cast<ClientDataSet *>(this)->field(i);
}

DataField *ClientDataSet::findField(const QString &name)
{
    // The first match wins when names differ only in case or repeat. The pointer returned is valid
    // until the fields are replaced or cleared.
    for (auto &f : m_fields)
        if (f.m_name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

DataField &ClientDataSet::fieldByName(const QString &name)
{
    if (DataField *f = findField(name))
        return *f;
    throw db::FieldNotFound(name);
}

void ClientDataSet::moveTo(int row)
{
    // Must come before m_row changes, because post() writes the buffer to the row m_row names.
    if (m_state == State::Edit)
        post();
    m_row = row;
    emit currentChanged(m_row);
}

void ClientDataSet::first()
{
    requireActive();
    moveTo(0);
    m_bof = true;
    // With no rows both flags are true and m_row stays 0, so a loop on the end flag does not run.
    m_eof = m_rows.empty();
}

void ClientDataSet::last()
{
    requireActive();
    moveTo(m_rows.empty() ? 0 : int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.empty();
}

void ClientDataSet::next()
{
    requireActive();
    // On the last row the cursor stays and only the end flag is set. With three rows, the third
    // next() after first() leaves m_row at 2 and ends the loop.
    if (m_rows.empty() || m_row + 1 >= int(m_rows.size())) {
        if (m_state == State::Edit)
            post();
        m_eof = true;
        return;
    }
    moveTo(m_row + 1);
    m_bof = false;
    m_eof = false;
}

void ClientDataSet::prior()
{
    requireActive();
    // Mirrors next(): on row 0 a pending edit is posted and only the begin flag changes.
    if (m_row == 0) {
        if (m_state == State::Edit)
            post();
        m_bof = true;
        return;
    }
    moveTo(m_row - 1);
    m_bof = false;
    m_eof = false;
}

void ClientDataSet::setRecNo(int recNo)
{
    requireActive();
    // Record numbers count from 1: with three rows, 1 to 3 are accepted and become rows 0 to 2. An
    // empty data set refuses every number.
    if (recNo < 1 || recNo > recordCount())
        throw DataSetError("Record not found");
    moveTo(recNo - 1);
    m_bof = m_eof = false;
}

bool ClientDataSet::locate(const QString &fieldName, const QVariant &value)
{
    requireActive();
    const int col = fieldByName(fieldName).index();
    for (int r = 0; r < recordCount(); ++r) {
        const QVariant &v = m_rows[size_t(r)][size_t(col)];
        // The second test lets a null match a null even when their types differ. When nothing
        // matches, the cursor, the flags and a pending edit stay as they were.
        if (v == value || (v.isNull() && value.isNull())) {
            moveTo(r);
            m_bof = m_eof = false;
            return true;
        }
    }
    return false;
}

void ClientDataSet::edit()
{
    requireActive();
    if (m_state == State::Edit)
        return;
    if (m_rows.empty())
        throw DataSetError("Cannot modify an empty dataset");
    // The whole row is copied, so fields that are not set keep their values when the buffer is
    // posted.
    m_editBuffer = m_rows[size_t(m_row)];
    m_state = State::Edit;
}

void ClientDataSet::post()
{
    if (m_state != State::Edit)
        return;
    m_rows[size_t(m_row)] = std::move(m_editBuffer);
    m_editBuffer.clear();
    // The state changes before the signal, so a handler that reads the row gets the posted values
    // from m_rows.
    m_state = State::Browse;
    emit rowChanged(m_row);
}

void ClientDataSet::cancel()
{
    if (m_state != State::Edit)
        return;
    m_editBuffer.clear();
    m_state = State::Browse;
}

QVariant ClientDataSet::valueAt(int row, int column) const
{
    requireActive();
    if (column < 0 || column >= fieldCount())
        throw DataSetError("List index out of bounds (" + std::to_string(column) + ")");
    // Only the current row is read from the buffer; other rows still come from m_rows during an
    // edit.
    if (m_state == State::Edit && row == m_row)
        return m_editBuffer[size_t(column)];
    if (row < 0 || row >= recordCount())
        return {};  // an empty data set reads every field as null
    return m_rows[size_t(row)][size_t(column)];
}

void ClientDataSet::setValueAt(int row, int column, const QVariant &v)
{
    requireActive();
    if (row < 0 || row >= recordCount() || column < 0 || column >= fieldCount())
        throw DataSetError("Record not found");
    // A pending edit is posted first; otherwise its older copy of the row would overwrite this
    // value when posted later.
    if (m_state == State::Edit)
        post();
    m_rows[size_t(row)][size_t(column)] = v;
    emit rowChanged(row);
}

}  // namespace dataset
