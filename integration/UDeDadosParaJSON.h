#pragma once
// One entry of a column-to-JSON field map: the plant data set's column, the
// traceability service's JSON field it feeds, and that field's JSON type.
#include <QString>

namespace integration {

// JSON types of the service's fields; the numeric values are part of the
// exchanged vocabulary and must not change.
enum class TJSONTipoCampo {
    tpString = 0,
    tpNumeric = 1,
    tpInteger = 2,
    tpBoolean = 3,
    tpDate = 4,
    tpDateTime = 5,
    tpMoney = 6
};

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(QString nomeColunaDataSet, QString nomeColunaAPI, TJSONTipoCampo tipo);
    ~TDeDadosParaJSON();
    TDeDadosParaJSON(const TDeDadosParaJSON &) = delete;
    TDeDadosParaJSON &operator=(const TDeDadosParaJSON &) = delete;

    // A single blank where the service field has no source column.
    const QString &NomeColunaDataSet() const { return m_nomeColunaDataSet; }
    void setNomeColunaDataSet(const QString &v) { m_nomeColunaDataSet = v; }
    const QString &NomeColunaAPI() const { return m_nomeColunaAPI; }
    void setNomeColunaAPI(const QString &v) { m_nomeColunaAPI = v; }
    TJSONTipoCampo TipoDoCampoJSON() const { return m_tipo; }
    void setTipoDoCampoJSON(TJSONTipoCampo v) { m_tipo = v; }

    // Entries alive right now, so callers can prove a release left none behind.
    static int liveCount();

private:
    QString m_nomeColunaDataSet;
    QString m_nomeColunaAPI;
    TJSONTipoCampo m_tipo;
};

}  // namespace integration
