#pragma once
// The SQL texts of report R211, line by line as the report's queries hold
// them. They are the report's business rules: keep them verbatim.
#include <QStringList>

namespace r211 {

QStringList sqlLinhaProducao();    // Q_LinhaProducao: the lines the user may choose
QStringList sqlRelatorio();        // Q_Relatorio: one row per chamber opening
QStringList sqlSiglasCabecalho();  // Q_SiglasCabecalho: the day's destinations
QStringList sqlTotais();           // Q_Totais: one destination in one chamber

}  // namespace r211
