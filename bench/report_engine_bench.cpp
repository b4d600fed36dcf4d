// The report engine on a plain table report: 12 columns (a number, a
// 40-character description, 10 counts with thousands separators), captions
// in the header of every page, sums in the summary, "Página N de M" in the
// footer. Reports pages per second, PDF bytes per page and memory per
// cached page. Goals: >= 100 pages/s, <= 100 KB per cached page,
// <= 15 KB of PDF per page.
#include "platform/dataset/ClientDataSet.h"
#include "platform/report/Devices.h"
#include "platform/report/Report.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace report;

constexpr int kCounts = 10;

// Fills an in-memory data set with values computed from row and column numbers, so runs with the
// same count measure the same data. A row has to list its values in the order of the fields:
// number, description, then the counts.
std::unique_ptr<dataset::ClientDataSet> tableRows(int count)
{
    using dataset::ClientDataSet;
    std::vector<dataset::DataField> fields{
        ClientDataSet::makeField("NUMERO", db::DataType::Double),
        ClientDataSet::makeField("DESCRICAO", db::DataType::String, 40)};
    for (int c = 1; c <= kCounts; ++c)
        fields.push_back(ClientDataSet::makeField(QStringLiteral("QTD%1").arg(c), db::DataType::Double));
    std::vector<std::vector<QVariant>> rows;
    rows.reserve(size_t(count));
    for (int i = 1; i <= count; ++i) {
        // The number is padded to six digits, so descriptions up to row 999999 have the same 38
        // characters and the cut at 40 leaves them whole.
        std::vector<QVariant> row{double(i),
                                  QStringLiteral("Descrição da linha %1 do relatório").arg(i, 6, 10, QChar('0')).left(40)};
        // The remainder keeps the counts between 0 and 1,999,999: row 1, column 1 gives 7919 +
        // 104729 = 112648. The sum is computed as an int, which holds it up to about 271,000 rows.
        for (int c = 1; c <= kCounts; ++c)
            row.push_back(double((i * 7919 + c * 104729) % 2'000'000));
        rows.push_back(std::move(row));
    }
    auto ds = std::make_unique<ClientDataSet>();
    ds->openWith(fields, std::move(rows));
    return ds;
}

// The report gets a plain pointer to the rows. Both benchmarks declare the rows before the report,
// so the rows are destroyed after it.
void buildTable(Report &r, dataset::ClientDataSet *ds)
{
    r.pipeline().setDataSet(ds);
    r.header().setHeight(16);
    r.detail().setHeight(4);
    r.footer().setHeight(5);
    r.summary().setHeight(6);
    auto &title = r.header().add<Label>("ppTitulo", 0, 1, 120, 7);
    title.setCaption("Relatório de desempenho");
    title.setFont("Arial", 14, true);
    // The counts start where the description ends, at 12 + 60 = 72. QTD1 covers 72 to 84; QTD10
    // starts at 72 + 9 * 12.5 = 184.5 and ends at 196.5. The 0.5 taken off the width is the gap
    // between neighbours.
    const double countLeft = 72, countWidth = 12.5;
    struct Col { QString field, caption; double left, width; TextAlign align; };
    std::vector<Col> cols{{"NUMERO", "Número", 0, 11, TextAlign::Right},
                          {"DESCRICAO", "Descrição", 12, 60, TextAlign::Left}};
    for (int c = 1; c <= kCounts; ++c)
        cols.push_back({QStringLiteral("QTD%1").arg(c), QStringLiteral("Qtd %1").arg(c),
                        countLeft + (c - 1) * countWidth, countWidth - 0.5, TextAlign::Right});
    for (const Col &col : cols) {
        auto &cap = r.header().add<Label>("ppCab" + col.field, col.left, 11, col.width, 4);
        cap.setCaption(col.caption);
        cap.setAlignment(col.align);
        cap.setFont("Arial", 8, true);
        auto &cell = r.detail().add<DBText>("ppTxt" + col.field, col.left, 0.2, col.width, 3.6);
        cell.setFieldName(col.field);
        cell.setAlignment(col.align);
        // The name prefix picks the columns that get a number format and a sum; NUMERO and
        // DESCRICAO get neither.
        if (col.field.startsWith("QTD")) {
            cell.setDisplayFormat("#,0;-#,0");
            auto &sum = r.summary().add<DBCalc>("ppSoma" + col.field, col.left, 1, col.width, 4);
            sum.setFieldName(col.field);
            sum.setDisplayFormat("#,0;-#,0");
            sum.setAlignment(TextAlign::Right);
            sum.setFont("Arial", 8, true);
        }
    }
    auto &rule = r.summary().add<Line>("ppLinhaTotal", 0, 0, r.printableWidth(), 0);
    rule.setOrientation(Line::Orientation::Horizontal);
    auto &pages = r.footer().add<SystemVariable>("ppPaginas", 150, 1, 47, 3.5);
    pages.setVariable(SystemVariable::Variable::PageSetDesc);
    pages.setAlignment(TextAlign::Right);
    auto &when = r.footer().add<SystemVariable>("ppEmissao", 0, 1, 50, 3.5);
    when.setVariable(SystemVariable::Variable::PrintDateTime);
}

// Rows and layout are made before the loop, so the time covers generation and the page walk, not
// the set-up. pages and pageBytes are set anew in each pass, so the counters describe the last
// document.
void BM_GenerateTable(benchmark::State &state)
{
    auto rows = tableRows(int(state.range(0)));
    Report r;
    buildTable(r, rows.get());
    int pages = 0;
    std::size_t pageBytes = 0;
    for (auto _ : state) {
        auto doc = r.generate();
        pages = doc->pageCount();
        pageBytes = 0;
        for (const Page &p : doc->pages)
            pageBytes += p.memoryBytes();
        benchmark::DoNotOptimize(doc.get());
    }
    state.SetItemsProcessed(state.iterations() * pages);
    state.counters["pages"] = pages;
    // kIsRate divides the total by the elapsed time: 20 pages in 50 iterations taking 4 s give
    // 1000 / 4 = 250 pages per second.
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["cached_KB_per_page"] = double(pageBytes) / pages / 1024.0;
}

void BM_GenerateTableToPdf(benchmark::State &state)
{
    auto rows = tableRows(int(state.range(0)));
    Report r;
    buildTable(r, rows.get());
    QTemporaryDir dir;
    const QString path = dir.filePath("tabela.pdf");
    int pages = 0;
    for (auto _ : state) {
        r.printToFile(path, DeviceType::Pdf);
        pages = r.cachedDocument()->pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = benchmark::Counter(double(pages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    // The size is read after the loop, while dir still exists: QTemporaryDir removes its folder
    // when it is destroyed.
    state.counters["pdf_KB_per_page"] = double(QFileInfo(path).size()) / pages / 1024.0;
}

// Arg is the row count read through state.range(0). UseRealTime bases the rates on wall-clock time
// instead of CPU time.
BENCHMARK(BM_GenerateTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GenerateTableToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin when QApplication is built, so this has to come first. A value
    // already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
