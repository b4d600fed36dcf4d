/*
 * Builds the controls a search dialog needs and runs it modally over an in-memory copy of a
 * query's result. Clicks, menu commands and shortcuts pass through handle to the dispatcher and
 * end in the derived dialog's runSearch, in B_OK or in B_Cancela. The list and cdsMain share one
 * current row, kept equal in both directions by setList and showCurrentRow. A derived dialog lays
 * out the panel, gives its view a model, calls setList and only then runModal.
 */
#include "search/SearchDialogBase.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/Dispatch.h"

#include <QAbstractItemView>
#include <QAction>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFrame>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

namespace search {

namespace {

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

SearchDialogBase::SearchDialogBase(const QString &name, QWidget *owner)
    : QDialog(owner), m_query(std::make_unique<db::Query>())
{
    setObjectName(name);
    cdsMain = new dataset::ClientDataSet(this);
    cdsMain->setObjectName(QStringLiteral("cdsMain"));
    cdsMain->setProvider(m_query.get());  // dspMain: the whole result is copied

    setWindowTitle(QStringLiteral("Pesquisa "));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    m_form = new QVBoxLayout(this);
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setSpacing(0);
    // The designed client size holds, even where substituted fonts run wider.
    m_form->setSizeConstraint(QLayout::SetNoConstraint);

    // Tool strip: white margin, buttons, bottom line.
    static_cast<ToolStrip &>(*this) = buildToolStrip(this);
    m_form->addWidget(Panel_ToolBar);

    // Search panel: column, operator, word, case choice.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedWidth(145);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setFixedWidth(81);
    ComboBox2->addItems(operatorTexts());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMaximumWidth(196);  // gives way to wider substituted fonts
    Word_Search->setMinimumWidth(120);
    const QFont radioFont(QStringLiteral("Tahoma"), 7, QFont::Bold);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        radio->setFont(radioFont);
    RadioMaiuscula->setChecked(true);
    m_form->addWidget(Panel1);

    // Commands of the form and the list.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QStringLiteral("&Localizar"));
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(QKeySequence(Qt::Key_F3));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    OK1 = PopupMenu1->addAction(QStringLiteral("OK"));
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Cancela1 = PopupMenu1->addAction(QStringLiteral("Cancela"));
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(QKeySequence(Qt::Key_Escape));
    for (QAction *action : {Pesquisar1, OK1, Cancela1}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);  // active while the dialog is, menu open or not
    }

    // Command of the search box; Enter there reaches Word_SearchKeyDown.
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QStringLiteral("Localizar"));
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    // Localizar1 is not added to the dialog as the three actions above are: a second window-wide
    // Return beside OK1's would make the key ambiguous and trigger neither.
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    Word_Search->installEventFilter(this);

    // Handlers.
    using F = SearchDialogBase;
    connect(B_OK, &QToolButton::clicked, this, [this] { handle(&F::B_OKClick); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { handle(&F::B_CancelaClick); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { handle(&F::B_LocalizaClick); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { handle(&F::Pesquisar1Click); });
    connect(OK1, &QAction::triggered, this, [this] { handle(&F::OK1Click); });
    connect(Cancela1, &QAction::triggered, this, [this] { handle(&F::Cancela1Click); });
    connect(Localizar1, &QAction::triggered, this, [this] { handle(&F::Localizar1Click); });
    // textChanged also fires for setText, so a word set by code updates the button as typing does.
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { handle(&F::Word_SearchChange); });
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->exec(Word_Search->mapToGlobal(pos)); });
}

SearchDialogBase::~SearchDialogBase()
{
    // m_query is destroyed with the members, before QObject deletes the child cdsMain, so the data
    // set is closed while its provider still exists.
    cdsMain->close();
}

void SearchDialogBase::setConnection(db::Connection *connection)
{
    m_query->setConnection(connection);
}

db::Connection *SearchDialogBase::connection() const
{
    return m_query->connection();
}

void SearchDialogBase::dispatchHandler(const std::function<void()> &handler)
{
    ui::dispatch(this, handler);
}

void SearchDialogBase::addSearchRow(QBoxLayout *row)
{
    row->addWidget(ComboBox1);
    row->addWidget(ComboBox2);
    row->addWidget(Word_Search);
    row->addStretch();
}

void SearchDialogBase::addCaseChoice(QBoxLayout *column)
{
    column->setSpacing(0);
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico})
        column->addWidget(radio);
}

