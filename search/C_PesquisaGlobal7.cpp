#include "search/C_PesquisaGlobal7.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/text/TextRules.h"
#include "platform/ui/Dispatch.h"
#include "search/SearchWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

bool isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget *owner)
    : QDialog(owner), m_query(std::make_unique<db::Query>())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
    cdsMain = new dataset::ClientDataSet(this);
    cdsMain->setObjectName(QStringLiteral("cdsMain"));
    cdsMain->setProvider(m_query.get());  // dspMain: the whole result is copied
    createComponents();
}

TF_PesquisaGlobal7::~TF_PesquisaGlobal7()
{
    cdsMain->close();
}

void TF_PesquisaGlobal7::setConnection(db::Connection *connection)
{
    m_query->setConnection(connection);
}

db::Connection *TF_PesquisaGlobal7::connection() const
{
    return m_query->connection();
}

void TF_PesquisaGlobal7::handle(void (TF_PesquisaGlobal7::*handler)())
{
    ui::dispatch(this, [this, handler] { (this->*handler)(); });
}

// ---- form description --------------------------------------------------

void TF_PesquisaGlobal7::createComponents()
{
    setWindowTitle(QStringLiteral("Pesquisa "));
    resize(506, 360);
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    setSizeGripEnabled(false);

    auto *form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(0);
    // The designed client size holds, even where substituted fonts run wider.
    form->setSizeConstraint(QLayout::SetNoConstraint);

    // Tool strip: white margin, buttons, bottom line.
    static_cast<search::ToolStrip &>(*this) = search::buildToolStrip(this);
    form->addWidget(Panel_ToolBar);

    // Search panel: column, operator, word, case choice.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(54);
    auto *searchRow = new QHBoxLayout(Panel1);
    searchRow->setContentsMargins(3, 2, 2, 2);
    searchRow->setSpacing(3);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setFixedWidth(145);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setFixedWidth(81);
    ComboBox2->addItems(search::operatorTexts());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setMaximumWidth(196);  // gives way to wider substituted fonts
    Word_Search->setMinimumWidth(120);
    searchRow->addWidget(ComboBox1);
    searchRow->addWidget(ComboBox2);
    searchRow->addWidget(Word_Search);
    searchRow->addStretch();
    auto *cases = new QVBoxLayout;
    cases->setSpacing(0);
    const QFont radioFont(QStringLiteral("Tahoma"), 7, QFont::Bold);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    for (QRadioButton *radio : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) {
        radio->setFont(radioFont);
        cases->addWidget(radio);
    }
    RadioMaiuscula->setChecked(true);
    searchRow->addLayout(cases);
    form->addWidget(Panel1);

    // The list.
    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSet(cdsMain);
    DataSource1 = DBGrid1->dataSetModel();
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setTabKeyNavigation(true);
    DBGrid1->setShowGrid(true);
    DBGrid1->verticalHeader()->setVisible(true);
    QHeaderView *titles = DBGrid1->horizontalHeader();
    QFont titleFont = titles->font();
    titleFont.setBold(true);
    titles->setFont(titleFont);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(true);
    titles->setSectionResizeMode(QHeaderView::Interactive);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    form->addWidget(DBGrid1, 1);

    // Commands of the form and the grid.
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
    Localizar1->setShortcut(QKeySequence(Qt::Key_Return));
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    Word_Search->installEventFilter(this);

    // Handlers.
    connect(B_OK, &QToolButton::clicked, this, [this] { handle(&TF_PesquisaGlobal7::B_OKClick); });
    connect(B_Cancela, &QToolButton::clicked, this, [this] { handle(&TF_PesquisaGlobal7::B_CancelaClick); });
    connect(B_Localiza, &QToolButton::clicked, this, [this] { handle(&TF_PesquisaGlobal7::B_LocalizaClick); });
    connect(Pesquisar1, &QAction::triggered, this, [this] { handle(&TF_PesquisaGlobal7::Pesquisar1Click); });
    connect(OK1, &QAction::triggered, this, [this] { handle(&TF_PesquisaGlobal7::OK1Click); });
    connect(Cancela1, &QAction::triggered, this, [this] { handle(&TF_PesquisaGlobal7::Cancela1Click); });
    connect(Localizar1, &QAction::triggered, this, [this] { handle(&TF_PesquisaGlobal7::Localizar1Click); });
    connect(DBGrid1, &TDBGrid::doubleClicked, this, [this] { handle(&TF_PesquisaGlobal7::DBGrid1DblClick); });
    connect(titles, &QHeaderView::sectionClicked, this, [this](int column) {
        ui::dispatch(this, [this, column] { DBGrid1TitleClick(column); });
    });
    connect(Word_Search, &QLineEdit::textChanged, this, [this] { handle(&TF_PesquisaGlobal7::Word_SearchChange); });
    connect(cdsMain, &dataset::ClientDataSet::opened, this, [this] { cdsMainAfterOpen(); });
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->exec(DBGrid1->viewport()->mapToGlobal(pos)); });
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu2->exec(Word_Search->mapToGlobal(pos)); });

    // The grid's current row is the data set's current row.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (cdsMain->isActive() && current.isValid() && current.row() + 1 != cdsMain->recNo())
                    cdsMain->setRecNo(current.row() + 1);
            });
    connect(cdsMain, &dataset::ClientDataSet::currentChanged, this, [this] { showCurrentRow(); });

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, DBGrid1);
    Word_Search->setFocus();
}

