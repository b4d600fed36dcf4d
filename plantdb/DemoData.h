#pragma once
// Deterministic demo data: the same seed and options always give the same
// rows. Companies with logos, production lines of several kinds, chambers,
// destinations, and for every day of the range the lots, slaughter records,
// chamber openings with their halves, and anomalies of a working plant.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace db::sqlite { class SqliteAdmin; }

namespace plantdb {

enum class DemoSize {
    Small,  // 3 slaughter lines, about 12 openings and 500 halves a day
    Large   // 3 slaughter lines, about 60 openings and 4,000 to 8,000 halves a day
};

struct DemoOptions {
    quint64 seed = 211;
    int days = 7;
    QDate end;             // last slaughter date; invalid means today
    DemoSize size = DemoSize::Small;
    double phRate = 0.04;      // share of records with a 'PH' anomaly
    double maturationRate = 0.03;  // share with a 'MAT-NC' anomaly (independent of 'PH')
    // Overrides of the size's defaults; 0 keeps the default.
    int chambers = 0;           // chambers of the plant
    int openingsPerLine = 0;    // openings per slaughter line and day (at most `chambers`)
    int halvesPerOpening = 0;   // average halves hung in an opening (+-30 %)
    // Told the days done of `days` after each day; may be empty.
    std::function<void(qint64 done, qint64 total)> progress;
};

// Rows inserted, by "SCHEMA.TABLE".
using RowCounts = std::map<QString, qint64>;

struct Table;

// Where generated rows go: one sink per table and column list.
class RowSink {
public:
    virtual ~RowSink() = default;
    virtual void insert(const std::vector<QVariant> &values) = 0;
};
using SinkFactory = std::function<std::unique_ptr<RowSink>(const Table &, const QStringList &)>;

// Generates the demo rows into the sinks (parents before children).
RowCounts fillDemo(const SinkFactory &sinks, const DemoOptions &options);

// Fills an empty plant database (schema already created) and refreshes the
// planner's statistics.
RowCounts generateDemo(db::sqlite::SqliteAdmin &admin, const DemoOptions &options);

// Company codes the demo creates (for granting permissions).
std::vector<qint64> demoCompanies(DemoSize size);

// A small BMP image: the kind of logo the plant keeps for a company.
QByteArray makeBmpLogo(int width, int height, quint32 rgb);

}  // namespace plantdb
