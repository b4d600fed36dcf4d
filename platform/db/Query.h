#pragma once
// A statement on a Connection: SQL kept as lines, parameters bound by name with
// a type, a result set walked with first/next/eof, fields looked up by name
// ignoring case. The driver statement is prepared once and re-executed while
// the SQL text and the session stay the same; it is released with the Query.
#include "Connection.h"
#include "DataType.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>
#include <map>
#include <memory>
#include <vector>

namespace db {

class Query;

class Param {
public:
    const QString &name() const { return m_name; }
    ParamType type() const { return m_type; }
    const QVariant &value() const { return m_value; }
    bool isBound() const { return m_bound; }

    void setAsFloat(double v);
    void setAsDate(const QDate &v);
    void setAsDateTime(const QDateTime &v);
    void setAsString(const QString &v);
    void setNull(ParamType type);

private:
    friend class Query;
    QString m_name;
    ParamType m_type = ParamType::String;
    QVariant m_value;
    bool m_bound = false;
};

class Field {
public:
    const QString &name() const { return m_info.name; }
    DataType dataType() const { return m_type; }  // after the type-mapping rules
    const ColumnInfo &source() const { return m_info; }
    int size() const { return m_info.size; }

    QVariant value() const;
    bool isNull() const;
    double asFloat() const;         // null reads as 0
    qint64 asInteger() const;       // null reads as 0
    QString asString() const;       // null reads as ""
    QDateTime asDateTime() const;   // null reads as an invalid QDateTime

private:
    friend class Query;
    const Query *m_query = nullptr;
    int m_index = 0;
    ColumnInfo m_info;
    DataType m_type = DataType::Unknown;
};

class Query {
public:
    explicit Query(Connection *connection = nullptr);
    ~Query();
    Query(const Query &) = delete;
    Query &operator=(const Query &) = delete;

    Connection *connection() const { return m_connection; }
    void setConnection(Connection *c);

    // The SQL text as lines. Changing it closes the query and unprepares it.
    const QStringList &sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void setSql(const QString &text);
    void addLine(const QString &line);
    void insertLine(int index, const QString &line);
    void removeLine(int index);
    void clearSql();
    QString sqlText() const;  // lines joined with "\n"

    // Parameter by name, ':' optional, case-insensitive. Parameters come from
    // the SQL text; asking for one the text does not hold throws.
    Param &param(const QString &name);
    std::vector<QString> paramNames() const;

    // Result sets.
    void open();     // closes first; throws when the statement yields no rows
    void close();
    bool isOpen() const { return m_open; }
    bool eof() const;
    bool bof() const { return m_row == 0; }
    void first();
    void next();
    int recordCount();   // fetches the rest
    int recNo() const { return m_row + 1; }

    // Statements without a result set (and PL/SQL blocks).
    void execute();

    // A batch: the statement run once per parameter set, the sets sent to the
    // server together where the driver can (one round trip on a server).
    // addBatch() keeps the parameters as bound now (all must be bound);
    // openBatch() runs the sets kept, in order, and keeps each one's rows, or
    // throws the error of the first set that failed; openBatchResult(i) then
    // opens the query on set i's rows without going to the server. The sets
    // are dropped by clearBatch() and with the SQL text; results by the next
    // openBatch().
    void addBatch();
    void clearBatch();
    int batchSize() const { return int(m_batch.size()); }
    void openBatch();
    int batchResultCount() const { return int(m_batchResults.size()); }
    void openBatchResult(int i);

    int fieldCount() const { return int(m_fields.size()); }
    Field &field(int i);
    Field &fieldByName(const QString &name);       // throws db::FieldNotFound
    Field *findField(const QString &name);

private:
    friend class Field;
    void prepare();
    void bindAll();
    bool fetchUpTo(size_t row);
    void takeColumns(const std::vector<ColumnInfo> &cols);

    Connection *m_connection;
    QStringList m_sql;
    std::map<QString, Param> m_params;  // key: upper-case name
    std::unique_ptr<DriverStatement> m_stmt;
    quint64 m_preparedGeneration = 0;
    std::vector<Field> m_fields;
    std::vector<std::vector<QVariant>> m_rows;  // rows fetched so far
    size_t m_row = 0;
    bool m_open = false;
    bool m_exhausted = false;
    std::vector<std::map<QString, Param>> m_batch;  // parameters of each set, as added
    std::vector<BatchResult> m_batchResults;
};

// Field look-up failure of a data set (the query or a client data set).
class FieldNotFound : public std::runtime_error {
public:
    explicit FieldNotFound(const QString &name);
    const QString &fieldName() const { return m_name; }

private:
    QString m_name;
};

}  // namespace db
