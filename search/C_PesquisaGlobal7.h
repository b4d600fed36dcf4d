#pragma once
// TF_PesquisaGlobal7: the modal pick-one-row dialog driven by a SELECT
// statement. The caller's statement becomes an inline view; a search adds one
// filter line after the WHERE marker, a title click one ordering line after
// the ORDER BY marker. Open returns the chosen column of the current row, or
// a null QVariant when the user cancels.
#include "search/SearchDialogBase.h"

#include "framework/C_Global_Form7.h"

#include <QVariant>

namespace dataset { class DataSetModel; }

class TF_PesquisaGlobal7 : public search::SearchDialogBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget *owner = nullptr);

    // Shows the rows of SQL and blocks until the dialog closes. ResultField
    // and DefaultField are 1-based (DefaultField counts a ROWID column),
    // DefaultOperator is 1-based in the operator list; OrderField names the
    // first ordering column (empty: none).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField);

    // Handlers of its own, bound in the constructor (the shared ones come
    // from the base).
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column);
    void FormShow() override;
    void cdsMainAfterOpen();

    // Components of its own (the search panel, the menus and the tool strip
    // come from the base).
    TDBGrid *DBGrid1 = nullptr;
    dataset::DataSetModel *DataSource1 = nullptr;  // the grid's model over cdsMain

protected:
    void runSearch() override;
    int columnOnNewRow(const QModelIndex &current) const override;

private:
    void createComponents();
    void openData();
};
