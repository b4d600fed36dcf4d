// The eight field maps against the service's published table, entry by entry,
// and their lifecycle (built, released, nothing left allocated).
#include "integration/UMapeamentoDadosParaJSON.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace integration;

namespace {

// "# MapName" starts a map; entry lines are "column|api field|type"; a column of
// one blank means no source column.
const char *const kExpected = R"(# MapaEscalaAbate
NUMERO_ORDEM_PRODUCAO|nr_op|tpString
DATA_ABATE|dt_abate|tpDate
CNPJ_FRIGORIFICO|cnpj_emp_destino|tpString
PROPRIEDADE_RURAL|faz_nome|tpString
NUMERO_CAR|faz_num_car|tpString
INCRA|faz_num_incra|tpString
 |faz_num_lar_lau|tpString
 |faz_num_licenca_ambiental|tpString
 |faz_num_licenca_operacao|tpString
NIRF|faz_num_nirf|tpString
 |faz_num_sisbov|tpString
PROPRIEDADE_ENDERECO|faz_endereco|tpString
PROPRIEDADE_CIDADE|faz_cidade|tpString
PROPRIEDADE_ESTADO|faz_estado|tpString
PROPRIEDADE_CEP|faz_cep|tpString
ID_LOTE_ECOTRACE|nr_lote_abate|tpString
SEQUENCIA|nr_escala_abate|tpString
SEQUENCIA_INICIAL_LOTE|nr_seq_abate|tpString
CURRAIS|nr_currais|tpString
SIGLA|mercado|tpString
QUANTIDADE|qtde|tpInteger
ESPECIE|tipo_animal|tpString
GTAS|gtas|tpString
NOME_PRODUTOR|prod_nome_razaosocial|tpString
CNPJ_PROPRIEDADE|prod_cpf_cnpj|tpString
INSCRICAO_PRODUTOR|prod_num_ie|tpString
NUMERO_RG|prod_rg|tpString
RG_ORGAO_EMISSOR|prod_rg_orgaoemissor|tpString
DATA_NASCIMENTO_FORNECEDOR|prod_dt_nascimento|tpDate
ENDERECO|prod_endereco|tpString
CIDADE|prod_cidade|tpString
UF|prod_estado|tpString
CEP|prod_cep|tpString
E_MAIL|prod_email|tpString
 |dt_alteracao_escala|tpDate
NUMERO_MONITORAMENTO_TAC|id_monitoramento|tpString
# MapaNotaFiscalProdutor
CHAVE_ACESSO|chave|tpString
NUMERO_NOTA_FISCAL_PRODUTOR|numero|tpString
SERIE|serie|tpString
# MapaCarcaca
id_acabamento|in_id_acabamento|tpInteger
id_conformacao|in_id_conformacao|tpInteger
id_contusao|in_flag_contusao|tpInteger
data_abate|in_dt_abate|tpDate
id_destino_abate|in_id_destino_abate|tpInteger
id_destino_mercado|in_id_destino_mercado|tpNumeric
st_genero_animal|in_st_genero_animal|tpString
st_forn_cpf_cnpj|in_st_forn_cpf_cnpj|tpString
id_escala_abate|in_nr_escala_abate|tpInteger
id_empresa_abate|in_id_empresa_abate|tpString
st_forn_ie|in_st_forn_ie|tpString
id_status_integracao|in_id_status_integracao|tpInteger
nr_banda|in_nr_banda|tpInteger
id_maturidade|in_id_maturidade|tpInteger
nr_lote_abate|in_nr_lote_abate|tpString
id_raca|in_id_raca|tpInteger
nr_sequencial|in_nr_sequencial|tpInteger
nr_sequencial_final|in_nr_sequencial_final|tpInteger
st_sisbov|in_st_sisbov|tpString
st_chip|in_st_chip|tpString
peso|in_peso|tpNumeric
in_dif|in_dif|tpString
cod_barra_ind|in_cod_barra_ind|tpString
# MapaCarcacaPesoLote
DATA_ABATE|in_dt_abate|tpDate
SEQUENCIA|in_nr_sequencial|tpInteger
CARCACA|in_nr_banda|tpInteger
PESO|in_peso|tpNumeric
ID_LOTE_ECOTRACE|in_nr_lote_abate|tpString
# MapaCarcacaPeso
DATA_ABATE|in_dt_abate|tpDate
SEQUENCIA|in_nr_sequencial|tpInteger
CARCACA|in_nr_banda|tpInteger
PESO|in_peso|tpNumeric
# MapaCarcacaLote
DATA_ABATE|in_dt_abate|tpDate
SEQUENCIA|in_nr_sequencial|tpInteger
CARCACA|in_nr_banda|tpInteger
ID_LOTE_ECOTRACE|in_nr_lote_abate|tpString
# MapaLoteFornecedor
data_abate|v_dt_abate|tpDate
st_forn_cpf_cnpj|v_forn_cpf_cnpj|tpString
st_forn_ie|v_forn_ie|tpString
forn_nfs|v_forn_nfes|tpString
nr_lote_abate|v_nr_lote_abate|tpString
nr_sequencial|v_nr_sequencial|tpInteger
nr_sequencial_final|v_nr_sequencial_final|tpInteger
id_escala_abate|v_nr_escala_abate|tpInteger
# MapaCarcacaLado
dt_abate|in_dt_abate|tpDate
nr_sequencial|in_nr_sequencial|tpInteger
nr_lote_abate|in_nr_lote_abate|tpString
nr_lado|in_nr_lado|tpInteger
)";

