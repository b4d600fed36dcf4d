/*
 * Keeps the chosen key in m_key, apart from the combo's current index, so the key outlives a list
 * that is emptied, refilled or lacks it. A pick by the user flows from the index to m_key;
 * setKeyValue() and reload() go the other way, through selectKey(). While they move the index,
 * m_filling tells the index handler to stay out.
 */
#include "platform/ui/LookupComboBox.h"

#include "platform/dataset/ClientDataSet.h"

namespace ui {

LookupComboBox::LookupComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The signal also fires for index changes made by code; taking those as picks would
        // overwrite m_key.
        if (m_filling || index < 0)
            return;
        m_key = itemData(index);
        emit keyValueChanged(m_key);
    });
}

void LookupComboBox::setListSource(dataset::ClientDataSet *source, const QString &keyField,
                                   const QString &listField)
{
    // Without this the former source would go on triggering reload(), and setting the same source
    // twice would reload twice per signal.
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    m_keyField = keyField;
    m_listField = listField;
    if (m_source) {
        connect(m_source, &dataset::ClientDataSet::opened, this, &LookupComboBox::reload);
        connect(m_source, &dataset::ClientDataSet::closed, this, &LookupComboBox::reload);
    }
    reload();
}

void LookupComboBox::reload()
{
    // clear() and the first addItem() move the current index by themselves, so the guard has to be
    // up before either.
    m_filling = true;
    clear();
    if (m_source && m_source->isActive()) {
        const int keyCol = m_source->fieldByName(m_keyField).index();
        const int listCol = m_source->fieldByName(m_listField).index();
        for (int row = 0; row < m_source->recordCount(); ++row)
            addItem(m_source->valueAt(row, listCol).toString(), m_source->valueAt(row, keyCol));
    }
    selectKey();
    m_filling = false;
}

QVariant LookupComboBox::keyValue() const
{
    return m_key.isNull() ? QVariant(0.0) : m_key;
}

void LookupComboBox::setKeyValue(const QVariant &key)
{
    m_key = key;
    m_filling = true;
    selectKey();
    m_filling = false;
    // Sent here because the guard silenced the index handler; it goes out even for an unchanged
    // key, and a null key is reported as 0.
    emit keyValueChanged(keyValue());
}

bool LookupComboBox::sameKey(const QVariant &a, const QVariant &b)
{
    bool aNum = false, bNum = false;
    const double x = a.toDouble(&aNum);
    const double y = b.toDouble(&bNum);
    // Keys arrive as integers from the list and as floating-point numbers from callers.
    if (aNum && bNum)
        return x == y;
    return a == b;
}

void LookupComboBox::selectKey()
{
    int found = -1;
    if (!m_key.isNull())
        for (int i = 0; i < count(); ++i)
            if (sameKey(itemData(i), m_key)) {
                found = i;
                break;
            }
    // Without a match this is -1, which shows nothing while m_key keeps its value.
    setCurrentIndex(found);
}

}  // namespace ui
