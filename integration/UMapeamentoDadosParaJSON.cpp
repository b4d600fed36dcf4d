/*
 * Turns constant tables of column, field and type into eight lookup maps held in global pointers.
 * buildFieldMaps fills the pointers and releaseFieldMaps deletes the maps and sets the pointers
 * back to null, so the maps can be used only between those two calls. Lookups go by the source
 * column's name and scan the entries in table order. The list kReferences ties the parts together:
 * release and allFieldMaps both walk it, while the build names the maps one by one.
 */
#include "integration/UMapeamentoDadosParaJSON.h"

namespace integration {

// Null until buildFieldMaps has run and again after releaseFieldMaps. These pointers own their
// maps; code that copies one must drop the copy before the next build or release.
TMapaDadosParaJSON *MapaEscalaAbate = nullptr;
TMapaDadosParaJSON *MapaNotaFiscalProdutor = nullptr;
TMapaDadosParaJSON *MapaCarcaca = nullptr;
TMapaDadosParaJSON *MapaCarcacaPesoLote = nullptr;
TMapaDadosParaJSON *MapaCarcacaPeso = nullptr;
TMapaDadosParaJSON *MapaCarcacaLote = nullptr;
TMapaDadosParaJSON *MapaLoteFornecedor = nullptr;
TMapaDadosParaJSON *MapaCarcacaLado = nullptr;

// Takes ownership and appends, so the order of the calls is the order of the entries. Duplicate
// columns are accepted. The entry must not be null, since indexOf dereferences it without a test.
void TMapaDadosParaJSON::add(std::unique_ptr<TDeDadosParaJSON> entry)
{
    m_entries.push_back(std::move(entry));
}

// Linear scan by exact, case-sensitive name; the first match wins and -1 means none. In the map
// built from kEscalaAbate the key " " occurs several times and yields 6, the place of
// faz_num_lar_lau; the later blank entries can't be reached by key.
int TMapaDadosParaJSON::indexOf(const QString &key) const
{
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i]->NomeColunaDataSet() == key)
            return int(i);
    }
    return -1;
}

// The entry stays the map's own: the caller must not delete it or keep it beyond the map. Null
// when the column is absent.
const TDeDadosParaJSON *TMapaDadosParaJSON::find(const QString &key) const
{
    const int i = indexOf(key);
    return i < 0 ? nullptr : m_entries[size_t(i)].get();
}

