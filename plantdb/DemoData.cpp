/*
 * Generates the rows of a demo plant from a seed and passes them to sinks that the caller
 * supplies, so the generator does not depend on the kind of database. fillDemo settles the sizes
 * and writes the fixed tables, then fillDays adds lots, openings, records, halves and anomalies
 * day by day; a Loader holds the sinks and counts the rows. One Random supplies all the chance, so
 * the order of the draws is part of the result: a draw added, dropped or moved can change the rows
 * that follow. generateDemo runs this for SQLite in one transaction and refreshes the statistics
 * after the commit.
 */
#include "plantdb/DemoData.h"

#include "plantdb/PreparedInsert.h"
#include "plantdb/Schema.h"
#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <random>

namespace plantdb {
namespace {

// Random numbers whose sequence depends only on the seed (no library
// distribution objects, whose algorithms may differ between builds).
class Random {
public:
    // The C++ standard fixes the output of mt19937_64 for a given seed, which is what makes the
    // rows repeatable across builds.
    explicit Random(quint64 seed) : m_engine(seed) {}
    // 0 .. n-1
    int below(int n) { return int(m_engine() % quint64(n)); }
    // Both ends are included: between(30, 50) is 30 + below(21). lo must not exceed hi, since
    // below needs a positive n.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // Keeps the top 53 bits, as many as a double holds exactly, and scales them to 0 up to but not
    // including 1. So p = 0 never succeeds and p = 1 always does, and one number is drawn whatever
    // p is.
    bool chance(double p) { return double(m_engine() >> 11) * 0x1.0p-53 < p; }

private:
    std::mt19937_64 m_engine;
};

struct DestinationDef {
    int id;
    const char *sigla;
    const char *descricao;
    int mercadoInterno;
    // Relative, not a percentage: the weights add up to 90, so MI with 40 gets about 44 % of the
    // draws.
    int weight;  // how often lots go there
};

const DestinationDef kDestinations[] = {
    {1, "UE", "UNIAO EUROPEIA", 0, 8},
    {2, "CHN", "CHINA", 0, 14},
    {3, "RUS", "RUSSIA", 0, 5},
    {4, "HL", "COTA HILTON", 0, 4},
    {5, "EUA", "ESTADOS UNIDOS", 0, 6},
    {6, "MI", "MERCADO INTERNO", 1, 40},
    {7, "ARAB", "ARABIA SAUDITA", 0, 3},
    {8, "CHL", "CHILE", 0, 4},
    {9, "MIC", "MERCADO INTERNO CONGELADO", 1, 6},
};
// A destination code the classification may write that the table does not hold.
constexpr int kUnknownDestination = 99;

struct LineDef {
    int id;
    int company;
    const char *descricao;
    const char *sif;         // nullptr: NULL
    const char *local;       // nullptr: NULL
    int ativa;
    const char *tipo;
};

// Only active lines of type M get openings and records, which are 1, 2 and 5 for either size. The
// others appear just as rows of LINHA_PRODUCAO, with NULLs and inactive lines among them.
const LineDef kLines[] = {
    {1, 1, "ABATE BOVINOS", "1940", "Unidade Campo Grande", 1, "M"},
    {2, 1, "ABATE NOVILHAS", nullptr, "Unidade Campo Grande - Anexo", 1, "M"},
    {3, 1, "DESOSSA BOVINOS", "1940", "Unidade Campo Grande", 1, "D"},
    {4, 1, "ABATE LINHA ANTIGA", "1940", nullptr, 0, "M"},
    {5, 2, "ABATE BOVINOS FILIAL", "2503", nullptr, 1, "M"},
    {6, 2, "MIUDOS", "2503", nullptr, 1, "C"},
    {7, 3, "ABATE OVINOS", "3310", "Unidade Bage", 0, "M"},
};

struct CompanyDef {
    int code;
    const char *razao;
    const char *sif;
    const char *cidade;
    const char *uf;
    // Written as 0xRRGGBB. As 0 stands for no logo, pure black cannot be chosen.
    quint32 logoColour;  // 0: no logo
};

// The sizes select companies by code <= companies, so the codes have to run upwards from 1; the
// small plant takes 1 and 2.
const CompanyDef kCompanies[] = {
    {1, "ZARKO ALIMENTOS S.A.", "1940", "Campo Grande", "MS", 0x8B1A1A},
    {2, "ZARKO ALIMENTOS S.A. - FILIAL", "2503", "Três Lagoas", "MS", 0x1A4F8B},
    {3, "ZARKO SUL LTDA.", "3310", "Bagé", "RS", 0},
};

struct Sizes {
    int companies;
    int chambers;
    int openingsPerLine;
    int halvesMin, halvesMax;  // per opening
    int lotsPerLine;
};

// The values follow the field order of Sizes. Small gives 3 lines x 4 openings x 40 halves on
// average, about 480 a day; large gives 3 x 20 x 100, about 6,000.
Sizes sizesFor(DemoSize size)
{
    if (size == DemoSize::Large)
        return {3, 40, 20, 70, 130, 12};
    return {2, 12, 4, 30, 50, 3};
}

Sizes sizesFor(const DemoOptions &o)
{
    Sizes s = sizesFor(o.size);
    if (o.chambers > 0)
        s.chambers = o.chambers;
    if (o.openingsPerLine > 0)
        s.openingsPerLine = o.openingsPerLine;
    if (o.halvesPerOpening > 0) {
        // Multiplies before dividing to keep integer precision: 40 gives 28 to 52. For 1 the lower
        // end would be 0, so both ends are held at 1 or more and the range never turns upside
        // down.
        s.halvesMin = std::max(1, o.halvesPerOpening * 7 / 10);
        s.halvesMax = std::max(s.halvesMin, o.halvesPerOpening * 13 / 10);
    }
    return s;
}

// A null pointer becomes an invalid QVariant, which stands for NULL. The text is read as UTF-8
// because some city names have accents.
QVariant opt(const char *text) { return text ? QVariant(QString::fromUtf8(text)) : QVariant(); }

// Owns the sinks, but only refers to the factory and the counts, so both must outlive it.
class Loader {
public:
    Loader(const SinkFactory &sinks, RowCounts &counts) : m_sinks(sinks), m_counts(counts) {}

