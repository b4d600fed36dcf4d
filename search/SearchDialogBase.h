#pragma once
// The half both search dialogs share: the tool strip, the search panel's
// controls (column, operator, word, case choice), both context menus and
// their shortcuts, the search box's keyboard, the modal loop and the handlers
// that behave the same in both. Each dialog's form description lays out the
// panel, adds its list and wires what is its own.
#include "search/SearchStatement.h"
#include "search/SearchWidgets.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

class QAbstractItemView;
class QModelIndex;
class QAction;
class QBoxLayout;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QVBoxLayout;

namespace db { class Connection; class Query; }
namespace dataset { class ClientDataSet; }

// Display styles of the search dialogs.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

namespace search {

class SearchDialogBase : public QDialog, public ToolStrip {
    Q_OBJECT
public:
    ~SearchDialogBase() override;

    // The connection every statement of the dialog runs on.
    void setConnection(db::Connection *connection);
    db::Connection *connection() const;

    // The comparison of the filter for an operator text and a word.
    static Predicate Predicado(const QString &operador, const QString &valor);

    // 1 in word-search mode, 0 otherwise.
    int Tag() const { return m_tag; }

    // Handlers both dialogs share, bound by the base.
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchChange();
    // Returns true when the key was handled.
    bool Word_SearchKeyDown(int key);
    // Runs when the modal loop starts; each dialog has its own.
    virtual void FormShow() = 0;

    // Components (the tool strip's come from ToolStrip).
    QFrame *Panel1 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *N1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    // Data chain: query -> dspMain (the provider copy of cdsMain) -> cdsMain.
    db::Query *query() const { return m_query.get(); }
    dataset::ClientDataSet *cdsMain = nullptr;

protected:
    // Builds the shared half: the window's layout with the tool strip, the
    // search panel (empty: the dialog lays it out), the menus and the handlers
    // of these components.
    SearchDialogBase(const QString &name, QWidget *owner);

    // The window's layout; the dialog adds the panel, its list and the rest.
    QVBoxLayout *formLayout() const { return m_form; }
    // Puts column, operator and word on a row, in that order.
    void addSearchRow(QBoxLayout *row);
    // Puts the three case choices in a column.
    void addCaseChoice(QBoxLayout *column);
    // Makes the view the dialog's list: its context menu is PopupMenu1, the
    // search gives it the focus, and its current row is the data set's.
    void setList(QAbstractItemView *list);

    // The search of B_LocalizaClick, as each dialog runs it.
    virtual void runSearch() = 0;
    // Makes the data set's current row the list's.
    void showCurrentRow();
    // The end of a search: a single row is the answer, as if OK were pressed;
    // with more, the first is current and the handler ends silently.
    void takeSingleRow();
    // The column of the list's current cell on a new row, given the current one.
    virtual int columnOnNewRow(const QModelIndex &current) const = 0;

    // Runs a handler through the dispatcher (failures in the message box,
    // the silent abort dropped).
    template <class Dialog>
    void handle(void (Dialog::*handler)())
    {
        dispatchHandler([this, handler] { (static_cast<Dialog *>(this)->*handler)(); });
    }
    // Shows the dialog, runs FormShow and blocks until it closes; its result.
    int runModal();
    CaseChoice caseChoice() const;
    // Notes the result column names of the open data set.
    void readResultColumns();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

    std::unique_ptr<db::Query> m_query;
    QStringList m_resultColumns;
    int m_tag = 0;

private:
    void dispatchHandler(const std::function<void()> &handler);

    QVBoxLayout *m_form = nullptr;
    QAbstractItemView *m_list = nullptr;
};

}  // namespace search