namespace {

using T = TJSONTipoCampo;

// Holds pointers to string literals only, so the tables need no clean-up; makeMap turns the text
// into QStrings.
struct Row {
    const char *coluna;  // " " where the service field has no source column
    const char *api;
    TJSONTipoCampo tipo;
};

// The service's vocabulary, map by map, in the order the service documents it.
const Row kEscalaAbate[] = {
    {"NUMERO_ORDEM_PRODUCAO", "nr_op", T::tpString},
    {"DATA_ABATE", "dt_abate", T::tpDate},
    {"CNPJ_FRIGORIFICO", "cnpj_emp_destino", T::tpString},
    {"PROPRIEDADE_RURAL", "faz_nome", T::tpString},
    {"NUMERO_CAR", "faz_num_car", T::tpString},
    {"INCRA", "faz_num_incra", T::tpString},
    {" ", "faz_num_lar_lau", T::tpString},
    {" ", "faz_num_licenca_ambiental", T::tpString},
    {" ", "faz_num_licenca_operacao", T::tpString},
    {"NIRF", "faz_num_nirf", T::tpString},
    {" ", "faz_num_sisbov", T::tpString},
    {"PROPRIEDADE_ENDERECO", "faz_endereco", T::tpString},
    {"PROPRIEDADE_CIDADE", "faz_cidade", T::tpString},
    {"PROPRIEDADE_ESTADO", "faz_estado", T::tpString},
    {"PROPRIEDADE_CEP", "faz_cep", T::tpString},
    {"ID_LOTE_ECOTRACE", "nr_lote_abate", T::tpString},
    {"SEQUENCIA", "nr_escala_abate", T::tpString},
    {"SEQUENCIA_INICIAL_LOTE", "nr_seq_abate", T::tpString},
    {"CURRAIS", "nr_currais", T::tpString},
    {"SIGLA", "mercado", T::tpString},
    {"QUANTIDADE", "qtde", T::tpInteger},
    {"ESPECIE", "tipo_animal", T::tpString},
    {"GTAS", "gtas", T::tpString},
    {"NOME_PRODUTOR", "prod_nome_razaosocial", T::tpString},
    {"CNPJ_PROPRIEDADE", "prod_cpf_cnpj", T::tpString},
    {"INSCRICAO_PRODUTOR", "prod_num_ie", T::tpString},
    {"NUMERO_RG", "prod_rg", T::tpString},
    {"RG_ORGAO_EMISSOR", "prod_rg_orgaoemissor", T::tpString},
    {"DATA_NASCIMENTO_FORNECEDOR", "prod_dt_nascimento", T::tpDate},
    {"ENDERECO", "prod_endereco", T::tpString},
    {"CIDADE", "prod_cidade", T::tpString},
    {"UF", "prod_estado", T::tpString},
    {"CEP", "prod_cep", T::tpString},
    {"E_MAIL", "prod_email", T::tpString},
    {" ", "dt_alteracao_escala", T::tpDate},
    {"NUMERO_MONITORAMENTO_TAC", "id_monitoramento", T::tpString},
};

const Row kNotaFiscalProdutor[] = {
    {"CHAVE_ACESSO", "chave", T::tpString},
    {"NUMERO_NOTA_FISCAL_PRODUTOR", "numero", T::tpString},
    {"SERIE", "serie", T::tpString},
};

// Source columns are in lower case here and in upper case in kEscalaAbate. As the lookup heeds
// case, "DATA_ABATE" finds nothing in this map, while "data_abate" does.
const Row kCarcaca[] = {
    {"id_acabamento", "in_id_acabamento", T::tpInteger},
    {"id_conformacao", "in_id_conformacao", T::tpInteger},
    {"id_contusao", "in_flag_contusao", T::tpInteger},
    {"data_abate", "in_dt_abate", T::tpDate},
    {"id_destino_abate", "in_id_destino_abate", T::tpInteger},
    {"id_destino_mercado", "in_id_destino_mercado", T::tpNumeric},
    {"st_genero_animal", "in_st_genero_animal", T::tpString},
    {"st_forn_cpf_cnpj", "in_st_forn_cpf_cnpj", T::tpString},
    {"id_escala_abate", "in_nr_escala_abate", T::tpInteger},
    {"id_empresa_abate", "in_id_empresa_abate", T::tpString},
    {"st_forn_ie", "in_st_forn_ie", T::tpString},
    {"id_status_integracao", "in_id_status_integracao", T::tpInteger},
    {"nr_banda", "in_nr_banda", T::tpInteger},
    {"id_maturidade", "in_id_maturidade", T::tpInteger},
    {"nr_lote_abate", "in_nr_lote_abate", T::tpString},
    {"id_raca", "in_id_raca", T::tpInteger},
    {"nr_sequencial", "in_nr_sequencial", T::tpInteger},
    {"nr_sequencial_final", "in_nr_sequencial_final", T::tpInteger},
    {"st_sisbov", "in_st_sisbov", T::tpString},
    {"st_chip", "in_st_chip", T::tpString},
    {"peso", "in_peso", T::tpNumeric},
    {"in_dif", "in_dif", T::tpString},
    {"cod_barra_ind", "in_cod_barra_ind", T::tpString},
};

// The next two tables are subsets of this one: kCarcacaPeso lacks the lot, kCarcacaLote the
// weight. A change to a shared row belongs in all three.
const Row kCarcacaPesoLote[] = {
    {"DATA_ABATE", "in_dt_abate", T::tpDate},
    {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
    {"CARCACA", "in_nr_banda", T::tpInteger},
    {"PESO", "in_peso", T::tpNumeric},
    {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", T::tpString},
};

const Row kCarcacaPeso[] = {
    {"DATA_ABATE", "in_dt_abate", T::tpDate},
    {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
    {"CARCACA", "in_nr_banda", T::tpInteger},
    {"PESO", "in_peso", T::tpNumeric},
};

const Row kCarcacaLote[] = {
    {"DATA_ABATE", "in_dt_abate", T::tpDate},
    {"SEQUENCIA", "in_nr_sequencial", T::tpInteger},
    {"CARCACA", "in_nr_banda", T::tpInteger},
    {"ID_LOTE_ECOTRACE", "in_nr_lote_abate", T::tpString},
};

// Seven of these eight columns also occur in kCarcaca but feed other fields: data_abate goes to
// v_dt_abate here and to in_dt_abate there.
const Row kLoteFornecedor[] = {
    {"data_abate", "v_dt_abate", T::tpDate},
    {"st_forn_cpf_cnpj", "v_forn_cpf_cnpj", T::tpString},
    {"st_forn_ie", "v_forn_ie", T::tpString},
    {"forn_nfs", "v_forn_nfes", T::tpString},
    {"nr_lote_abate", "v_nr_lote_abate", T::tpString},
    {"nr_sequencial", "v_nr_sequencial", T::tpInteger},
    {"nr_sequencial_final", "v_nr_sequencial_final", T::tpInteger},
    {"id_escala_abate", "v_nr_escala_abate", T::tpInteger},
};

const Row kCarcacaLado[] = {
    {"dt_abate", "in_dt_abate", T::tpDate},
    {"nr_sequencial", "in_nr_sequencial", T::tpInteger},
    {"nr_lote_abate", "in_nr_lote_abate", T::tpString},
    {"nr_lado", "in_nr_lado", T::tpInteger},
};

// The array's length N is deduced from the table, so a row added there needs no change here. The
// map returned belongs to the caller.
template <size_t N>
TMapaDadosParaJSON *makeMap(const char *name, const Row (&rows)[N])
{
    auto *map = new TMapaDadosParaJSON(QString::fromLatin1(name));
    for (const Row &r : rows) {
        map->add(std::make_unique<TDeDadosParaJSON>(QString::fromLatin1(r.coluna),
                                                    QString::fromLatin1(r.api), r.tipo));
    }
    return map;
}

// Addresses of the global pointers, not their values, so that release can set them to null. A new
// map must be listed here as well as in buildFieldMaps, or it is neither released nor returned by
// allFieldMaps.
TMapaDadosParaJSON **const kReferences[] = {
    &MapaEscalaAbate,    &MapaNotaFiscalProdutor, &MapaCarcaca,        &MapaCarcacaPesoLote,
    &MapaCarcacaPeso,    &MapaCarcacaLote,        &MapaLoteFornecedor, &MapaCarcacaLado,
};

}  // namespace

void buildFieldMaps()
{
    // Without this a second build would overwrite the pointers and leak the earlier maps. It also
    // means that a rebuild invalidates map and entry pointers taken before it.
    releaseFieldMaps();
    MapaEscalaAbate = makeMap("MapaEscalaAbate", kEscalaAbate);
    MapaNotaFiscalProdutor = makeMap("MapaNotaFiscalProdutor", kNotaFiscalProdutor);
    MapaCarcaca = makeMap("MapaCarcaca", kCarcaca);
    MapaCarcacaPesoLote = makeMap("MapaCarcacaPesoLote", kCarcacaPesoLote);
    MapaCarcacaPeso = makeMap("MapaCarcacaPeso", kCarcacaPeso);
    MapaCarcacaLote = makeMap("MapaCarcacaLote", kCarcacaLote);
    MapaLoteFornecedor = makeMap("MapaLoteFornecedor", kLoteFornecedor);
    MapaCarcacaLado = makeMap("MapaCarcacaLado", kCarcacaLado);
}

void releaseFieldMaps()
{
    // Entries go with their map; destructors never throw, so one entry can
    // never stop the release of the next.
    for (TMapaDadosParaJSON **ref : kReferences) {
        // Deleting null does nothing, so a release before the first build, or a second one in a
        // row, is harmless.
        delete *ref;
        *ref = nullptr;
    }
}

// One pointer stands for all eight: a completed build sets them all and a release clears them all.
bool fieldMapsBuilt()
{
    return MapaEscalaAbate != nullptr;
}

// Lists the maps in the order of kReferences, leaving out null ones, so the result is empty before
// a build. The pointers are borrowed and last until the next build or release.
std::vector<const TMapaDadosParaJSON *> allFieldMaps()
{
    std::vector<const TMapaDadosParaJSON *> maps;
    for (TMapaDadosParaJSON **ref : kReferences) {
        if (*ref)
            maps.push_back(*ref);
    }
    return maps;
}

}  // namespace integration