    // The schema and table must be known to findTable. The returned reference stays good while
    // further sinks are added, because the vector moves only the unique_ptr and not the sink it
    // owns.
    RowSink &into(const char *schema, const char *table, const QStringList &columns)
    {
        const Table *t = findTable(QString::fromLatin1(schema), QString::fromLatin1(table));
        m_inserts.push_back({t->qualifiedName(), m_sinks(*t, columns)});
        return *m_inserts.back().second;
    }
    void insert(RowSink &ins, const std::vector<QVariant> &values)
    {
        // Counted only once the sink has taken the row, so a throwing insert is not counted. The
        // table's name is found by the sink's address, and a table without rows gets no entry in
        // the counts.
        ins.insert(values);
        for (auto &[name, p] : m_inserts)
            if (p.get() == &ins)
                ++m_counts[name];
    }

private:
    const SinkFactory &m_sinks;
    RowCounts &m_counts;
    std::vector<std::pair<QString, std::unique_ptr<RowSink>>> m_inserts;
};

int weightedDestination(Random &rnd)
{
    int total = 0;
    for (const auto &d : kDestinations)
        total += d.weight;
    // Walks the table and takes off each weight until the pick falls inside one. A pick of 25
    // leaves 17 after UE and 3 after CHN, and 3 is below 5, so it is RUS.
    int pick = rnd.below(total);
    for (const auto &d : kDestinations) {
        if (pick < d.weight)
            return d.id;
        pick -= d.weight;
    }
    // Not reached, as the pick is below the sum of the weights; it gives every path a return
    // value.
    return kDestinations[0].id;
}

// A destination written by the pH or final classification, or none.
QVariant classification(Random &rnd, double share)
{
    if (!rnd.chance(share))
        return QVariant();
    // This is 3 % of the written values. With a share of 0.15, about 85 % are NULL, 0.45 % hold
    // the unknown code and the rest a real destination.
    if (rnd.chance(0.03))
        return QVariant(qint64(kUnknownDestination));
    return QVariant(qint64(weightedDestination(rnd)));
}

void fillDays(Loader &ld, Random &rnd, const DemoOptions &o, const Sizes &sz)
{
    RowSink &lotIns = ld.into("ZARKO_PEC", "LOTE_ABATE", {"ID_LOTE_ABATE", "NUMERO_LOTE", "ID_DESTINO_ABATE"});
    RowSink &recIns = ld.into("ZARKO_PEC", "REGISTRO_ABATE",
                                     {"ID_REGISTRO_ABATE", "ID_LOTE_ABATE", "SEQUENCIAL", "PROCEDENCIA_PH",
                                      "PROCEDENCIA_PH_B", "PROCEDENCIA_CLASSFINAL"});
    RowSink &openIns = ld.into("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA",
                                      {"ID_HISTORICO_ABERTURA_CAMARA", "ID_CAMARA", "ID_LINHA_PRODUCAO", "DATA_ABATE"});
    RowSink &itemIns = ld.into("ZARKO_PEC", "HISTORICO_ABERTURA_CAMARA_ITEM",
                                      {"ID_HISTORICO_ABERTURA_CAMARA_ITEM", "ID_HISTORICO_ABERTURA_CAMARA",
                                       "ID_REGISTRO_ABATE", "BANDA"});
    RowSink &anomIns = ld.into("ZARKO_PEC", "HISTORICO_ANOMALIA",
                                      {"ID_HISTORICO_ANOMALIA", "ID_REGISTRO_ABATE", "MOTIVO_DESCLASSIFICACAO"});

    std::vector<int> slaughterLines;
    for (const LineDef &l : kLines)
        if (l.company <= sz.companies && l.ativa == 1 && QLatin1String(l.tipo) == QLatin1String("M"))
            slaughterLines.push_back(l.id);

    // The ids run on over all days and lines and are raised before use, so they start at 1 and
    // stay unique.
    qint64 lotId = 0, recId = 0, openId = 0, itemId = 0, anomId = 0;
    const QDate end = o.end.isValid() ? o.end : QDate::currentDate();
    std::vector<int> chambers(size_t(sz.chambers));
    // Counts down so that the oldest day comes first and the last pass, day 0, is the end date
    // itself.
    for (int day = o.days - 1; day >= 0; --day) {
        if (o.progress)
            o.progress(o.days - 1 - day, o.days);
        const QDate date = end.addDays(-day);
        for (int line : slaughterLines) {
            // The day's chambers for this line; now and then one is opened twice.
            for (int i = 0; i < sz.chambers; ++i)
                chambers[size_t(i)] = i + 1;
            // A Fisher-Yates shuffle of the freshly reset list. The first entries then serve as
            // the day's chambers, without a repeat.
            for (int i = sz.chambers - 1; i > 0; --i)
                std::swap(chambers[size_t(i)], chambers[size_t(rnd.below(i + 1))]);
            // Capped at the number of chambers, since each opening reads its own entry of the
            // shuffled list.
            const int openings = std::min(sz.openingsPerLine, sz.chambers);
            std::vector<qint64> openingIds;
            std::vector<int> openingHalves;
            for (int k = 0; k < openings; ++k) {
                int chamber = chambers[size_t(k)];
                // Only the last of several openings may reuse the first chamber. The earlier tests
                // cut the condition short, so the other openings draw no number here.
                if (k == openings - 1 && openings > 1 && rnd.chance(0.08))
                    chamber = chambers[0];
                // The 100 matches the chamber ids that fillDemo gives out: chamber 3 has id 103.
                ld.insert(openIns, {++openId, 100 + chamber, line, date});
                openingIds.push_back(openId);
                // Now and then an opening stays empty (opened, nothing hung).
                openingHalves.push_back(rnd.chance(0.02) ? 0 : rnd.between(sz.halvesMin, sz.halvesMax));
            }

            std::vector<qint64> lots;
            for (int k = 0; k < sz.lotsPerLine; ++k) {
                // The lot number starts again at 1 for each line and day, while the id goes on.
                // Lots are written before the records that refer to them.
                ld.insert(lotIns, {++lotId, k + 1, weightedDestination(rnd)});
                lots.push_back(lotId);
            }

            // Records come in pairs of halves; each half goes to an opening with room.
            int sequence = 0;
            for (size_t k = 0; k < openingIds.size(); ++k) {
                int room = openingHalves[k];
                // Each pass makes one record and takes at least one place, so the loop ends; an
                // opening that drew 0 starts no record.
                while (room > 0) {
                    ++recId;
                    // A braced list is evaluated from left to right, so the lot is drawn first,
                    // then the three classifications. Moving these draws into ordinary function
                    // arguments would leave their order to the compiler.
                    ld.insert(recIns, {recId, lots[size_t(rnd.below(int(lots.size())))], ++sequence,
                                       classification(rnd, 0.15), classification(rnd, 0.15),
                                       classification(rnd, 0.20)});
                    ld.insert(itemIns, {++itemId, openingIds[k], recId, 1});
                    --room;
                    // The other half mostly hangs beside it; some go elsewhere, a few are condemned.
                    const bool condemned = rnd.chance(0.01);
                    if (condemned) {
                        // half 2 never reached a chamber
                    } else if (room > 0 && rnd.chance(0.9)) {
                        ld.insert(itemIns, {++itemId, openingIds[k], recId, 2});
                        --room;
                    } else {
                        // Any opening of this line and day may be drawn, even the same one, and
                        // its room is not reduced. The drawn counts therefore steer how many
                        // records are made and are no upper limit.
                        const size_t other = size_t(rnd.below(int(openingIds.size())));
                        ld.insert(itemIns, {++itemId, openingIds[other], recId, 2});
                    }
                    // Each test draws one number whatever its outcome, so changing a rate changes
                    // the anomalies and leaves lots, records and halves as they were.
                    if (rnd.chance(o.phRate))
                        ld.insert(anomIns, {++anomId, recId, QStringLiteral("PH")});
                    if (rnd.chance(o.maturationRate))
                        ld.insert(anomIns, {++anomId, recId, QStringLiteral("MAT-NC")});
                    if (rnd.chance(0.01))
                        ld.insert(anomIns, {++anomId, recId, QStringLiteral("CONTUSAO")});
                }
            }
        }
    }
}

}  // namespace

// Takes the size alone, because no override in DemoOptions changes the number of companies; the
// codes are therefore those fillDemo inserts.
std::vector<qint64> demoCompanies(DemoSize size)
{
    std::vector<qint64> out;
    for (const CompanyDef &c : kCompanies)
        if (c.code <= sizesFor(size).companies)
            out.push_back(c.code);
    return out;
}

QByteArray makeBmpLogo(int width, int height, quint32 rgb)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(qRgb(0xF4, 0xF1, 0xEA));
    // Splits 0xRRGGBB into its bytes: 0x8B1A1A becomes 139, 26, 26.
    const QRgb ink = qRgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    // A framed badge with a diagonal band: recognisable, and cheap to draw pixel by pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool frame = x < 2 || y < 2 || x >= width - 2 || y >= height - 2;
            // The band moves right by one pixel per row. At 120 x 48 it covers x from 23 to 37 in
            // the top row and from 70 to 84 in the bottom one.
            const bool band = std::abs((x - width / 4) - y) < height / 6;
            if (frame || band)
                img.setPixel(x, y, ink);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A buffer has no file name to tell the format, so it is named here.
    img.save(&buffer, "BMP");
    return bytes;
}