// Has no default branch, so a compiler that checks switches over enums can point out a newly added
// type. A value outside the enumerators yields "?", which matches no line of the table.
QString typeName(TJSONTipoCampo t)
{
    switch (t) {
    case TJSONTipoCampo::tpString: return "tpString";
    case TJSONTipoCampo::tpNumeric: return "tpNumeric";
    case TJSONTipoCampo::tpInteger: return "tpInteger";
    case TJSONTipoCampo::tpBoolean: return "tpBoolean";
    case TJSONTipoCampo::tpDate: return "tpDate";
    case TJSONTipoCampo::tpDateTime: return "tpDateTime";
    case TJSONTipoCampo::tpMoney: return "tpMoney";
    }
    return "?";
}

// The built maps written in the expected table's own form.
QString dumpMaps()
{
    // Keeps the order of the maps and of the entries within them, so a reordering fails the
    // comparison just as a wrong name does. Every line ends in a newline, as in the expected text,
    // so both split into the same number of pieces with an empty last one.
    QString out;
    for (const TMapaDadosParaJSON *map : allFieldMaps()) {
        out += "# " + map->name() + "\n";
        for (int i = 0; i < map->count(); ++i) {
            const TDeDadosParaJSON &e = map->entry(i);
            // The dump prints the entry's own column name, so a key that had drifted away from it
            // would go unnoticed without this check.
            EXPECT_EQ(map->key(i), e.NomeColunaDataSet());
            // An entry without a source column keeps its single blank, as in "
            // |faz_num_sisbov|tpString".
            out += e.NomeColunaDataSet() + "|" + e.NomeColunaAPI() + "|" +
                   typeName(e.TipoDoCampoJSON()) + "\n";
        }
    }
    return out;
}

// The maps are global, so each test builds them afresh and releases them afterwards. The lifecycle
// test below starts by demanding that no entry is alive, which fails if a test leaves its maps
// behind.
class FieldMaps : public ::testing::Test {
protected:
    void SetUp() override { buildFieldMaps(); }
    void TearDown() override { releaseFieldMaps(); }
};

}  // namespace