void TF_PesquisaGlobal7::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->exec(event->globalPos());
}

bool TF_PesquisaGlobal7::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Word_Search) {
        // Enter in the search box searches; it must not reach the form's OK1.
        if (event->type() == QEvent::ShortcutOverride
            && isEnterKey(static_cast<QKeyEvent *>(event)->key())) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            bool handled = false;
            const int key = static_cast<QKeyEvent *>(event)->key();
            ui::dispatch(this, [&] { handled = Word_SearchKeyDown(key); });
            if (handled || isEnterKey(key))
                return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- opening -----------------------------------------------------------

search::Predicate TF_PesquisaGlobal7::Predicado(const QString &operador, const QString &valor)
{
    return search::Predicado(operador, valor);
}

QVariant TF_PesquisaGlobal7::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    struct CloseOnExit {
        dataset::ClientDataSet *ds;
        ~CloseOnExit() { ds->close(); }
    } closeOnExit{cdsMain};

    cdsMain->close();
    m_query->clearSql();
    m_query->setSql(QStringList{QStringLiteral("SELECT * FROM ("), SQL, QStringLiteral(")"),
                                search::kWhereMarker, search::kOrderMarker});
    const QString orderField = textrules::trimBlanksAndControls(OrderField);
    if (!orderField.isEmpty()) {
        // The ordering names a column of the result; learn the names first.
        const QString column = search::quoteResultColumn(orderField, search::resultColumnNames(*m_query));
        m_query->addLine(QStringLiteral("ORDER BY ") + column);
    }
    openData();

    if (Style == pgWordSearch) {
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);
        ComboBox1->clear();
        ComboBox1->addItems(m_resultColumns);
        int rowIdPosition = -1;
        for (int i = 0; i < m_resultColumns.size(); ++i)
            if (m_resultColumns.at(i).toUpper() == QLatin1String("ROWID"))
                rowIdPosition = i;
        // The choice is made by position before the ROWID name leaves the list,
        // so the position stays and may now name the next column.
        const int chosen = DefaultField - 1;
        ComboBox1->setCurrentIndex(chosen);
        if (rowIdPosition >= 0) {
            ComboBox1->removeItem(rowIdPosition);
            ComboBox1->setCurrentIndex(chosen >= 0 && chosen < ComboBox1->count() ? chosen : -1);
        }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        m_tag = 1;
    } else {
        B_Localiza->setVisible(false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
        m_tag = 0;
    }

    QVariant result;
    if (runModal() == QDialog::Accepted)
        result = cdsMain->field(ResultField - 1).value();
    return result;
}

