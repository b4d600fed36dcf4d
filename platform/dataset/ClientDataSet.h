#pragma once
// An in-memory client data set: filled whole from a Query through a provider
// copy, walked with a cursor, edited in memory only (edit/post never reach the
// database), closed to drop rows and edits. Fields carry provider flags and a
// Required flag for windows that save through a provider.
#include "platform/db/DataType.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QDateTime>
#include <stdexcept>
#include <vector>

namespace db { class Query; }

namespace dataset {

enum ProviderFlag : unsigned {
    pfInUpdate = 1u << 0,
    pfInWhere = 1u << 1,
    pfInKey = 1u << 2,
    pfHidden = 1u << 3
};
using ProviderFlags = unsigned;
constexpr ProviderFlags defaultProviderFlags = pfInUpdate | pfInWhere;

// Errors of the client data set itself (not in edit mode, closed, out of range).
class DataSetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ClientDataSet;

class DataField {
public:
    const QString &name() const { return m_name; }
    db::DataType dataType() const { return m_type; }
    int size() const { return m_size; }
    int index() const { return m_index; }

    ProviderFlags providerFlags() const { return m_flags; }
    void setProviderFlags(ProviderFlags f) { m_flags = f; }
    bool required() const { return m_required; }
    void setRequired(bool r) { m_required = r; }

    // Value on the current row.
    QVariant value() const;
    bool isNull() const;
    double asFloat() const;
    QString asString() const;
    QDateTime asDateTime() const;
    // Writes the current row; the data set must be in edit mode.
    void setValue(const QVariant &v);

private:
    friend class ClientDataSet;
    ClientDataSet *m_ds = nullptr;
    QString m_name;
    db::DataType m_type = db::DataType::Unknown;
    int m_size = 0;
    int m_index = 0;
    ProviderFlags m_flags = defaultProviderFlags;
    bool m_required = false;
};

class ClientDataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit };

    explicit ClientDataSet(QObject *parent = nullptr);
    ~ClientDataSet() override;

    // The provider: the query whose whole result open() copies.
    void setProvider(db::Query *query) { m_provider = query; }
    db::Query *provider() const { return m_provider; }

    // Runs the provider's query (closing it first), copies fields and all rows,
    // and closes the query again. The cursor stands on the first row.
    void open();
    // Opens with fields and rows given directly (tests, archives).
    void openWith(const std::vector<DataField> &fields, std::vector<std::vector<QVariant>> rows);
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    int fieldCount() const { return int(m_fields.size()); }
    DataField &field(int i);
    const DataField &field(int i) const;
    DataField &fieldByName(const QString &name);  // case-insensitive; throws db::FieldNotFound
    DataField *findField(const QString &name);

    // Cursor. recNo is 1-based; 0 when the data set is empty.
    int recordCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    void first();
    void next();
    void prior();
    void last();
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const { return m_rows.empty() ? 0 : m_row + 1; }
    void setRecNo(int recNo);
    bool locate(const QString &fieldName, const QVariant &value);

    void edit();
    void post();
    void cancel();

    // Direct access for views (row index from 0).
    QVariant valueAt(int row, int column) const;
    // Writes one cell outside the cursor (a grid's tick column): edit+post in one.
    void setValueAt(int row, int column, const QVariant &v);

    static DataField makeField(const QString &name, db::DataType type, int size = 0);

signals:
    void opened();
    void closed();
    void rowChanged(int row);
    void currentChanged(int row);

private:
    friend class DataField;
    void requireActive() const;
    void moveTo(int row);

    db::Query *m_provider = nullptr;
    std::vector<DataField> m_fields;
    std::vector<std::vector<QVariant>> m_rows;
    std::vector<QVariant> m_editBuffer;
    int m_row = 0;
    bool m_eof = true;
    bool m_bof = true;
    State m_state = State::Inactive;
};

}  // namespace dataset