TEST_F(FieldMaps, EveryMapMatchesTheServiceTableEntryByEntry)
{
    const QStringList expected = QString::fromUtf8(kExpected).split('\n');
    const QStringList actual = dumpMaps().split('\n');
    // Stops here on a difference in length, because the loop indexes `actual` by the positions of
    // `expected`. The table has 8 map headings, 87 entries and the empty piece after the last
    // newline, 96 in all.
    ASSERT_EQ(actual.size(), expected.size());
    // Compares line by line, so one wrong entry is reported by itself; the number counts from the
    // first heading of the table as 1.
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

// The table test compares type names only and would still pass if the enumerators were renumbered.
// This test pins the numbers themselves, so a new type cannot be inserted between the existing
// ones.
TEST_F(FieldMaps, EnumValuesAreTheExchangedNumbers)
{
    EXPECT_EQ(int(TJSONTipoCampo::tpString), 0);
    EXPECT_EQ(int(TJSONTipoCampo::tpNumeric), 1);
    EXPECT_EQ(int(TJSONTipoCampo::tpInteger), 2);
    EXPECT_EQ(int(TJSONTipoCampo::tpBoolean), 3);
    EXPECT_EQ(int(TJSONTipoCampo::tpDate), 4);
    EXPECT_EQ(int(TJSONTipoCampo::tpDateTime), 5);
    EXPECT_EQ(int(TJSONTipoCampo::tpMoney), 6);
}

// Several entries may share the blank key. A lookup by key returns the first of them; the others
// can be reached only by index.
TEST_F(FieldMaps, BlankKeyLooksUpTheFirstEntryOnly)
{
    // ASSERT, since the pointer is dereferenced on the next line.
    ASSERT_NE(MapaEscalaAbate, nullptr);
    EXPECT_EQ(MapaEscalaAbate->count(), 36);
    int blanks = 0;
    for (int i = 0; i < MapaEscalaAbate->count(); ++i)
        blanks += MapaEscalaAbate->key(i) == " ";
    // The blanks are at indexes 6, 7, 8, 10 and 34 of the table, which is why the lookups below
    // expect 6 and its API name.
    EXPECT_EQ(blanks, 5);
    ASSERT_NE(MapaEscalaAbate->find(" "), nullptr);
    EXPECT_EQ(MapaEscalaAbate->find(" ")->NomeColunaAPI(), "faz_num_lar_lau");
    EXPECT_EQ(MapaEscalaAbate->indexOf(" "), 6);
    // Keys compare with case: the carcass maps use lower-case column names.
    EXPECT_EQ(MapaCarcaca->find("PESO"), nullptr);
    // The same text is found here because this map spells the column in upper case, while
    // MapaCarcaca has it as "peso".
    ASSERT_NE(MapaCarcacaPeso->find("PESO"), nullptr);
    EXPECT_EQ(MapaCarcacaPeso->find("PESO")->NomeColunaAPI(), "in_peso");
}

// A plain TEST without the fixture, as it has to see the state before the first build and after
// the release.
TEST(FieldMapLifecycle, ReleaseLeavesNothingAllocatedAndRebuildWorks)
{
    // The later counts are absolute, so they mean something only when nothing is alive at the
    // start.
    ASSERT_EQ(TDeDadosParaJSON::liveCount(), 0);
    buildFieldMaps();
    EXPECT_TRUE(fieldMapsBuilt());
    EXPECT_EQ(allFieldMaps().size(), 8u);
    // One live object per entry, with the maps in table order; the sum is 87.
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 36 + 3 + 23 + 5 + 4 + 4 + 8 + 4);
    // A second build must not leak the first set of entries.
    buildFieldMaps();
    // Still 87: if the first set were kept alive, the count would be 174.
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 87);
    releaseFieldMaps();
    EXPECT_FALSE(fieldMapsBuilt());
    EXPECT_TRUE(allFieldMaps().empty());
    // The release must also reset the global map pointers, or they would dangle; this one stands
    // for the rest.
    EXPECT_EQ(MapaCarcacaLado, nullptr);
    EXPECT_EQ(TDeDadosParaJSON::liveCount(), 0);
}
