#pragma once
// A pick-only combo box over a client data set: it lists the list field of
// every row and hands on the key field of the chosen one. The key value is
// kept as set even when no row carries it (the list then shows nothing).
#include <QComboBox>
#include <QPointer>
#include <QVariant>

namespace dataset { class ClientDataSet; }

namespace ui {

class LookupComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit LookupComboBox(QWidget *parent = nullptr);

    // The list follows the data set: it is read again whenever it opens or closes.
    void setListSource(dataset::ClientDataSet *source, const QString &keyField,
                       const QString &listField);
    // Reads the rows of the list source again.
    void reload();

    // The chosen key; 0 while no key has been set or chosen (an empty list).
    QVariant keyValue() const;
    // Selects the row with that key, or none when no row has it.
    void setKeyValue(const QVariant &key);

signals:
    void keyValueChanged(const QVariant &key);

private:
    void selectKey();
    static bool sameKey(const QVariant &a, const QVariant &b);

    QPointer<dataset::ClientDataSet> m_source;
    QString m_keyField;
    QString m_listField;
    QVariant m_key;
    bool m_filling = false;
};

}  // namespace ui
