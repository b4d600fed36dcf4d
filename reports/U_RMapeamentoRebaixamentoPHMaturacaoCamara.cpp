#include "U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

#include "data/ServerLookups.h"
#include "data/U_Global_Library.h"
#include "framework/U_Preview7.h"
#include "platform/ui/Dispatch.h"
#include "platform/ui/LookupComboBox.h"
#include "platform/ui/NullableDateEdit.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211ReportLayout.h"
#include "reports/R211Statements.h"

#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <memory>

namespace {

// The heading fields hold four characters, as the row statement's literal of
// four blanks fixes them: a longer destination code is cut to its first four.
constexpr int kSiglaWidth = 4;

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
    : TCF_Print_Form7(owner),
      Q_LinhaProducao(moduleConnection()),
      Q_Relatorio(moduleConnection()),
      Q_SiglasCabecalho(moduleConnection()),
      Q_Totais(moduleConnection())
{
    createComponents();
}

TF_RMapeamentoRebaixamentoPHMaturacaoCamara::~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() = default;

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

    Q_LinhaProducao.setSql(r211::sqlLinhaProducao());
    cds_LinhaProducao.setProvider(&Q_LinhaProducao);

    Q_Relatorio.setSql(r211::sqlRelatorio());
    cds_Relatorio.setProvider(&Q_Relatorio);
    Q_SiglasCabecalho.setSql(r211::sqlSiglasCabecalho());
    Q_Totais.setSql(r211::sqlTotais());

    r211::buildReportLayout(ppRelatorio);
    ppRelatorio.pipeline().setDataSet(&cds_Relatorio);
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

namespace {

void bindDate(db::Query &q, const QDate &date)
{
    // An empty date edit passes its empty value, which matches no slaughter date.
    if (date.isValid())
        q.param(QStringLiteral("DATA_ABATE")).setAsDate(date);
    else
        q.param(QStringLiteral("DATA_ABATE")).setNull(db::ParamType::Date);
}

}  // namespace

int TF_RMapeamentoRebaixamentoPHMaturacaoCamara::PrepareReport()
{
    cds_Relatorio.close();
    Q_Relatorio.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(linhaProducao());
    bindDate(Q_Relatorio, dataAbate());
    cds_Relatorio.open();

    Q_SiglasCabecalho.close();
    Q_SiglasCabecalho.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(linhaProducao());
    bindDate(Q_SiglasCabecalho, dataAbate());
    Q_SiglasCabecalho.open();
    Q_SiglasCabecalho.first();

    int destinations = 0;
    for (; !Q_SiglasCabecalho.eof(); Q_SiglasCabecalho.next()) {
        ++destinations;
        if (destinations > r211::maxDestinationColumns)
            continue;  // the seventh and later destinations get no column
        const QString sigla = Q_SiglasCabecalho.fieldByName(QStringLiteral("SIGLA")).asString().left(kSiglaWidth);
        const QString heading = QStringLiteral("CABECALHO") + QString::number(destinations);
        for (cds_Relatorio.first(); !cds_Relatorio.eof(); cds_Relatorio.next()) {
            cds_Relatorio.edit();
            cds_Relatorio.fieldByName(heading).setValue(sigla);
            cds_Relatorio.post();
        }
    }
    r211::applyColumnLayout(ppRelatorio, r211::computeColumnLayout(destinations));
    cds_Relatorio.first();
    return destinations;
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
    Q_SiglasCabecalho.first();
    for (int k = 1; k <= r211::maxDestinationColumns && !Q_SiglasCabecalho.eof(); ++k) {
        Q_Totais.close();
        Q_Totais.param(QStringLiteral("ID_CAMARA")).setAsFloat(cds_Relatorio.fieldByName(QStringLiteral("ID_CAMARA")).asFloat());
        bindDate(Q_Totais, dataAbate());
        Q_Totais.param(QStringLiteral("ID_LINHA_PRODUCAO"))
            .setAsFloat(cds_Relatorio.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat());
        Q_Totais.param(QStringLiteral("ID_DESTINO_ABATE"))
            .setAsFloat(Q_SiglasCabecalho.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat());
        Q_Totais.open();
        cds_Relatorio.edit();
        // An empty sum (no such half) reads as 0.
        cds_Relatorio.fieldByName(QStringLiteral("TOTAL") + QString::number(k))
            .setValue(Q_Totais.fieldByName(QStringLiteral("QTDE")).asFloat());
        cds_Relatorio.post();
        Q_SiglasCabecalho.next();
    }
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::ppRelatorioBeforePrint(QObject *)
{
    auto *image = ppRelatorio.find<report::Image>(QStringLiteral("ppImage1"));
    if (!image || !image->isVisible() || image->tag() != 0)
        return;
    // Tag first: a logo that fails to load is not tried again in this window.
    image->setTag(1);
    try {
        const QImage logo = LogotipoEmpresa();
        if (logo.isNull())
            image->clearPicture();
        else
            image->setPicture(logo);
    } catch (...) {
        // The page prints without a logo.
    }
}

void TF_RMapeamentoRebaixamentoPHMaturacaoCamara::ppDetailBand1BeforePrint(QObject *)
{
    PreencheTotais();
}
