#pragma once
// The eight field maps of the traceability service: which plant data-set
// column feeds which JSON field. They exist from the module's load to its
// unload and never change in between.
#include "integration/UDeDadosParaJSON.h"

#include <QString>
#include <memory>
#include <vector>

namespace integration {

// An unsorted list of keys, each owning its entry. The key is the entry's
// data-set column name, so several entries may share the single-blank key;
// a look-up by key finds the first. Entries keep the order they were added in.
class TMapaDadosParaJSON {
public:
    explicit TMapaDadosParaJSON(QString name) : m_name(std::move(name)) {}

    const QString &name() const { return m_name; }
    void add(std::unique_ptr<TDeDadosParaJSON> entry);
    int count() const { return int(m_entries.size()); }
    const QString &key(int i) const { return m_entries.at(size_t(i))->NomeColunaDataSet(); }
    const TDeDadosParaJSON &entry(int i) const { return *m_entries.at(size_t(i)); }
    int indexOf(const QString &key) const;               // -1 when absent
    const TDeDadosParaJSON *find(const QString &key) const;  // first match or null

private:
    QString m_name;
    std::vector<std::unique_ptr<TDeDadosParaJSON>> m_entries;
};

// The maps; null before buildFieldMaps() and after releaseFieldMaps().
extern TMapaDadosParaJSON *MapaEscalaAbate;
extern TMapaDadosParaJSON *MapaNotaFiscalProdutor;
extern TMapaDadosParaJSON *MapaCarcaca;
extern TMapaDadosParaJSON *MapaCarcacaPesoLote;
extern TMapaDadosParaJSON *MapaCarcacaPeso;
extern TMapaDadosParaJSON *MapaCarcacaLote;
extern TMapaDadosParaJSON *MapaLoteFornecedor;
extern TMapaDadosParaJSON *MapaCarcacaLado;

// Creates the eight maps in their fixed order and fills them entry by entry.
// Calling it while they exist rebuilds them.
void buildFieldMaps();
// Frees every entry, then every map, and clears the references.
void releaseFieldMaps();
bool fieldMapsBuilt();
// The eight maps in build order (empty when not built).
std::vector<const TMapaDadosParaJSON *> allFieldMaps();

}  // namespace integration
