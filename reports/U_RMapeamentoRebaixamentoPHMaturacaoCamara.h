#pragma once
// Report R211 window: production line and slaughter date, previewed or printed.
#include <QDialog>

class TF_RMapeamentoRebaixamentoPHMaturacaoCamara : public QDialog {
    Q_OBJECT
public:
    explicit TF_RMapeamentoRebaixamentoPHMaturacaoCamara(QWidget *owner = nullptr);
    ~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() override;
};
