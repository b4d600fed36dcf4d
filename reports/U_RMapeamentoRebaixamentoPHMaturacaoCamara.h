#pragma once
// Report R211 window: the user picks a production line and a slaughter date
// and previews or prints one line per chamber opening with its counts of
// carcass halves, per destination and for the domestic market.
#include "framework/C_Print_Form7.h"
#include "reports/R211Run.h"

#include <QDate>
#include <QStringList>

class QLabel;
namespace ui {
class LookupComboBox;
class NullableDateEdit;
}  // namespace ui

class TF_RMapeamentoRebaixamentoPHMaturacaoCamara : public TCF_Print_Form7 {
    Q_OBJECT
    // The list and the run behind the window's components, which keep their names below.
    r211::ProductionLines m_lines;
    r211::ReportRun m_run;

public:
    explicit TF_RMapeamentoRebaixamentoPHMaturacaoCamara(QWidget *owner = nullptr);
    ~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() override;

    // Published handlers.
    virtual void FormShow(QObject *Sender);
    void B_VisualizaClick(QObject *Sender) override;
    virtual void ppRelatorioBeforePrint(QObject *Sender);
    virtual void ppDetailBand1BeforePrint(QObject *Sender);

    // The steps of "Visualiza" before the output: the widget-free run
    // (r211::ReportRun::prepare) for the line and date the controls hold.
    // Returns the number of destinations of the run.
    int PrepareReport();

    // The module's connection is going away: the window's statements let go
    // of it, and each later one fails with the data layer's "not connected".
    void detachFromConnection();

    // Parameter controls.
    QLabel *Label1 = nullptr;
    ui::LookupComboBox *DBLookupComboBoxLinha = nullptr;
    QLabel *Label2 = nullptr;
    ui::NullableDateEdit *cxDateEditDataAbate = nullptr;

    // Production lines offered.
    db::Query &Q_LinhaProducao = m_lines.Q_LinhaProducao;
    dataset::ClientDataSet &cds_LinhaProducao = m_lines.cds_LinhaProducao;

    // Report data.
    db::Query &Q_Relatorio = m_run.Q_Relatorio;
    dataset::ClientDataSet &cds_Relatorio = m_run.cds_Relatorio;
    db::Query &Q_SiglasCabecalho = m_run.Q_SiglasCabecalho;
    db::Query &Q_Totais = m_run.Q_Totais;

    // The printed page.
    report::Report &ppRelatorio = m_run.ppRelatorio;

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
