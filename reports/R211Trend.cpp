#include "reports/R211Trend.h"

#include "platform/db/Query.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Run.h"
#include "reports/R211Statements.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace r211 {
namespace {

// One chamber's totals on one day of a line.
struct ChamberDay {
    double number = 0;
    qint64 enabled = 0;
    qint64 ph = 0;
    qint64 maturation = 0;
};

// One line's report totals on one day, its halves per destination and its chambers.
struct LineDay {
    qint64 enabled = 0;
    qint64 ph = 0;
    qint64 maturation = 0;
    qint64 domestic = 0;
    std::map<double, qint64> halvesByDestination;
    std::map<double, ChamberDay> chambers;  // by ID_CAMARA
    QList<TrendDestinationCount> columns;  // every destination in the report's order, halves filled in
};

using DayLine = std::pair<QDate, double>;

qint64 count(db::Query &q, const char *name)
{
    return qint64(q.fieldByName(QString::fromLatin1(name)).asFloat());
}

// The lines the trend covers, in the list's order, and the company they belong to.
QList<TrendLine> chosenLines(ProductionLines &list, const TrendRequest &request, double &company)
{
    list.open();
    auto &cds = list.cds_LinhaProducao;
    const auto lineOf = [&] { return cds.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat(); };
    const auto companyOf = [&] { return cds.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat(); };
    const auto descriptionOf = [&] { return cds.fieldByName(QStringLiteral("DESCRICAO")).asString(); };
    QList<TrendLine> lines;
    if (request.line) {
        for (cds.first(); !cds.eof(); cds.next())
            if (lineOf() == *request.line) {
                company = companyOf();
                return {{lineOf(), descriptionOf()}};
            }
        throw TrendRequestError(QStringLiteral("unknown production line %1 (not among the lines this user may report)")
                                    .arg(*request.line, 0, 'f', 0));
    }
    company = request.company;
    for (cds.first(); !cds.eof(); cds.next())
        if (companyOf() == request.company)
            lines.append({lineOf(), descriptionOf()});
    if (lines.isEmpty())
        throw TrendRequestError(QStringLiteral("company %1 has no production line this user may report")
                                    .arg(request.company, 0, 'f', 0));
    return lines;
}

QString companyName(db::Connection *connection, double company)
{
    db::Query q(connection);
    q.setSql(QStringList{
        QStringLiteral("SELECT E.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ZARKO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    q.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    q.open();
    q.first();
    return q.eof() ? QString() : q.fieldByName(QStringLiteral("RAZAO_SOCIAL")).asString();
}

// The range's figures, by day and line, from the one grouped statement.
std::map<DayLine, LineDay> readFigures(db::Connection *connection, const TrendRequest &request, double company)
{
    db::Query q(connection);
    q.setSql(sqlTrendFigures());
    q.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    if (request.line)
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(*request.line);
    else
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setNull(db::ParamType::Float);
    q.param(QStringLiteral("DATA_INICIAL")).setAsDate(request.from);
    q.param(QStringLiteral("DATA_FINAL")).setAsDate(request.to);
    q.open();
    std::map<DayLine, LineDay> figures;
    for (q.first(); !q.eof(); q.next()) {
        const DayLine key{q.fieldByName(QStringLiteral("DATA_ABATE")).asDateTime().date(),
                          q.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat()};
        LineDay &day = figures[key];
        const qint64 enabled = count(q, "TOTAL_HABILITADO_ABATE"), ph = count(q, "TOTAL_PH_FORA_FAIXA"),
                     maturation = count(q, "TOTAL_TEMPO_MATURACAO");
        day.enabled += enabled;
        day.ph += ph;
        day.maturation += maturation;
        day.domestic += count(q, "TOTAL_MERCADO_INTERNO");
        ChamberDay &chamber = day.chambers[q.fieldByName(QStringLiteral("ID_CAMARA")).asFloat()];
        chamber.number = q.fieldByName(QStringLiteral("NUMERO_CAMARA")).asFloat();
        chamber.enabled += enabled;
        chamber.ph += ph;
        chamber.maturation += maturation;
        const db::Field &destination = q.fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
        if (!destination.isNull())
            day.halvesByDestination[destination.asFloat()] += count(q, "TOTAL_DESTINO") * count(q, "ABERTURAS");
    }
    return figures;
}

// The destinations of each slaughter day's report in the report's order
// (the first six are its columns): the report's own destination statement,
// for every day and line at once.
void readColumns(db::Connection *connection, std::map<DayLine, LineDay> &figures)
{
    if (figures.empty())
        return;
    db::Query q(connection);
    q.setSql(sqlSiglasCabecalho());
    for (const auto &[key, day] : figures) {
        q.param(QStringLiteral("DATA_ABATE")).setAsDate(key.first);
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(key.second);
        q.addBatch();
    }
    q.openBatch();
    int set = 0;
    for (auto &[key, day] : figures) {
        q.openBatchResult(set++);
        q.first();
        for (; !q.eof(); q.next()) {
            const double id = q.fieldByName(QStringLiteral("ID_DESTINO_ABATE")).asFloat();
            const auto halves = day.halvesByDestination.find(id);
            day.columns.append({id, q.fieldByName(QStringLiteral("SIGLA")).asString(),
                                halves == day.halvesByDestination.end() ? 0 : halves->second});
        }
    }
}

void addLineDay(TrendDay &day, const LineDay &line)
{
    day.slaughter = true;
    day.enabled += line.enabled;
    day.disqualifiedPh += line.ph;
    day.disqualifiedMaturation += line.maturation;
    day.domesticMarket += line.domestic;
    for (const TrendDestinationCount &column : line.columns) {
        auto it = std::find_if(day.destinations.begin(), day.destinations.end(),
                               [&](const TrendDestinationCount &d) { return d.id == column.id; });
        if (it == day.destinations.end())
            day.destinations.append(column);
        else
            it->halves += column.halves;
    }
}

}  // namespace

QString trendRangeProblem(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        return QStringLiteral("the range needs a first and a last slaughter date");
    if (from > to)
        return QStringLiteral("the first date (%1) is after the last (%2)")
            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    if (to >= from.addYears(maxTrendYears))
        return QStringLiteral("the range from %1 to %2 is longer than %3 years")
            .arg(from.toString(Qt::ISODate), to.toString(Qt::ISODate))
            .arg(maxTrendYears);
    return {};
}

TrendData readTrend(db::Connection *connection, const TrendRequest &request)
{
    const QString problem = trendRangeProblem(request.from, request.to);
    if (!problem.isEmpty())
        throw TrendRequestError(problem);

    TrendData data;
    TrendHeading &h = data.heading;
    ProductionLines list(connection);
    h.lines = chosenLines(list, request, h.company);
    h.allLines = !request.line.has_value();
    h.from = request.from;
    h.to = request.to;
    h.companyName = companyName(connection, h.company);

    TrendRequest read = request;
    read.from = request.from.addDays(-std::max(0, request.lookBackDays));
    std::map<DayLine, LineDay> figures = readFigures(connection, read, h.company);
    // Lines of the company that the login may not report (inactive, another
    // process, no permission) have no report, so no figures here either.
    for (auto it = figures.begin(); it != figures.end();) {
        const bool chosen = std::any_of(h.lines.begin(), h.lines.end(),
                                        [&](const TrendLine &l) { return l.id == it->first.second; });
        it = chosen ? std::next(it) : figures.erase(it);
    }
    readColumns(connection, figures);

    if (h.allLines)
        for (const TrendLine &line : h.lines)
            data.lineDays.append({line, {}});
    for (QDate d = read.from; d <= request.to; d = d.addDays(1)) {
        TrendDay day;
        day.date = d;
        for (qsizetype k = 0; k < h.lines.size(); ++k) {
            const TrendLine &line = h.lines[k];
            TrendDay lineDay;
            lineDay.date = d;
            const auto found = figures.find({d, line.id});
            if (found != figures.end()) {
                addLineDay(day, found->second);
                addLineDay(lineDay, found->second);
                if (d >= request.from)
                    for (const auto &[id, c] : found->second.chambers)
                        data.chambers.append({d, line.id, id, c.number, c.enabled, c.ph, c.maturation});
            }
            if (h.allLines && d >= request.from)
                data.lineDays[k].days.append(lineDay);
        }
        (d < request.from ? data.daysBefore : data.days).append(day);
    }
    std::stable_sort(data.chambers.begin(), data.chambers.end(), [](const TrendChamberDay &a, const TrendChamberDay &b) {
        return std::tie(a.date, a.line, a.number) < std::tie(b.date, b.line, b.number);
    });
    return data;
}

QList<TrendDestinationCount> trendDestinationColumns(const TrendData &data)
{
    QList<TrendDestinationCount> columns;
    for (const TrendDay &day : data.days)
        for (const TrendDestinationCount &d : day.destinations) {
            auto it = std::find_if(columns.begin(), columns.end(),
                                   [&](const TrendDestinationCount &c) { return c.id == d.id; });
            if (it == columns.end())
                columns.append(d);
            else
                it->halves += d.halves;
        }
    return columns;
}

QList<std::optional<double>> movingAverage(const QList<std::optional<double>> &values, int window)
{
    QList<std::optional<double>> averages;
    averages.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (!values[i]) {
            averages.append(std::nullopt);  // a day without a value stays a gap
            continue;
        }
        double sum = 0;
        int n = 0;
        for (qsizetype j = std::max<qsizetype>(0, i - window + 1); j <= i; ++j)
            if (values[j]) {
                sum += *values[j];
                ++n;
            }
        averages.append(n ? std::optional<double>(sum / n) : std::nullopt);
    }
    return averages;
}

}  // namespace r211
