#pragma once
// The demo plant of the trend's outputs (fixtures::DemoPlant): `days` days of
// slaughter ending at `end` on the lines 1 and 2 of company 1, read by a
// login of its own granted that company, an SQLite file; with the exporter's
// arguments for its trend.
#include "fixtures/DemoPlant.h"

#include <QStringList>

namespace exporttest {

class TrendPlant : public fixtures::DemoPlant {
public:
    TrendPlant(int days, const QDate &end)
        : DemoPlant({days, end, QStringLiteral("LEITOR_TENDENCIA"), {1}, fixtures::PlantServer::File})
    {
    }

    // The exporter's common arguments for the company's trend.
    QStringList trendArguments(const QDate &from, const QDate &to) const
    {
        return {"--trend", "--server", path(), "--user", user(), "--company", "1",
                "--from", from.toString(Qt::ISODate), "--to", to.toString(Qt::ISODate)};
    }
};

}  // namespace exporttest
