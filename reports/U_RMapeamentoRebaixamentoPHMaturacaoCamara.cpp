#include "U_RMapeamentoRebaixamentoPHMaturacaoCamara.h"

TF_RMapeamentoRebaixamentoPHMaturacaoCamara::TF_RMapeamentoRebaixamentoPHMaturacaoCamara(QWidget *owner)
    : QDialog(owner)
{
    setObjectName(QStringLiteral("F_RMapeamentoRebaixamentoPHMaturacaoCamara"));
    setWindowTitle(QStringLiteral("R211 - Relatório Mapeamento Rebaixamento PH e Maturação"));
    resize(532, 218);
}

TF_RMapeamentoRebaixamentoPHMaturacaoCamara::~TF_RMapeamentoRebaixamentoPHMaturacaoCamara() = default;
