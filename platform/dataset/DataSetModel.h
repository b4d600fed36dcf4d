#pragma once
// A read-only Qt table model over a ClientDataSet, one column per field,
// titled with the field name. One column may be made a tick column: shown as
// a check box, the only editable cell, storing 1 or 0 in memory.
#include "ClientDataSet.h"

#include <QAbstractTableModel>
#include <functional>

namespace dataset {

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit DataSetModel(ClientDataSet *ds, QObject *parent = nullptr);

    ClientDataSet *dataSet() const { return m_ds; }
    // -1: no tick column.
    void setCheckColumn(int column);
    int checkColumn() const { return m_checkColumn; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Text of a value as grids show it: integral numbers without decimals,
    // dates in the date format below, null as empty.
    static QString displayText(const QVariant &v);

    // The Qt date format of every grid, asked each time a date is shown (so
    // a change of the default locale shows at once); dates with a time of day
    // add " HH:mm:ss". Until one is set: "dd/MM/yyyy".
    static void setDateFormat(std::function<QString()> format);

private:
    ClientDataSet *m_ds;
    int m_checkColumn = -1;
};

}  // namespace dataset
