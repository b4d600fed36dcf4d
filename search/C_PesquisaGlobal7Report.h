#pragma once
// TF_PesquisaGlobal7Report: the search dialog for report filters. The same
// search panel, markers, filter and keyboard as TF_PesquisaGlobal7 (their
// shared half is SearchDialogBase), plus a list of eleven fixed column slots,
// an optional tick column (SEL) for choosing several rows, an optional
// activity filter that colours inactive rows red, and a list of texts as its
// answer.
#include "search/SearchDialogBase.h"

#include <QStringList>
#include <QVariant>
#include <optional>

class QCheckBox;
class QModelIndex;
class QTableView;
class QToolButton;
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

class TF_PesquisaGlobal7Report : public search::SearchDialogBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7Report(QWidget *owner = nullptr);

    // The caller's parameters; back to their defaults after every call.
    TParametrosPesquisa parametrosPesquisa;
    // 0-based position of the column to return, without the tick column.
    int ResultField = 0;

    // Shows the list modally. Accepted: the chosen texts (possibly none);
    // cancelled or failed: nullopt.
    std::optional<QStringList> Open();

    void LimparParametros();
    void MontarConsulta();

    // Handlers of its own, bound in the constructor (the shared ones come
    // from the base).
    void FormCreate();
    void FormShow() override;
    // Runs when the window closes with result; true lets it close.
    bool FormCloseQuery(int result);
    void chkAtivosClick();
    void chkInativosClick();
    void cxGrid1DBTableView1DblClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    // Colours of one cell about to be drawn.
    void cxGrid1DBTableView1CustomDrawCell(QStyleOptionViewItem &option, const QModelIndex &index) const;

    // Components of its own (the search panel's controls, the menus and the
    // tool strip come from the base).
    QFrame *Panel5 = nullptr;
    QFrame *Panel3 = nullptr;
    QFrame *pnlAtivo = nullptr;
    QCheckBox *chkAtivos = nullptr;
    QCheckBox *chkInativos = nullptr;
    QFrame *pnlMultiplasSelecao = nullptr;
    QToolButton *b_SelecionarTodos = nullptr;
    QToolButton *b_DesmarcarTodos = nullptr;
    QToolButton *b_InverterSelecao = nullptr;
    QTableView *cxGrid1 = nullptr;
    search::ColumnSlotModel *cxGrid1DBTableView1 = nullptr;

    // Object names of the eleven slots (grdColunSelecionado ... grdAtivo).
    static QString slotName(int slot);

public slots:
    void done(int result) override;

protected:
    void runSearch() override;
    int columnOnNewRow(const QModelIndex &current) const override;

private:
    void createComponents();
    void setAllTicks(int mode);
    void fitColumns();
    bool activityShown() const;
    QStringList resultTexts();

    bool vAtualizandoCheck = false;
    bool m_activityShown = false;
    bool m_autoWidth = true;
};