// Call it once, after the view has its model: setModel installs a new selection model and would
// leave the connection below on the old one.
void SearchDialogBase::setList(QAbstractItemView *list)
{
    m_list = list;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->exec(m_list->viewport()->mapToGlobal(pos)); });
    connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // List rows count from 0 and recNo from 1, so row 4 is record 5. Skipping an equal
                // record stops this handler and showCurrentRow from calling each other in turn.
                if (cdsMain->isActive() && current.isValid() && current.row() + 1 != cdsMain->recNo())
                    cdsMain->setRecNo(current.row() + 1);
            });
    connect(cdsMain, &dataset::ClientDataSet::currentChanged, this, [this] { showCurrentRow(); });
}

void SearchDialogBase::takeSingleRow()
{
    // With no rows it just returns. With one, the OK click leads to done(Accepted). With two or
    // more, EAbort unwinds through the caller, so nothing that follows the search in that handler
    // runs.
    const int rows = cdsMain->recordCount();
    if (rows == 1) {
        B_OK->click();
    } else if (rows >= 2) {
        cdsMain->first();
        throw ui::EAbort();
    }
}

void SearchDialogBase::showCurrentRow()
{
    if (!m_list || !cdsMain->isActive() || cdsMain->isEmpty())
        return;
    const int row = cdsMain->recNo() - 1;
    const QModelIndex current = m_list->currentIndex();
    // Already on the row: returning here keeps the cell's column and ends the round trip begun in
    // setList.
    if (current.isValid() && current.row() == row)
        return;
    m_list->setCurrentIndex(m_list->model()->index(row, columnOnNewRow(current)));
}

void SearchDialogBase::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->exec(event->globalPos());
}

bool SearchDialogBase::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search) {
        // Enter in the search box searches; it must not reach the form's OK1.
        if (event->type() == QEvent::ShortcutOverride
            && isEnterKey(static_cast<QKeyEvent *>(event)->key())) {
            // Accepting the override makes Qt skip its shortcut lookup and send the same key as an
            // ordinary KeyPress, which the branch below takes.
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            bool handled = false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            ui::dispatch(this, [&] { handled = Word_SearchKeyDown(key); });
            // When the search aborts on several rows, the assignment to handled never happens and
            // it stays false. The second test still swallows Enter, so neither the edit box nor
            // the dialog acts on it.
            if (handled || isEnterKey(key))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

Predicate SearchDialogBase::Predicado(const QString &operador, const QString &valor)
{
    // The namespace must be spelled out; the bare name would find this member and recurse forever.
    return search::Predicado(operador, valor);
}

int SearchDialogBase::runModal()
{
    setWindowModality(Qt::ApplicationModal);
    // Clears the result of an earlier run, so a dialog shown again cannot return a stale Accepted.
    setResult(0);
    show();
    activateWindow();
    // A pointer to a virtual member still calls the derived FormShow. The window is already
    // visible by then, so a search started there can close it.
    handle(&SearchDialogBase::FormShow);
    // If FormShow closed the dialog, finished has already been emitted, and a loop started now
    // would miss it and never quit.
    if (isVisible()) {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    return result();
}

CaseChoice SearchDialogBase::caseChoice() const
{
    if (RadioMaiuscula->isChecked())
        return CaseChoice::Upper;
    if (RadioMinuscula->isChecked())
        return CaseChoice::Lower;
    return CaseChoice::Exact;
}

void SearchDialogBase::readResultColumns()
{
    // Position i in the list is field i of the data set; the old names go first, since a new query
    // may have other columns.
    m_resultColumns.clear();
    for (int i = 0; i < cdsMain->fieldCount(); ++i)
        m_resultColumns << cdsMain->field(i).name();
}

// ---- handlers ----------------------------------------------------------

void SearchDialogBase::B_OKClick()
{
    done(QDialog::Accepted);
}

void SearchDialogBase::B_CancelaClick()
{
    done(QDialog::Rejected);
}

void SearchDialogBase::OK1Click()
{
    // click does nothing on a disabled button, so Enter obeys the state of B_OK.
    B_OK->click();
}

void SearchDialogBase::Cancela1Click()
{
    B_Cancela->click();
}

void SearchDialogBase::Pesquisar1Click()
{
    // Calls the handler instead of clicking the button, so F3 searches even while an empty word
    // keeps B_Localiza disabled.
    B_LocalizaClick();
}

void SearchDialogBase::B_LocalizaClick()
{
    runSearch();
}

void SearchDialogBase::Localizar1Click()
{
    runSearch();  // a search that leaves several rows aborts here
    // A search that found a single row may have closed the dialog, so the list takes the focus
    // only while the window is still open.
    if (isVisible() && m_list)
        m_list->setFocus();
}

bool SearchDialogBase::Word_SearchKeyDown(int key)
{
    if (!isEnterKey(key))
        return false;
    // The search box's Enter is Localizar1's shortcut: one search per press.
    Localizar1Click();
    return true;
}

void SearchDialogBase::Word_SearchChange()
{
    // Blanks count as text: a single space enables the button.
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

}  // namespace search
