/*
 * Runs a modal search dialog that returns the texts of one accepted row, or of several ticked
 * rows, from a statement held in parametrosPesquisa. The caller fills those parameters and then
 * calls Open, which binds the result's columns to the fixed slots of the grid, prepares the search
 * panel and blocks until the dialog closes. Each search rebuilds the statement from the
 * parameters, adds the word filter and the activity condition, and reopens cdsMain. The parameters
 * must therefore last as long as the dialog; they are cleared on cancel, on failure, and after an
 * accepted result has been read.
 */
#include "search/C_PesquisaGlobal7Report.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/MessageBoxes.h"
#include "search/ColumnSlots.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using search::ColumnSlotModel;

namespace {

// Written in capitals because Open compares it with column names it has put in capitals.
const QString kTickColumn = QStringLiteral("SEL");
// 6956042 in the system's blue-green-red order: a dark blue.
const QColor kSelectedRowColor(0x0A, 0x24, 0x6A);

// Lets the dialog choose the colours of every cell before it is drawn.
class CellColours : public QStyledItemDelegate {
public:
    // The base class wants a non-const parent, hence the cast. A view does not own its delegate,
    // so the form as parent is what deletes it.
    explicit CellColours(const TF_PesquisaGlobal7Report *form) : QStyledItemDelegate(const_cast<TF_PesquisaGlobal7Report *>(form)), m_form(form) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base fills in the palette and state first; the form's colours are then laid over
        // them and would be lost in the other order.
        QStyledItemDelegate::initStyleOption(option, index);
        m_form->cxGrid1DBTableView1CustomDrawCell(*option, index);
    }

private:
    const TF_PesquisaGlobal7Report *m_form;
};

enum TickMode { TickAll, TickNone, TickInverse };

}  // namespace

