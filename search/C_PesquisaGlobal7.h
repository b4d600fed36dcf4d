#pragma once
// TF_PesquisaGlobal7: the modal pick-one-row dialog driven by a SELECT
// statement. The caller's statement becomes an inline view; a search adds one
// filter line after the WHERE marker, a title click one ordering line after
// the ORDER BY marker. Open returns the chosen column of the current row, or
// a null QVariant when the user cancels.
#include "search/SearchStatement.h"
#include "search/SearchWidgets.h"

#include "framework/C_Global_Form7.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;

namespace db { class Connection; class Query; }
namespace dataset { class ClientDataSet; class DataSetModel; }

// Display styles of the search dialogs.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal7 : public QDialog, public search::ToolStrip {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget *owner = nullptr);
    ~TF_PesquisaGlobal7() override;

    // The connection every statement of the dialog runs on.
    void setConnection(db::Connection *connection);
    db::Connection *connection() const;

    // Shows the rows of SQL and blocks until the dialog closes. ResultField
    // and DefaultField are 1-based (DefaultField counts a ROWID column),
    // DefaultOperator is 1-based in the operator list; OrderField names the
    // first ordering column (empty: none).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField);

    // The comparison of the filter for an operator text and a word.
    static search::Predicate Predicado(const QString &operador, const QString &valor);

    // 1 in word-search mode, 0 otherwise.
    int Tag() const { return m_tag; }

    // Handlers, bound in the constructor.
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void DBGrid1DblClick();
    void DBGrid1TitleClick(int column);
    void Word_SearchChange();
    // Returns true when the key was handled.
    bool Word_SearchKeyDown(int key);
    void FormShow();
    void cdsMainAfterOpen();

    // Components (the tool strip's come from search::ToolStrip).
    QFrame *Panel1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    TDBGrid *DBGrid1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *N1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    // Data chain: query -> dspMain (the provider copy of cdsMain) -> cdsMain -> DataSource1.
    db::Query *query() const { return m_query.get(); }
    dataset::ClientDataSet *cdsMain = nullptr;
    dataset::DataSetModel *DataSource1 = nullptr;  // the grid's model over cdsMain

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createComponents();
    void handle(void (TF_PesquisaGlobal7::*handler)());
    void openData();
    void runSearch();
    void showCurrentRow();
    search::CaseChoice caseChoice() const;
    int runModal();

    std::unique_ptr<db::Query> m_query;
    QStringList m_resultColumns;
    int m_tag = 0;
};
