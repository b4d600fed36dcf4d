/*
 * Runs a modal dialog that shows the rows of a caller's SELECT and hands back one value of the row
 * the user accepts. Open wraps the statement as an inline view in m_query, loads it into cdsMain,
 * sets up the search panel and blocks until the dialog closes. Meanwhile runSearch and
 * DBGrid1TitleClick edit that same statement, close cdsMain and load it again through openData.
 * Both edits rely on the marker lines Open writes, so Open has to come first.
 */
#include "search/C_PesquisaGlobal7.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSetModel.h"
#include "platform/db/Query.h"
#include "platform/text/Trimming.h"
#include "platform/ui/Dispatch.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget *owner)
    : SearchDialogBase(QStringLiteral("F_PesquisaGlobal7"), owner)
{
    createComponents();
}

// ---- form description --------------------------------------------------

void TF_PesquisaGlobal7::createComponents()
{
    resize(506, 360);
    setSizeGripEnabled(false);

    // Search panel: column, operator and word, the case choice at the right.
    Panel1->setFixedHeight(54);
    auto *searchRow = new QHBoxLayout(Panel1);
    searchRow->setContentsMargins(3, 2, 2, 2);
    searchRow->setSpacing(3);
    addSearchRow(searchRow);
    auto *cases = new QVBoxLayout;
    searchRow->addLayout(cases);
    addCaseChoice(cases);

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
    formLayout()->addWidget(DBGrid1, 1);
    setList(DBGrid1);

    // Handlers.
    using F = TF_PesquisaGlobal7;
    connect(DBGrid1, &TDBGrid::doubleClicked, this, [this] { handle(&F::DBGrid1DblClick); });
    // The title click carries its column, so it goes through ui::dispatch directly; handle is used
    // here for handlers without arguments.
    connect(titles, &QHeaderView::sectionClicked, this, [this](int column) {
        ui::dispatch(this, [this, column] { DBGrid1TitleClick(column); });
    });
    connect(cdsMain, &dataset::ClientDataSet::opened, this, [this] { cdsMainAfterOpen(); });

    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, DBGrid1);
    Word_Search->setFocus();
}

// ---- opening -----------------------------------------------------------

QVariant TF_PesquisaGlobal7::Open(const QString &SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString &OrderField)
{
    // Closes cdsMain on every way out of Open, a thrown exception included. The chosen value is
    // copied into a local before this runs, so the close does not take it away.
    struct CloseOnExit {
        dataset::ClientDataSet *ds;
        ~CloseOnExit() { ds->close(); }
    } closeOnExit{cdsMain};

    cdsMain->close();
    m_query->clearSql();
    // The ORDER BY marker is the last line, so the ordering added below with addLine lands right
    // after it.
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
        // ROWID is not offered for searching, but it stays a column of the result and still counts
        // in ResultField.
        if (rowIdPosition >= 0) {
            ComboBox1->removeItem(rowIdPosition);
            // Removing a name can leave the old position past the end. With CODE, NAME, ROWID and
            // DefaultField 3, chosen is 2 while two names remain, so the box is left without a
            // choice.
            ComboBox1->setCurrentIndex(chosen >= 0 && chosen < ComboBox1->count() ? chosen : -1);
        }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
        // FormShow reads this tag to give the focus to the word (1) or to the list (0).
        m_tag = 1;
    } else {
        B_Localiza->setVisible(false);
        Panel1->setVisible(false);
        Pesquisar1->setEnabled(false);
        m_tag = 0;
    }

    QVariant result;
    // ResultField counts from 1, so 1 reads field 0. Any other way of closing leaves the result
    // null.
    if (runModal() == QDialog::Accepted)
        result = cdsMain->field(ResultField - 1).value();
    return result;
}

// Callers close cdsMain first, so that opening it runs the statement as it now stands.
void TF_PesquisaGlobal7::openData()
{
    cdsMain->open();
    readResultColumns();
    DBGrid1->resizeColumnsToContents();  // column widths follow titles and values
    showCurrentRow();
}

// Keeps the column of the given index, or starts at 0 when it is invalid, then steps right past
// hidden columns: with ROWID hidden at 0 the answer is 1. The walk ends at the last column even if
// that one is hidden.
int TF_PesquisaGlobal7::columnOnNewRow(const QModelIndex &current) const
{
    int column = current.isValid() ? current.column() : 0;
    while (column < DataSource1->columnCount() - 1 && DBGrid1->isColumnHidden(column))
        ++column;
    return column;
}

// ---- handlers ----------------------------------------------------------

void TF_PesquisaGlobal7::DBGrid1DblClick()
{
    B_OK->click();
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

// Runs each time cdsMain opens. The flag is set both ways, so a position hidden for an earlier
// statement shows again when another column now stands there.
void TF_PesquisaGlobal7::cdsMainAfterOpen()
{
    for (int i = 0; i < cdsMain->fieldCount(); ++i)
        DBGrid1->setColumnHidden(i, cdsMain->field(i).name().toUpper() == QLatin1String("ROWID"));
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
    // Gives the normal cursor back before takeSingleRow runs, not only at the end of the scope.
    busy.restore();

    takeSingleRow();
}

void TF_PesquisaGlobal7::DBGrid1TitleClick(int column)
{
    search::BusyCursor busy;
    // The header's column number serves as the field number, because hidden columns keep their
    // place in the grid.
    const QString name = cdsMain->field(column).name();
    search::writeOrdering(*m_query, search::quoteResultColumn(name, m_resultColumns));
    cdsMain->close();
    openData();
}
