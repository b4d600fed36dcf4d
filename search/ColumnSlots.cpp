/*
 * Presents an open data set to a Qt view as a fixed row of columns, each found by a stored field
 * name. Reads go from data through value and fieldIndex to the data set, which holds the rows; the
 * model itself keeps only names and captions. Opening or closing the data set, or changing the
 * bindings, resets the view, and a tick is written back through setData.
 */
#include "search/ColumnSlots.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetModel.h"

#include <stdexcept>

namespace search {

ColumnSlotModel::ColumnSlotModel(dataset::ClientDataSet *ds, QObject *parent)
    : QAbstractTableModel(parent), m_ds(ds)
{
    connect(ds, &dataset::ClientDataSet::opened, this, [this] { reset(); });
    connect(ds, &dataset::ClientDataSet::closed, this, [this] { reset(); });
    // One changed row is repainted from slot 0 to slot 10 without a reset, so the view keeps its
    // selection and scroll position.
    connect(ds, &dataset::ClientDataSet::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, kSlotCount - 1));
    });
}

void ColumnSlotModel::reset()
{
    beginResetModel();
    endResetModel();
}

void ColumnSlotModel::unbindAll()
{
    m_fields.fill(QString());
    m_captions.fill(std::nullopt);
    reset();
}

void ColumnSlotModel::bind(int slot, const QString &fieldName)
{
    // Checked before the cast to size_t, which would turn -1 into a huge index; slot 11 throws
    // "List index out of bounds (11)".
    if (slot < 0 || slot >= kSlotCount)
        throw std::out_of_range("List index out of bounds (" + std::to_string(slot) + ")");
    m_fields[size_t(slot)] = fieldName;
    reset();
}

QString ColumnSlotModel::boundField(int slot) const
{
    return slot >= 0 && slot < kSlotCount ? m_fields[size_t(slot)] : QString();
}

int ColumnSlotModel::fieldIndex(int slot) const
{
    // The name is looked up on every call, so a binding may be made before the data set opens and
    // still holds when it reopens with its columns in another order.
    const QString name = boundField(slot);
    if (name.isEmpty() || !m_ds->isActive())
        return -1;
    const dataset::DataField *f = m_ds->findField(name);
    return f ? f->index() : -1;
}

void ColumnSlotModel::setCaption(int slot, std::optional<QString> caption)
{
    if (slot < 0 || slot >= kSlotCount)
        return;
    m_captions[size_t(slot)] = std::move(caption);
    emit headerDataChanged(Qt::Horizontal, slot, slot);
}

QVariant ColumnSlotModel::value(int row, int slot) const
{
    const int field = fieldIndex(slot);
    if (field < 0 || row < 0 || row >= m_ds->recordCount())
        return {};
    return m_ds->valueAt(row, field);
}

int ColumnSlotModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_ds->isActive() ? 0 : m_ds->recordCount();
}

int ColumnSlotModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kSlotCount;
}

QVariant ColumnSlotModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const QVariant v = value(index.row(), index.column());
    if (index.column() == kTickSlot) {
        // Null and 0 show as unticked, any other number as ticked; with no tick column bound, no
        // box is drawn at all.
        if (role == Qt::CheckStateRole && fieldIndex(kTickSlot) >= 0)
            return v.toDouble() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        // No text for this slot, or the raw 1 or 0 would appear beside the box.
        return {};
    }
    if (role == Qt::DisplayRole)
        return dataset::DataSetModel::displayText(v);
    if (role == Qt::EditRole)
        return v;
    return {};
}

QVariant ColumnSlotModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (o == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    if (section < 0 || section >= kSlotCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    const auto &caption = m_captions[size_t(section)];
    // An empty caption counts as set and gives a blank header; only nullopt falls back to the
    // field name.
    return caption ? *caption : m_fields[size_t(section)];
}

Qt::ItemFlags ColumnSlotModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == kTickSlot && fieldIndex(kTickSlot) >= 0)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ColumnSlotModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int field = fieldIndex(kTickSlot);
    if (!index.isValid() || index.column() != kTickSlot || role != Qt::CheckStateRole || field < 0)
        return false;
    // The tick edits the in-memory copy only.
    m_ds->setValueAt(index.row(), field, value.toInt() == Qt::Checked ? 1.0 : 0.0);
    return true;
}

}  // namespace search
