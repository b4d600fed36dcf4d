/*
 * Presents an in-memory client data set to Qt views as a flat table. Counts, titles and cell
 * values are read from the data set on each request, so no rows are cached here; its signals
 * become model resets or row updates. The model keeps a plain pointer to the data set, which must
 * stay alive while the model is in use. Edits arrive only as ticks in the check column and are
 * stored through setValueAt.
 */
#include "DataSetModel.h"

#include "platform/text/NumberText.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace dataset {

namespace {
std::function<QString()> &dateFormat()
{
    // Built on first use and shared by all models, so a format set once applies to each grid.
    static std::function<QString()> format = [] { return QStringLiteral("dd/MM/yyyy"); };
    return format;
}
}  // namespace

void DataSetModel::setDateFormat(std::function<QString()> format)
{
    dateFormat() = std::move(format);
}

DataSetModel::DataSetModel(ClientDataSet *ds, QObject *parent) : QAbstractTableModel(parent), m_ds(ds)
{
    // Opening or closing can change rows and columns together, so views are told to drop
    // everything they hold.
    connect(ds, &ClientDataSet::opened, this, [this] { beginResetModel(); endResetModel(); });
    connect(ds, &ClientDataSet::closed, this, [this] { beginResetModel(); endResetModel(); });
    connect(ds, &ClientDataSet::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void DataSetModel::setCheckColumn(int column)
{
    beginResetModel();
    m_checkColumn = column;
    endResetModel();
}

int DataSetModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return parent.isValid() || !m_ds->isActive() ? 0 : m_ds->recordCount();
}

int DataSetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_ds->isActive() ? 0 : m_ds->fieldCount();
}

QString DataSetModel::displayText(const QVariant &v)
{
    if (v.isNull())
        return {};
    const QLocale loc;
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (const auto whole = textrules::wholeNumber(d))
            return QString::number(*whole);
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 shows as 0.3, with the locale's
        // decimal sign.
        return loc.toString(d, 'g', 15);
    }
    case QMetaType::QDate:
        return v.toDate().toString(dateFormat()());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        const QString date = dateFormat()();
        // Only an exact midnight drops the time of day.
        return dt.time() == QTime(0, 0) ? dt.toString(date) : dt.toString(date + QStringLiteral(" HH:mm:ss"));
    }
    case QMetaType::QByteArray:
        return QStringLiteral("(BLOB)");
    default:
        return v.toString();
    }
}

QVariant DataSetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !m_ds->isActive())
        return {};
    const QVariant v = m_ds->valueAt(index.row(), index.column());
    if (index.column() == m_checkColumn) {
        // Null reads as 0 and so shows unticked; any nonzero number, such as 2, shows ticked.
        if (role == Qt::CheckStateRole)
            return v.toDouble() != 0 ? Qt::Checked : Qt::Unchecked;
        if (role == Qt::DisplayRole)
            return {};
        return {};
    }
    if (role == Qt::DisplayRole)
        return displayText(v);
    if (role == Qt::EditRole)
        return v;
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Vertical)
        return section + 1;
    if (!m_ds->isActive() || section < 0 || section >= m_ds->fieldCount())
        return {};
    return m_ds->field(section).name();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == m_checkColumn)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool DataSetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != m_checkColumn || role != Qt::CheckStateRole)
        return false;
    // A partially checked state counts as unticked. The stored double is what data() compares with
    // 0.
    const bool ticked = value.toInt() == Qt::Checked;
    m_ds->setValueAt(index.row(), index.column(), ticked ? 1.0 : 0.0);
    return true;
}

}  // namespace dataset