int TF_PesquisaGlobal7::runModal()
{
    setWindowModality(Qt::ApplicationModal);
    setResult(0);
    show();
    activateWindow();
    handle(&TF_PesquisaGlobal7::FormShow);
    if (isVisible()) {
        QEventLoop loop;
        connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::DialogExec);
    }
    return result();
}

void TF_PesquisaGlobal7::openData()
{
    cdsMain->open();
    m_resultColumns.clear();
    for (int i = 0; i < cdsMain->fieldCount(); ++i)
        m_resultColumns << cdsMain->field(i).name();
    DBGrid1->resizeColumnsToContents();  // column widths follow titles and values
    showCurrentRow();
}

void TF_PesquisaGlobal7::showCurrentRow()
{
    if (!cdsMain->isActive() || cdsMain->isEmpty())
        return;
    const int row = cdsMain->recNo() - 1;
    const QModelIndex current = DBGrid1->currentIndex();
    if (current.isValid() && current.row() == row)
        return;
    int column = current.isValid() ? current.column() : 0;
    while (column < DataSource1->columnCount() - 1 && DBGrid1->isColumnHidden(column))
        ++column;
    DBGrid1->setCurrentIndex(DataSource1->index(row, column));
}

search::CaseChoice TF_PesquisaGlobal7::caseChoice() const
{
    if (RadioMaiuscula->isChecked())
        return search::CaseChoice::Upper;
    if (RadioMinuscula->isChecked())
        return search::CaseChoice::Lower;
    return search::CaseChoice::Exact;
}

// ---- handlers ----------------------------------------------------------

void TF_PesquisaGlobal7::B_OKClick()
{
    done(QDialog::Accepted);
}

void TF_PesquisaGlobal7::B_CancelaClick()
{
    done(QDialog::Rejected);
}

void TF_PesquisaGlobal7::OK1Click()
{
    B_OK->click();
}

void TF_PesquisaGlobal7::DBGrid1DblClick()
{
    B_OK->click();
}

void TF_PesquisaGlobal7::Cancela1Click()
{
    B_Cancela->click();
}

void TF_PesquisaGlobal7::Pesquisar1Click()
{
    B_LocalizaClick();
}

void TF_PesquisaGlobal7::Localizar1Click()
{
    runSearch();  // a search that leaves several rows aborts here
    if (isVisible())
        DBGrid1->setFocus();
}

bool TF_PesquisaGlobal7::Word_SearchKeyDown(int key)
{
    if (!isEnterKey(key))
        return false;
    // The search box's Enter is Localizar1's shortcut: one search per press.
    Localizar1Click();
    return true;
}

void TF_PesquisaGlobal7::Word_SearchChange()
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal7::FormShow()
{
    if (m_tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal7::cdsMainAfterOpen()
{
    for (int i = 0; i < cdsMain->fieldCount(); ++i)
        DBGrid1->setColumnHidden(i, cdsMain->field(i).name().toUpper() == QLatin1String("ROWID"));
}

void TF_PesquisaGlobal7::B_LocalizaClick()
{
    runSearch();
}

void TF_PesquisaGlobal7::runSearch()
{
    search::BusyCursor busy;
    const QString column = search::quoteResultColumn(ComboBox1->currentText(), m_resultColumns);
    const QString word = search::writeFilter(*m_query, column, caseChoice(), ComboBox2->currentText(),
                                             Word_Search->text());
    search::bindWord(*m_query, word);
    cdsMain->close();
    openData();
    busy.restore();

    const int rows = cdsMain->recordCount();
    if (rows == 1) {
        B_OK->click();
    } else if (rows >= 2) {
        cdsMain->first();
        throw ui::EAbort();
    }
}

void TF_PesquisaGlobal7::DBGrid1TitleClick(int column)
{
    search::BusyCursor busy;
    const QString name = cdsMain->field(column).name();
    search::writeOrdering(*m_query, search::quoteResultColumn(name, m_resultColumns));
    cdsMain->close();
    openData();
}
