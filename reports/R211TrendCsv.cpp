#include "reports/R211TrendCsv.h"

#include "reports/R211Csv.h"

#include "platform/text/NumberText.h"

#include <QStringList>

namespace r211 {
namespace {

QString share(const std::optional<double> &s)
{
    return s ? QString::number(*s, 'f', 4) : QString();
}

}  // namespace

QByteArray trendAsCsv(const TrendData &data)
{
    const QList<TrendDestinationCount> columns = trendDestinationColumns(data);
    QStringList header{QStringLiteral("DATA_ABATE"), QStringLiteral("HABILITADOS"),
                       QStringLiteral("DESCLASSIFICADOS_PH"), QStringLiteral("PERCENTUAL_PH"),
                       QStringLiteral("DESCLASSIFICADOS_MATURACAO"), QStringLiteral("PERCENTUAL_MATURACAO")};
    for (const TrendDestinationCount &c : columns)
        header << csvField(c.sigla);
    header << QStringLiteral("MERCADO_INTERNO");
    QString out = header.join(u';') + QStringLiteral("\r\n");

    for (const TrendDay &day : data.days) {
        QStringList line{day.date.toString(QStringLiteral("dd/MM/yyyy"))};
        if (day.slaughter) {
            line << textrules::plainNumber(double(day.enabled)) << textrules::plainNumber(double(day.disqualifiedPh))
                 << share(day.phShare()) << textrules::plainNumber(double(day.disqualifiedMaturation))
                 << share(day.maturationShare());
            for (const TrendDestinationCount &c : columns) {
                auto it = std::find_if(day.destinations.begin(), day.destinations.end(),
                                       [&](const TrendDestinationCount &d) { return d.id == c.id; });
                line << (it == day.destinations.end() ? QString() : textrules::plainNumber(double(it->halves)));
            }
            line << textrules::plainNumber(double(day.domesticMarket));
        } else {
            // Empty fields: no slaughter is not a day of zeros.
            for (qsizetype k = 1; k < header.size(); ++k)
                line << QString();
        }
        out += line.join(u';') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

}  // namespace r211
