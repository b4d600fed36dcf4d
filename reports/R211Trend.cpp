#include "reports/R211Trend.h"

#include "platform/db/Query.h"
#include "reports/R211ColumnLayout.h"
#include "reports/R211Run.h"
#include "reports/R211Statements.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>

namespace r211 {
namespace {

// One chamber's totals on one day of a line, as the trend keeps them.
struct ChamberTotals {
    double number = 0;  // NUMERO_CAMARA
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
    std::map<double, ChamberTotals> chambers;  // by ID_CAMARA
    QList<TrendDestinationCount> columns;  // every destination with halves, in the range's order
};

using DayLine = std::pair<QDate, double>;

// One chamber's openings of a day on a line, and their halves.
struct ChamberDay {
    double number = 0;  // NUMERO_CAMARA
    qint64 openings = 0;
    qint64 enabled = 0;
    qint64 ph = 0;
    qint64 maturation = 0;
    qint64 domestic = 0;
    std::map<double, qint64> halvesByDestination;
};

using ChamberKey = std::tuple<QDate, double, double>;  // day, line, chamber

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

// The days read with one execution of each statement: a range longer than
// a year is read a year at a time, so that its progress can be told and no
// part's rows grow with the range. Not shorter: a server that reads a part by
// scanning whole tables (its best plan for a year of halves) would scan them
// once for every part.
constexpr int kDaysPerPart = 366;

void bindRange(db::Query &q, const TrendRequest &request, double company, const QDate &from, const QDate &to)
{
    q.param(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(company);
    if (request.line)
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(*request.line);
    else
        q.param(QStringLiteral("ID_LINHA_PRODUCAO")).setNull(db::ParamType::Float);
    q.param(QStringLiteral("DATA_INICIAL")).setAsDate(from);
    q.param(QStringLiteral("DATA_FINAL")).setAsDate(to);
}

// The statements of one part of the range, prepared once and run for each part.
class FigureReader {
public:
    FigureReader(db::Connection *connection, const TrendRequest &request, double company,
                 const QList<TrendLine> &lines)
        : m_request(request), m_company(company), m_openings(connection), m_halves(connection)
    {
        for (const TrendLine &l : lines)
            m_lines.insert(l.id);
        m_openings.setSql(sqlTrendOpenings());
        m_halves.setSql(sqlTrendHalves());
    }

    // The figures of the days from `from` to `to`, by day and line.
    std::map<DayLine, LineDay> read(const QDate &from, const QDate &to)
    {
        std::map<qint64, ChamberKey> openings;
        std::map<ChamberKey, ChamberDay> chambers;
        readOpenings(from, to, openings, chambers);
        readHalves(from, to, openings, chambers);
        std::map<DayLine, LineDay> figures;
        for (const auto &[key, chamber] : chambers) {
            LineDay &day = figures[{std::get<0>(key), std::get<1>(key)}];
            day.enabled += chamber.enabled;
            day.ph += chamber.ph;
            day.maturation += chamber.maturation;
            day.domestic += chamber.domestic;
            day.chambers[std::get<2>(key)] = {chamber.number, chamber.enabled, chamber.ph, chamber.maturation};
            // The report's destination columns count a chamber's halves once
            // for each of its openings that day (one report row each).
            for (const auto &[destination, halves] : chamber.halvesByDestination)
                day.halvesByDestination[destination] += halves * chamber.openings;
        }
        return figures;
    }

private:
    // Openings of the chosen lines at midnight only: the report compares the
    // slaughter date itself, so another time is in no day's report.
    void readOpenings(const QDate &from, const QDate &to, std::map<qint64, ChamberKey> &openings,
                      std::map<ChamberKey, ChamberDay> &chambers)
    {
        bindRange(m_openings, m_request, m_company, from, to);
        m_openings.open();
        const db::Field &id = m_openings.fieldByName(QStringLiteral("ID_HISTORICO_ABERTURA_CAMARA"));
        const db::Field &date = m_openings.fieldByName(QStringLiteral("DATA_ABATE"));
        const db::Field &line = m_openings.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO"));
        const db::Field &chamber = m_openings.fieldByName(QStringLiteral("ID_CAMARA"));
        const db::Field &number = m_openings.fieldByName(QStringLiteral("NUMERO_CAMARA"));
        for (m_openings.first(); !m_openings.eof(); m_openings.next()) {
            const QDateTime at = date.asDateTime();
            if (at.time() != QTime(0, 0) || !m_lines.count(line.asFloat()))
                continue;
            const ChamberKey key{at.date(), line.asFloat(), chamber.asFloat()};
            openings.emplace(id.asInteger(), key);
            ++chambers[key].openings;
            chambers[key].number = number.asFloat();
        }
        m_openings.close();
    }

    void readHalves(const QDate &from, const QDate &to, const std::map<qint64, ChamberKey> &openings,
                    std::map<ChamberKey, ChamberDay> &chambers)
    {
        bindRange(m_halves, m_request, m_company, from, to);
        m_halves.open();
        const db::Field &opening = m_halves.fieldByName(QStringLiteral("ID_HISTORICO_ABERTURA_CAMARA"));
        const db::Field &destination = m_halves.fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
        const db::Field &disqualified = m_halves.fieldByName(QStringLiteral("DESCLASSIFICACAO"));
        const db::Field &enabled = m_halves.fieldByName(QStringLiteral("TOTAL_HABILITADO_ABATE"));
        const db::Field &domestic = m_halves.fieldByName(QStringLiteral("TOTAL_MERCADO_INTERNO"));
        const db::Field &halves = m_halves.fieldByName(QStringLiteral("METADES"));
        for (m_halves.first(); !m_halves.eof(); m_halves.next()) {
            const auto found = openings.find(opening.asInteger());
            if (found == openings.end())
                continue;
            ChamberDay &chamber = chambers[found->second];
            const qint64 n = halves.asInteger();
            chamber.enabled += enabled.asInteger();
            chamber.domestic += domestic.asInteger();
            switch (disqualified.asInteger()) {
            case 1: chamber.ph += n; break;
            case 2: chamber.maturation += n; break;
            default: break;
            }
            if (!destination.isNull())
                chamber.halvesByDestination[destination.asFloat()] += n;
        }
        m_halves.close();
    }

    const TrendRequest &m_request;
    double m_company;
    std::set<double> m_lines;
    db::Query m_openings;
    db::Query m_halves;
};

// The order of the range's destinations: the order the days' reports first
// show them, day after day (and on a day, line after line). The report's
// destination statement has no ORDER BY, so that order is the engine's
// answer to that very statement; it is asked for the days in the trend's
// order only until every destination with halves has its place (on most
// ranges the first day already names them all), a few days more at each
// round trip.
class DestinationOrder {
public:
    DestinationOrder(db::Connection *connection, const QList<TrendLine> &lines) : m_query(connection)
    {
        m_query.setSql(sqlSiglasCabecalho());
        for (const TrendLine &l : lines)
            m_lineOrder.append(l.id);
    }

    // Learns the places of the part's destinations, asking the range's days
    // (from `from` on) before the days looked back.
    void learn(const std::map<DayLine, LineDay> &days, const QDate &from)
    {
        std::set<double> wanted;
        for (const auto &[key, day] : days)
            for (const auto &[destination, halves] : day.halvesByDestination)
                if (halves > 0 && !m_known.count(destination))
                    wanted.insert(destination);
        std::vector<DayLine> keys;
        for (const auto &[key, day] : days)
            keys.push_back(key);
        std::stable_sort(keys.begin(), keys.end(), [&](const DayLine &a, const DayLine &b) {
            const bool aBefore = a.first < from, bBefore = b.first < from;
            return std::make_tuple(aBefore, a.first, m_lineOrder.indexOf(a.second))
                   < std::make_tuple(bBefore, b.first, m_lineOrder.indexOf(b.second));
        });
        size_t next = 0;
        for (size_t chunk = 1; !wanted.empty() && next < keys.size(); chunk *= 4) {
            const size_t end = std::min(keys.size(), next + chunk);
            ask(keys, next, end, wanted);
            next = end;
        }
        // Every day was asked: a destination still without a place was
        // counted by the halves' rule but not named by the report's statement
        // (the two disagree); it is kept, under its number, at the end.
        for (const double destination : wanted)
            place(destination, QString::number(destination, 'f', 0));
    }

    // Each day's columns: every destination with halves that day, in the order.
    void fill(std::map<DayLine, LineDay> &days) const
    {
        for (auto &[key, day] : days)
            for (const auto &[destination, sigla] : m_order) {
                const auto halves = day.halvesByDestination.find(destination);
                if (halves != day.halvesByDestination.end() && halves->second > 0)
                    day.columns.append({destination, sigla, halves->second});
            }
    }

private:
    void ask(const std::vector<DayLine> &keys, size_t begin, size_t end, std::set<double> &wanted)
    {
        m_query.clearBatch();  // the sets asked before
        for (size_t i = begin; i < end; ++i) {
            m_query.param(QStringLiteral("DATA_ABATE")).setAsDate(keys[i].first);
            m_query.param(QStringLiteral("ID_LINHA_PRODUCAO")).setAsFloat(keys[i].second);
            m_query.addBatch();
        }
        m_query.openBatch();
        for (size_t i = begin; i < end; ++i) {
            m_query.openBatchResult(int(i - begin));
            const db::Field &id = m_query.fieldByName(QStringLiteral("ID_DESTINO_ABATE"));
            const db::Field &sigla = m_query.fieldByName(QStringLiteral("SIGLA"));
            for (m_query.first(); !m_query.eof(); m_query.next())
                if (!m_known.count(id.asFloat())) {
                    place(id.asFloat(), sigla.asString());
                    wanted.erase(id.asFloat());
                }
        }
        m_query.close();
    }

    void place(double destination, const QString &sigla)
    {
        m_known.insert(destination);
        m_order.emplace_back(destination, sigla);
    }

    db::Query m_query;
    QList<double> m_lineOrder;
    std::set<double> m_known;
    std::vector<std::pair<double, QString>> m_order;  // ID_DESTINO_ABATE, SIGLA
};

void addLineDay(TrendDay &day, const LineDay &line)
{
    day.slaughter = true;
    day.enabled += line.enabled;
    day.disqualifiedPh += line.ph;
    day.disqualifiedMaturation += line.maturation;
    day.domesticMarket += line.domestic;
    addDestinationHalves(day.destinations, line.columns);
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

TrendData readTrend(db::Connection *connection, const TrendRequest &request, const TrendProgress &progress)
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

    // The range in parts, each read whole (its halves, then its days'
    // destination columns) before the next.
    // The look-back days before the range are read with it.
    const QDate first = request.from.addDays(-std::max(0, request.lookBackDays));
    std::map<DayLine, LineDay> figures;
    FigureReader reader(connection, request, h.company, h.lines);
    DestinationOrder order(connection, h.lines);
    // The parts are the range's; the days looked back are read with the first.
    const int parts = int((request.from.daysTo(request.to) + kDaysPerPart) / kDaysPerPart);
    for (int part = 0; part < parts; ++part) {
        const QDate from = part == 0 ? first : request.from.addDays(qint64(part) * kDaysPerPart);
        const QDate to = std::min(request.to, request.from.addDays(qint64(part + 1) * kDaysPerPart - 1));
        if (progress)
            progress(2 * part + 1, 2 * parts);
        std::map<DayLine, LineDay> days = reader.read(from, to);
        if (progress)
            progress(2 * part + 2, 2 * parts);
        order.learn(days, request.from);
        order.fill(days);
        figures.merge(days);
    }

    if (h.allLines)
        for (const TrendLine &line : h.lines)
            data.lineDays.append({line, {}, {}});
    for (QDate d = first; d <= request.to; d = d.addDays(1)) {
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
            if (h.allLines)
                (d < request.from ? data.lineDays[k].daysBefore : data.lineDays[k].days).append(lineDay);
        }
        (d < request.from ? data.daysBefore : data.days).append(day);
    }
    std::stable_sort(data.chambers.begin(), data.chambers.end(), [](const TrendChamberDay &a, const TrendChamberDay &b) {
        return std::tie(a.date, a.line, a.number) < std::tie(b.date, b.line, b.number);
    });
    return data;
}

void addDestinationHalves(QList<TrendDestinationCount> &into, const QList<TrendDestinationCount> &more)
{
    for (const TrendDestinationCount &d : more) {
        auto it = std::find_if(into.begin(), into.end(), [&](const TrendDestinationCount &c) { return c.id == d.id; });
        if (it == into.end())
            into.append(d);
        else
            it->halves += d.halves;
    }
}

QList<TrendDestinationCount> trendDestinationColumns(const TrendData &data)
{
    QList<TrendDestinationCount> columns;
    for (const TrendDay &day : data.days)
        addDestinationHalves(columns, day.destinations);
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
