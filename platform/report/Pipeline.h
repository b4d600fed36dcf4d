#pragma once
// The data pipeline: the report's view of a client data set. It walks the
// data set's own cursor, so a band event sees the data set on the row that
// is printing. Fields are the data set's, in order, each aliased by its name.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace dataset { class ClientDataSet; }

namespace report {

class Pipeline {
public:
    explicit Pipeline(const QString &name = QStringLiteral("Pipeline")) : m_name(name) {}

    const QString &name() const { return m_name; }
    void setDataSet(dataset::ClientDataSet *dataSet) { m_dataSet = dataSet; }
    dataset::ClientDataSet *dataSet() const { return m_dataSet; }

    // No data set, or a closed one, is an empty pipeline.
    bool isActive() const;
    QStringList fieldNames() const;
    QString fieldAlias(const QString &fieldName) const { return fieldName; }

    void first();
    void next();
    bool eof() const;
    int recNo() const;
    // The field's value on the current row; an unknown field throws.
    QVariant value(const QString &fieldName) const;

private:
    QString m_name;
    dataset::ClientDataSet *m_dataSet = nullptr;
};

}  // namespace report
