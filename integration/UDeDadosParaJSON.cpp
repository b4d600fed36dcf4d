/*
 * Keeps a count of the entries alive, raised by the constructor and lowered by the destructor.
 */
#include "integration/UDeDadosParaJSON.h"

namespace integration {

namespace {
int g_liveEntries = 0;
}

TDeDadosParaJSON::TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaAPI,
                                   TJSONTipoCampo tipo)
    : m_nomeColunaDataSet(std::move(nomeColunaDataSet)),
      m_nomeColunaAPI(std::move(nomeColunaAPI)),
      m_tipo(tipo)
{
    // Copying is deleted, so no entry comes alive without passing here.
    ++g_liveEntries;
}

TDeDadosParaJSON::~TDeDadosParaJSON()
{
    --g_liveEntries;
}

int TDeDadosParaJSON::liveCount()
{
    return g_liveEntries;
}

}  // namespace integration
