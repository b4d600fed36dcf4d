#pragma once
// Report R211 window: the user picks a production line and a slaughter date
// and previews or prints one line per chamber opening with its counts of
// carcass halves, per destination and for the domestic market.
#include "framework/C_Print_Form7.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/db/Query.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QStringList>

class QLabel;
namespace ui {
class LookupComboBox;
class NullableDateEdit;
}  // namespace ui

class TF_RMapeamentoRebaixamentoPHMaturacaoCamara : public TCF_Print_Form7 {
    Q_OBJECT
public:
    explicit TF_RMapeamentoRebaixamentoPHMaturacaoCamara(QWidget *owner = nullptr);
    ~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() override;

    // Published handlers.
    virtual void FormShow(QObject *Sender);
    void B_VisualizaClick(QObject *Sender) override;
    virtual void ppRelatorioBeforePrint(QObject *Sender);
    virtual void ppDetailBand1BeforePrint(QObject *Sender);

    // A run of the report without the screen or the printer (scheduled
    // exports): the same steps as "Visualiza" up to the output, which goes to
    // the caller. Returns the number of destinations of the run.
    int PrepareReport();

    // Parameter controls.
    QLabel *Label1 = nullptr;
    ui::LookupComboBox *DBLookupComboBoxLinha = nullptr;
    QLabel *Label2 = nullptr;
    ui::NullableDateEdit *cxDateEditDataAbate = nullptr;

    // Production lines offered.
    db::Query Q_LinhaProducao;
    dataset::ClientDataSet cds_LinhaProducao;

    // Report data.
    db::Query Q_Relatorio;
    dataset::ClientDataSet cds_Relatorio;
    db::Query Q_SiglasCabecalho;
    db::Query Q_Totais;

    // The printed page.
    report::Report ppRelatorio;

    // The report's parameters as the controls hold them.
    double linhaProducao() const;
    QDate dataAbate() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createComponents();
    void PreencheTotais();

    bool m_shown = false;
};
