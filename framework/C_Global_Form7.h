#pragma once
// CF_Global_Form7: the root of the module's framework windows. A fixed-size
// window centred on the screen with a white tool strip across the top (into
// whose ToolBar1 descendants put their command buttons), Enter-key navigation
// between its controls, and two helpers that prepare a data set's fields for
// a provider that writes edited rows back.
#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QStringList>
#include <QTableView>

class QFrame;

namespace dataset { class DataSetModel; }

// The data-aware grid: a table view over a client data set. Enter in the
// window moves its selected column instead of the focus.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget *parent = nullptr);

    // Shows the data set through a model owned by the grid.
    void setDataSet(dataset::ClientDataSet *ds);
    dataset::DataSetModel *dataSetModel() const { return m_model; }

    int fieldCount() const;
    // The column of the current cell (kept even while the grid has no rows).
    int selectedColumn() const;
    void setSelectedColumn(int column);

private:
    dataset::DataSetModel *m_model = nullptr;
    int m_selectedColumn = 0;
};

class TCF_Global_Form7 : public QDialog {
    Q_OBJECT
public:
    explicit TCF_Global_Form7(QWidget *parent = nullptr);

    // Sets each named field's provider flags to exactly Flags and clears its
    // Required flag; names are looked up ignoring case, and an unknown name
    // stops with the data set's field-not-found error.
    void SetFlagField(dataset::ClientDataSet &DataSet, const QStringList &Field,
                      dataset::ProviderFlags Flags);
    // Makes the named fields (exact, case-sensitive names) the key: for every
    // field and every name in turn, a match gets {InUpdate, InWhere, InKey},
    // a mismatch loses InWhere; so the last name has the final word.
    void SetFlagKey(dataset::ClientDataSet &DataSet, const QStringList &Keys);

    // Sees every character typed into any control of the window before the
    // control does; may change Key or clear it (a null QChar).
    virtual void FormKeyPress(QObject *Sender, QChar &Key);

    // The tool strip, in creation order.
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QFrame *ToolBar1 = nullptr;
    QWidget *Template_Separator1 = nullptr;
    QFrame *Panel_Separator_1 = nullptr;

protected:
    // Keeps the client area fixed at the given size.
    void setClientSize(int width, int height);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // Escape does not close the window (no Cancel button is implied).
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layoutToolStrip();
    // Installs the key preview on the widget and everything below it.
    void watchForKeys(QWidget *widget);
    bool m_centred = false;
};
