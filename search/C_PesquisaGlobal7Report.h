#pragma once
// TF_PesquisaGlobal7Report: the search dialog for report filters. Same search
// panel, markers, filter and keyboard as TF_PesquisaGlobal7, plus a list of
// eleven fixed column slots, an optional tick column (SEL) for choosing
// several rows, an optional activity filter that colours inactive rows red,
// and a list of texts as its answer.
#include "search/C_PesquisaGlobal7.h"
#include "search/SearchWidgets.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>

class QCheckBox;
class QTableView;
class QStyleOptionViewItem;

namespace search { class ColumnSlotModel; }

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;      // carried only; the form's ResultField is used
    QVariant DefaultField = 2;     // counted after the activity and tick columns leave the list
    QVariant DefaultOperator = 3;  // "Contendo"
    QString nomeCampoAtivo;        // activity column (1 active, 0 inactive), upper case
    pgStyle Style = pgWordSearch;  // carried only; the search panel is always in use
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal7Report : public QDialog, public search::ToolStrip {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7Report(QWidget *owner = nullptr);
    ~TF_PesquisaGlobal7Report() override;

    void setConnection(db::Connection *connection);
    db::Connection *connection() const;

    // The caller's parameters; back to their defaults after every call.
    TParametrosPesquisa parametrosPesquisa;
    // 0-based position of the column to return, without the tick column.
    int ResultField = 0;

    // Shows the list modally. Accepted: the chosen texts (possibly none);
    // cancelled or failed: nullopt.
    std::optional<QStringList> Open();

    void LimparParametros();
    void MontarConsulta();
    static search::Predicate Predicado(const QString &operador, const QString &valor);

    int Tag() const { return m_tag; }

    // Handlers, bound in the constructor.
    void FormCreate();
    void FormShow();
    // Runs when the window closes with result; true lets it close.
    bool FormCloseQuery(int result);
    void B_OKClick();
    void B_CancelaClick();
    void B_LocalizaClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchChange();
    bool Word_SearchKeyDown(int key);
    void chkAtivosClick();
    void chkInativosClick();
    void cxGrid1DBTableView1DblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    // Colours of one cell about to be drawn.
    void cxGrid1DBTableView1CustomDrawCell(QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Components (the tool strip's come from search::ToolStrip).
    QFrame *Panel1 = nullptr;
    QFrame *Panel5 = nullptr;
    QFrame *Panel3 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QComboBox *ComboBox2 = nullptr;
    QLineEdit *Word_Search = nullptr;
    QRadioButton *RadioMaiuscula = nullptr;
    QRadioButton *RadioMinuscula = nullptr;
    QRadioButton *RadioIdentico = nullptr;
    QFrame *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;
    QFrame *pnlMultiplasSelecao = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;
    QTableView *cxGrid1 = nullptr;
    search::ColumnSlotModel *cxGrid1DBTableView1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Pesquisar1 = nullptr;
    QAction *N1 = nullptr;
    QAction *OK1 = nullptr;
    QAction *Cancela1 = nullptr;
    QMenu *PopupMenu2 = nullptr;
    QAction *Localizar1 = nullptr;

    // Object names of the eleven slots (grdColunSelecionado ... grdAtivo).
    static QString slotName(int slot);

    db::Query *query() const { return m_query.get(); }
    dataset::ClientDataSet *cdsMain = nullptr;

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void createComponents();
    void handle(void (TF_PesquisaGlobal7Report::*handler)());
    void bindColumns();
    void runSearch();
    void setAllTicks(int mode);
    void showCurrentRow();
    void fitColumns();
    bool activityShown() const;
    search::CaseChoice caseChoice() const;
    QStringList resultTexts();
    int runModal();

    std::unique_ptr<db::Query> m_query;
    QStringList m_resultColumns;
    int m_tag = 0;
    bool vAtualizandoCheck = false;
    bool m_activityShown = false;
    bool m_autoWidth = true;
};