// The slot model has to exist before createComponents, which hands it to the grid and sizes its
// columns.
TF_PesquisaGlobal7Report::TF_PesquisaGlobal7Report(QWidget *owner)
    : SearchDialogBase(QStringLiteral("F_PesquisaGlobal7Report"), owner)
{
    cxGrid1DBTableView1 = new ColumnSlotModel(cdsMain, this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    createComponents();
    FormCreate();
}

// The tick and activity slots have names of their own; the others count from 1, so slot 3 is
// cxGrid1DBTableView1Column4.
QString TF_PesquisaGlobal7Report::slotName(int slot)
{
    if (slot == ColumnSlotModel::kTickSlot)
        return QStringLiteral("grdColunSelecionado");
    if (slot == ColumnSlotModel::kActivitySlot)
        return QStringLiteral("grdAtivo");
    return QStringLiteral("cxGrid1DBTableView1Column%1").arg(slot + 1);
}

// ---- form description --------------------------------------------------

void TF_PesquisaGlobal7Report::createComponents()
{
    resize(526, 380);

    // Search panel: Panel5 (column, operator, word; activity below), Panel3 (case) at the right.
    Panel1->setMinimumHeight(57);
    auto *panelRow = new QHBoxLayout(Panel1);
    panelRow->setContentsMargins(3, 2, 2, 2);
    panelRow->setSpacing(3);
    Panel5 = new QFrame(Panel1);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto *panel5 = new QVBoxLayout(Panel5);
    panel5->setContentsMargins(0, 0, 0, 0);
    panel5->setSpacing(2);
    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(3);
    panel5->addLayout(searchRow);
    addSearchRow(searchRow);
    pnlAtivo = new QFrame(Panel5);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    pnlAtivo->setFixedHeight(22);
    auto *activity = new QHBoxLayout(pnlAtivo);
    activity->setContentsMargins(0, 0, 0, 0);
    chkAtivos = new QCheckBox(QStringLiteral("Ativos"), pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    // Checked before the toggled signal is connected further down, so building the form starts no
    // search.
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(QStringLiteral("Inativos"), pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    activity->addWidget(chkAtivos);
    activity->addWidget(chkInativos);
    activity->addStretch();
    pnlAtivo->setVisible(false);
    panel5->addWidget(pnlAtivo);
    panelRow->addWidget(Panel5, 1);
    Panel3 = new QFrame(Panel1);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto *cases = new QVBoxLayout(Panel3);
    cases->setContentsMargins(0, 0, 0, 0);
    addCaseChoice(cases);
    panelRow->addWidget(Panel3);

    // The list with its eleven slots.
    cxGrid1 = new QTableView(this);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // The model is set before the widths and hidden flags below, since the header has no sections
    // to apply them to without it.
    cxGrid1->setModel(cxGrid1DBTableView1);
    cxGrid1->setItemDelegate(new CellColours(this));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // the tick box edits through its check state
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    cxGrid1->verticalHeader()->setVisible(false);
    QHeaderView *titles = cxGrid1->horizontalHeader();
    titles->setMinimumSectionSize(20);
    cxGrid1->setColumnWidth(ColumnSlotModel::kTickSlot, 41);
    // The activity slot is never meant for the eye: it stays hidden while the cell drawing reads
    // its value to colour the row.
    cxGrid1->setColumnHidden(ColumnSlotModel::kActivitySlot, true);
    formLayout()->addWidget(cxGrid1, 1);
    setList(cxGrid1);

    // Tick all / none / inverse.
    pnlMultiplasSelecao = new QFrame(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    pnlMultiplasSelecao->setFixedHeight(25);
    auto *ticks = new QHBoxLayout(pnlMultiplasSelecao);
    ticks->setContentsMargins(4, 0, 4, 0);
    b_SelecionarTodos = search::flatButton(pnlMultiplasSelecao, QString(), QStyle::SP_DialogYesButton);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_SelecionarTodos->setToolTip(QStringLiteral("Selecionar Todos"));
    b_DesmarcarTodos = search::flatButton(pnlMultiplasSelecao, QString(), QStyle::SP_DialogNoButton);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_DesmarcarTodos->setToolTip(QStringLiteral("Desmarcar Todos"));
    b_InverterSelecao = search::flatButton(pnlMultiplasSelecao, QString(), QStyle::SP_BrowserReload);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    b_InverterSelecao->setToolTip(QStringLiteral("Inverter Seleção"));
    for (QToolButton *b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) {
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setIconSize(QSize(16, 16));
        ticks->addWidget(b);
    }
    ticks->addStretch();
    // Hidden until Open finds that the caller asked for multiple selection.
    pnlMultiplasSelecao->setVisible(false);
    formLayout()->addWidget(pnlMultiplasSelecao);

    // Handlers.
    using F = TF_PesquisaGlobal7Report;
    // A change of a box's state, by the user or by code, runs its handler.
    connect(chkAtivos, &QCheckBox::toggled, this, [this] { handle(&F::chkAtivosClick); });
    connect(chkInativos, &QCheckBox::toggled, this, [this] { handle(&F::chkInativosClick); });
    connect(cxGrid1, &QTableView::doubleClicked, this, [this] { handle(&F::cxGrid1DBTableView1DblClick); });
    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { handle(&F::b_SelecionarTodosClick); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { handle(&F::b_DesmarcarTodosClick); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { handle(&F::b_InverterSelecaoClick); });
    // Widths are fitted again each time the data set opens, so every search adjusts them to its
    // own rows.
    connect(cdsMain, &dataset::ClientDataSet::opened, this, [this] { fitColumns(); });

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, chkAtivos);
    setTabOrder(chkAtivos, chkInativos);
    setTabOrder(chkInativos, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, cxGrid1);
}

// ---- parameters and statement ---------------------------------------------

void TF_PesquisaGlobal7Report::LimparParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
}

// Replaces the whole text of the query, so the filter and activity lines of an earlier search are
// gone afterwards. The caller's statement becomes the inline view T, and the filter works on its
// result columns. Open uses this for the first load, runSearch as the base for each new filter.
void TF_PesquisaGlobal7Report::MontarConsulta()
{
    cdsMain->close();
    m_query->setSql(QStringList{QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql,
                                QStringLiteral(") T "), search::kWhereMarker, search::kOrderMarker});
    cdsMain->open();
    readResultColumns();
    showCurrentRow();
}

// ---- opening -----------------------------------------------------------

std::optional<QStringList> TF_PesquisaGlobal7Report::Open()
{
    // Stays empty when the user cancels or something fails. An accepted dialog gives a list, which
    // can itself be empty when several rows were offered and none was ticked.
    std::optional<QStringList> answer;
    try {
        const bool multi = parametrosPesquisa.utilizaMultiplasSelecao;
        // The form can be opened again with another statement, so the slots of the previous one
        // are released first.
        cxGrid1DBTableView1->unbindAll();
        pnlMultiplasSelecao->setVisible(multi);
        cxGrid1->setColumnHidden(ColumnSlotModel::kTickSlot, !multi);

        // Without a named activity column, the letters ATIVO anywhere in the statement, in either
        // case, switch the activity filter on. The name is stored in the parameters because
        // runSearch reads it from there.
        if (parametrosPesquisa.nomeCampoAtivo.isEmpty()
            && parametrosPesquisa.Sql.toUpper().contains(QLatin1String("ATIVO")))
            parametrosPesquisa.nomeCampoAtivo = QStringLiteral("ATIVO");
        const QString activity = parametrosPesquisa.nomeCampoAtivo;
        m_activityShown = !activity.isEmpty();
        pnlAtivo->setVisible(m_activityShown);
        if (m_activityShown)
            cxGrid1DBTableView1->bind(ColumnSlotModel::kActivitySlot, activity);

        // The column names used from here on come from the opened result, so the load precedes
        // filling the box and binding the slots.
        MontarConsulta();
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);

        ComboBox1->clear();
        ComboBox1->addItems(m_resultColumns);
        int activityPosition = -1;
        int tickPosition = -1;
        for (int i = 0; i < m_resultColumns.size(); ++i) {
            const QString name = m_resultColumns.at(i).toUpper();
            if (name == activity)
                activityPosition = i;
            if (multi) {
                if (name == kTickColumn)
                    tickPosition = i;
                // With ticks, column i goes to slot i, so SEL as the first column falls on the
                // tick slot. Without ticks everything moves one to the right and slot 0 stays
                // free.
                cxGrid1DBTableView1->bind(i, m_resultColumns.at(i));
            } else {
                cxGrid1DBTableView1->bind(i + 1, m_resultColumns.at(i));
            }
        }
        if (activityPosition >= 0)
            ComboBox1->removeItem(activityPosition);

        // Slots with a column are shown, the rest of 1..9 hidden.
        const int firstFree = multi ? ComboBox1->count() : ComboBox1->count() + 1;
        for (int slot = 1; slot <= 9; ++slot)
            cxGrid1->setColumnHidden(slot, slot >= firstFree);
        if (multi)
            cxGrid1DBTableView1->setCaption(ColumnSlotModel::kTickSlot, QString(""));
        // With ticks, SEL is still in the count here, so it takes up one of the three.
        m_autoWidth = ComboBox1->count() <= 3;
        fitColumns();

        if (multi) {
            // Multiple selection needs a SEL column, since every tick is read and written through
            // it. The throw ends in the catch below, so the caller gets no list.
            if (tickPosition < 0)
                throw std::runtime_error("tick column SEL missing from the statement");
            ComboBox1->removeItem(tickPosition);
        }
        // Both defaults count from 1, the field within the names left after the removals above. A
        // value that is not a number converts to 0 and gives -1, which leaves the box without a
        // choice. They are set before the dialog runs because FormShow searches at once with them.
        ComboBox1->setCurrentIndex(parametrosPesquisa.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(parametrosPesquisa.DefaultOperator.toInt() - 1);
        m_tag = 1;

        if (runModal() == QDialog::Accepted) {
            // Read while cdsMain is open and before the parameters are cleared, as resultTexts
            // needs both.
            answer = resultTexts();
            LimparParametros();
        }
        cdsMain->close();
    } catch (...) {
        // The caller hears nothing of a failure: no list, parameters cleared.
        cdsMain->close();
        LimparParametros();
        answer.reset();
    }
    return answer;
}

// Builds the answer of an accepted dialog. Without ticks it is the current row's field at
// ResultField, counted from 0. With ticks the field is one further on, so ResultField 0 reads
// field 1, and each row whose SEL equals 1 adds a text in row order.
QStringList TF_PesquisaGlobal7Report::resultTexts()
{
    QStringList texts;
    auto text = [](const QVariant &v) { return dataset::DataSetModel::displayText(v); };
    if (!parametrosPesquisa.utilizaMultiplasSelecao) {
        texts << text(cdsMain->field(ResultField).value());
        return texts;
    }
    cdsMain->first();
    const int column = ResultField + 1;  // skips the tick column
    // A single row is the answer whether it is ticked or not.
    if (cdsMain->recordCount() == 1) {
        texts << text(cdsMain->field(column).value());
        return texts;
    }
    const int tick = cdsMain->fieldByName(kTickColumn).index();
    for (int row = 0; row < cdsMain->recordCount(); ++row)
        if (cdsMain->valueAt(row, tick).toDouble() == 1)
            texts << text(cdsMain->valueAt(row, cdsMain->field(column).index()));
    return texts;
}

// Accepting and rejecting a QDialog both pass through here. A cancel clears the parameters at
// once; an accept keeps them, because Open still has to read the result with them.
void TF_PesquisaGlobal7Report::done(int result)
{
    FormCloseQuery(result);
    QDialog::done(result);
}

void TF_PesquisaGlobal7Report::fitColumns()
{
    QHeaderView *titles = cxGrid1->horizontalHeader();
    if (m_autoWidth) {
        titles->setSectionResizeMode(QHeaderView::Stretch);
        // Stretch applies to all sections, so the tick slot is set apart again to keep its fixed
        // width.
        titles->setSectionResizeMode(ColumnSlotModel::kTickSlot, QHeaderView::Fixed);
    } else {
        titles->setSectionResizeMode(QHeaderView::Interactive);
        cxGrid1->resizeColumnsToContents();
    }
    // Fitting to contents also resizes the tick slot, so its width is put back in either mode.
    cxGrid1->setColumnWidth(ColumnSlotModel::kTickSlot, 41);
    if (cxGrid1->columnWidth(1) < 50)
        cxGrid1->setColumnWidth(1, 50);
}

int TF_PesquisaGlobal7Report::columnOnNewRow(const QModelIndex &current) const
{
    return current.isValid() ? current.column() : 1;  // slot 0 is the tick box
}

bool TF_PesquisaGlobal7Report::activityShown() const
{
    return m_activityShown;
}

// ---- handlers ----------------------------------------------------------

void TF_PesquisaGlobal7Report::FormCreate()
{
    LimparParametros();
}

// Each opening starts from active rows only and ends in a search. Putting back a box that an
// earlier use left changed emits toggled and so runs its handler as well; on the first opening
// both boxes already stand this way.
void TF_PesquisaGlobal7Report::FormShow()
{
    vAtualizandoCheck = false;
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    Word_Search->setFocus();
    Word_Search->selectAll();
    B_LocalizaClick();
}

bool TF_PesquisaGlobal7Report::FormCloseQuery(int result)
{
    if (result != QDialog::Accepted)
        LimparParametros();
    return true;
}

// The flag is up while the search runs, which makes runSearch stop before takeSingleRow. The small
// guard lowers it again even when the search throws.
void TF_PesquisaGlobal7Report::chkAtivosClick()
{
    vAtualizandoCheck = true;
    struct Clear { bool &flag; ~Clear() { flag = false; } } clear{vAtualizandoCheck};
    B_LocalizaClick();
}

void TF_PesquisaGlobal7Report::chkInativosClick()
{
    vAtualizandoCheck = true;
    struct Clear { bool &flag; ~Clear() { flag = false; } } clear{vAtualizandoCheck};
    B_LocalizaClick();
}

void TF_PesquisaGlobal7Report::runSearch()
{
    // With neither box checked there is no state to search for, so the list on screen is left as
    // it is.
    if (activityShown() && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::showInformation(this, QStringLiteral("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    // Starts again from the bare statement, so conditions of successive searches do not pile up.
    MontarConsulta();

    search::BusyCursor busy;
    const QString column = search::quoteResultColumn(ComboBox1->currentText(), m_resultColumns);
    QString activityLine;
    if (activityShown()) {
        // The activity column is written as the result names it, quoted.
        QString activityColumn;
        for (const QString &name : m_resultColumns)
            if (name.toUpper() == parametrosPesquisa.nomeCampoAtivo.toUpper())
                activityColumn = name;
        const QString quoted = search::quoteResultColumn(
            activityColumn.isEmpty() ? parametrosPesquisa.nomeCampoAtivo : activityColumn, m_resultColumns);
        // Ativos alone asks for 1 and Inativos alone for 0. With both checked the line stays empty
        // and rows of either state are kept.
        if (chkAtivos->isChecked() && !chkInativos->isChecked())
            activityLine = QStringLiteral(" AND ") + quoted + QStringLiteral(" = 1 ");
        else if (chkInativos->isChecked() && !chkAtivos->isChecked())
            activityLine = QStringLiteral(" AND ") + quoted + QStringLiteral(" = 0 ");
    }
    const QString word = search::writeFilter(*m_query, column, caseChoice(), ComboBox2->currentText(),
                                             Word_Search->text());
    if (activityShown())
        m_query->addLine(activityLine);  // continues the WHERE clause after the ORDER BY marker
    search::bindWord(*m_query, word);
    cdsMain->close();
    cdsMain->open();
    showCurrentRow();
    busy.restore();

    if (vAtualizandoCheck)
        return;
    takeSingleRow();
}

// In a multiple selection only ticked rows are returned, so the row is ticked and posted before OK
// is pressed. In a single one being the current row is enough.
void TF_PesquisaGlobal7Report::cxGrid1DBTableView1DblClick()
{
    if (!cdsMain->isActive() || cdsMain->isEmpty())
        return;
    if (parametrosPesquisa.utilizaMultiplasSelecao) {
        cdsMain->edit();
        cdsMain->fieldByName(kTickColumn).setValue(1.0);
        cdsMain->post();
    }
    B_OK->click();
}

void TF_PesquisaGlobal7Report::setAllTicks(int mode)
{
    if (!cdsMain->isActive() || cdsMain->isEmpty())
        return;
    // The loop moves the current record through the whole list, so the user's place is noted here
    // and restored at the end.
    const int remembered = cdsMain->recNo();
    dataset::DataField &tick = cdsMain->fieldByName(kTickColumn);
    for (cdsMain->first(); !cdsMain->eof(); cdsMain->next()) {
        cdsMain->edit();
        double value = mode == TickAll ? 1.0 : 0.0;
        // Any value other than 0 counts as ticked and becomes 0; 0 becomes 1.
        if (mode == TickInverse)
            value = tick.asFloat() != 0 ? 0.0 : 1.0;
        tick.setValue(value);
        cdsMain->post();
    }
    cdsMain->setRecNo(remembered);
}

void TF_PesquisaGlobal7Report::b_SelecionarTodosClick()
{
    setAllTicks(TickAll);
}

void TF_PesquisaGlobal7Report::b_DesmarcarTodosClick()
{
    setAllTicks(TickNone);
}

void TF_PesquisaGlobal7Report::b_InverterSelecaoClick()
{
    setAllTicks(TickInverse);
}

void TF_PesquisaGlobal7Report::cxGrid1DBTableView1CustomDrawCell(QStyleOptionViewItem &option,
                                                                 const QModelIndex &index) const
{
    QPalette &pal = option.palette;
    if (option.state & QStyle::State_Selected) {
        // Both groups are set so that the selected row keeps its colours when the window is not
        // the active one.
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            pal.setColor(group, QPalette::Highlight, kSelectedRowColor);
            pal.setColor(group, QPalette::HighlightedText, Qt::white);
        }
        return;
    }
    // Without an activity column every row counts as active. Otherwise only the text 1 does, and a
    // row with any other value, an empty one included, is written in red.
    const bool active = !activityShown()
                        || dataset::DataSetModel::displayText(
                               cxGrid1DBTableView1->value(index.row(), ColumnSlotModel::kActivitySlot))
                               == QLatin1String("1");
    const QColor text = active ? QColor(Qt::black) : QColor(Qt::red);
    pal.setColor(QPalette::Text, text);
    option.backgroundBrush = pal.brush(QPalette::Base);
}
