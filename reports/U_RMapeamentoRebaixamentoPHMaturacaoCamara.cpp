#include "U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include "data/U_Global_Library.h"
#include "framework/U_Preview7.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"

#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <memory>

namespace {

// A right-aligned label that sizes itself to its caption grows to the left:
// its right edge stays where the form puts it, next to its control.
void placeRightAligned(QLabel *label, int left, int top, int width, int height)
{
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    const int w = std::max(width, needed);
    label->setGeometry(left + width - w, top, w, height);
}

db::Connection *moduleConnection()
{
    return Global_Library ? &Global_Library->DBXConnection : nullptr;
}

}  // namespace

TF_RMapeamentoRebaixamentoPHMaturacaoCamara::TF_RMapeamentoRebaixamentoPHMaturacaoCamara(QWidget *owner)
    : TCF_Print_Form7(owner), m_lines(moduleConnection()), m_run(moduleConnection())
{
    createComponents();
}

TF_RMapeamentoRebaixamentoPHMaturacaoCamara::~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() = default;

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::detachFromConnection()
{
    for (db::Query *q : {&Q_LinhaProducao, &Q_Relatorio, &Q_SiglasCabecalho, &Q_Totais})
        q->setConnection(nullptr);
}

// The window's form description: controls, queries, data sets, the page, and
// which handler each event calls.
void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::createComponents()
{
    setObjectName(QStringLiteral("F_RMapeamentoRebaixamentoPHMaturacaoCamara"));
    setWindowTitle(QStringLiteral("R211 - Relatório Mapeamento Rebaixamento PH e Maturação"));
    setClientSize(532, 218);

    Label1 = new QLabel(QStringLiteral("Linha Produção"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeRightAligned(Label1, 31, 103, 75, 13);

    DBLookupComboBoxLinha = new ui::LookupComboBox(this);
    DBLookupComboBoxLinha->setObjectName(QStringLiteral("DBLookupComboBoxLinha"));
    DBLookupComboBoxLinha->setGeometry(112, 100, 353, 21);
    DBLookupComboBoxLinha->setFrame(false);  // bevel width 0
    DBLookupComboBoxLinha->setListSource(&cds_LinhaProducao, QStringLiteral("ID_LINHA_PRODUCAO"),
                                         QStringLiteral("DESCRICAO"));

    Label2 = new QLabel(QStringLiteral("Data do Abate"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeRightAligned(Label2, 38, 130, 69, 13);

    cxDateEditDataAbate = new ui::NullableDateEdit(this);
    cxDateEditDataAbate->setObjectName(QStringLiteral("cxDateEditDataAbate"));
    cxDateEditDataAbate->setGeometry(112, 126, 140, 21);

    setTabOrder(DBLookupComboBoxLinha, cxDateEditDataAbate);

    // Both commands run B_VisualizaClick, which tells them apart by sender.
    B_Imprime->OnClick = [this](QObject *sender) { B_VisualizaClick(sender); };

    // The queries, data sets and page come with the run; its events call this window's handlers.
    ppRelatorio.beforePrint = [this](report::Report &) { ppRelatorioBeforePrint(&ppRelatorio); };
    ppRelatorio.detail().beforePrint = [this](report::Band &) { ppDetailBand1BeforePrint(&ppRelatorio); };
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::showEvent(QShowEvent *event)
{
    TCF_Print_Form7::showEvent(event);
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    // A failure here is reported and the window still opens.
    ui::dispatch(this, [this] { FormShow(this); });
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::FormShow(QObject *)
{
    cxDateEditDataAbate->setDate(QDate::currentDate());
    cds_LinhaProducao.open();
    DBLookupComboBoxLinha->setKeyValue(cds_LinhaProducao.fieldByName(QStringLiteral("Id_Linha_Producao")).asFloat());
}

double TF_RMapeamentoRebaixamentoPHMaturacaoCamara::linhaProducao() const
{
    return DBLookupComboBoxLinha->keyValue().toDouble();
}

QDate TF_RMapeamentoRebaixamentoPHMaturacaoCamara::dataAbate() const
{
    return cxDateEditDataAbate->date();
}

int TF_RMapeamentoRebaixamentoPHMaturacaoCamara::PrepareReport()
{
    return m_run.prepare(linhaProducao(), dataAbate());
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::B_VisualizaClick(QObject *Sender)
{
    TCF_Print_Form7::B_VisualizaClick(Sender);
    PrepareReport();

    if (Sender == B_Visualiza) {
        ppRelatorio.setDeviceType(report::DeviceType::Screen);
        // The preview lives for this run only, also when it ends in an error.
        auto preview = std::make_unique<TCF_Preview7>(this);
        preview->Execute(&ppRelatorio);
    } else if (Sender == B_Imprime) {
        ppRelatorio.setDeviceType(report::DeviceType::Printer);
        ppRelatorio.print();
    }
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::PreencheTotais()
{
    // The date edit is read again for every printed row.
    m_run.PreencheTotais(dataAbate());
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::ppRelatorioBeforePrint(QObject *)
{
    m_run.loadLogoOnce();
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::ppDetailBand1BeforePrint(QObject *)
{
    PreencheTotais();
}
