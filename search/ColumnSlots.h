#pragma once
// The eleven column slots of the multi-selection list: slot 0 the tick box,
// slots 1 to 9 read-only data, slot 10 the hidden activity column. A slot is
// bound to a data-set column by name; an unbound slot, or one whose column the
// data set lacks, shows nothing.
#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>

namespace dataset { class ClientDataSet; }

namespace search {

class ColumnSlotModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kSlotCount = 11;
    static constexpr int kTickSlot = 0;
    static constexpr int kActivitySlot = 10;

    explicit ColumnSlotModel(dataset::ClientDataSet *ds, QObject *parent = nullptr);

    void unbindAll();
    // Throws std::out_of_range for a slot beyond the eleven.
    void bind(int slot, const QString &fieldName);
    QString boundField(int slot) const;
    // The data-set column behind a slot; -1 when none.
    int fieldIndex(int slot) const;
    // A caption of its own instead of the column name; nullopt gives the name back.
    void setCaption(int slot, std::optional<QString> caption);
    // The slot's value on a row (null when the slot shows nothing).
    QVariant value(int row, int slot) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void reset();

    dataset::ClientDataSet *m_ds;
    std::array<QString, kSlotCount> m_fields;
    std::array<std::optional<QString>, kSlotCount> m_captions;
};

}  // namespace search