RowCounts fillDemo(const SinkFactory &sinks, const DemoOptions &options)
{
    RowCounts counts;
    const Sizes sz = sizesFor(options);
    Random rnd(options.seed);
    // The sinks live in this object and are gone when fillDemo returns, which is before
    // generateDemo commits.
    Loader ld(sinks, counts);
    RowSink &emp = ld.into("ZARKO_FIS", "EMPRESA",
                           {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "SIF", "CIDADE", "UF", "LOGOTIPO"});
    for (const CompanyDef &c : kCompanies)
        if (c.code <= sz.companies)
            ld.insert(emp, {c.code, opt(c.razao), opt(c.sif), opt(c.cidade), opt(c.uf),
                            c.logoColour ? QVariant(makeBmpLogo(120, 48, c.logoColour)) : QVariant()});

    RowSink &lin = ld.into("ZARKO_PCP", "LINHA_PRODUCAO",
                           {"ID_LINHA_PRODUCAO", "CODIGO_EMPRESA", "DESCRICAO", "SIF", "LOCAL_PRODUCAO",
                            "ATIVA", "TIPO_PROCESSO"});
    for (const LineDef &l : kLines)
        if (l.company <= sz.companies)
            ld.insert(lin, {l.id, l.company, opt(l.descricao), opt(l.sif), opt(l.local), l.ativa, opt(l.tipo)});

    RowSink &cam = ld.into("ZARKO_MAT", "CAMARA", {"ID_CAMARA", "NUMERO_CAMARA", "DESCRICAO"});
    // The number is padded to two digits, so chamber 3 is described as 03; from 100 on it simply
    // grows longer.
    for (int i = 1; i <= sz.chambers; ++i)
        ld.insert(cam, {100 + i, i, QStringLiteral("CAMARA DE MATURACAO %1").arg(i, 2, 10, QLatin1Char('0'))});

    RowSink &dest = ld.into("ZARKO_PEC", "DESTINO_ABATE",
                            {"ID_DESTINO_ABATE", "SIGLA", "DESCRICAO", "MERCADO_INTERNO"});
    for (const DestinationDef &d : kDestinations)
        ld.insert(dest, {d.id, opt(d.sigla), opt(d.descricao), d.mercadoInterno});

    // Runs last, because its rows refer to the lines, chambers and destinations above.
    fillDays(ld, rnd, options, sz);
    if (options.progress)
        options.progress(options.days, options.days);
    return counts;
}

RowCounts generateDemo(db::sqlite::SqliteAdmin &admin, const DemoOptions &options)
{
    RowCounts counts;
    // Stands outside the try, so a begin that fails is not followed by a rollback of a transaction
    // that never started.
    admin.begin();
    try {
        counts = fillDemo([&admin](const Table &t, const QStringList &columns) -> std::unique_ptr<RowSink> {
            return std::make_unique<PreparedInsert>(admin.handle(), t, columns);
        }, options);
        admin.commit();
    } catch (...) {
        // Takes back all rows after any error, so the tables are either filled completely or left
        // as they were, and the caller still gets the error.
        admin.rollback();
        throw;
    }
    // Comes after the commit, so an error here does not undo the rows.
    analyze(admin);
    return counts;
}

}  // namespace plantdb
