/*
 * Turns a trend model into semicolon-separated UTF-8 text, returned as bytes for the caller to
 * store. The period table takes its columns and cells from the model, while the chamber table has
 * a fixed layout. Both share the same date and count formatting.
 */
#include "reports/R211TrendCsv.h"

#include "reports/R211Csv.h"

#include "platform/text/TextRules.h"

#include <QStringList>

namespace r211 {
namespace {

QString dateField(const QDate &d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The cast to double is exact up to 2^53, far above a count of halves.
QString countField(qint64 v) { return textrules::plainNumber(double(v)); }

// A fraction with a decimal comma, whatever the program's locale.
QString shareField(double share) { return QString::number(share, 'f', 4).replace(u'.', u','); }

QString field(const TrendCell &cell)
{
    switch (cell.type) {
    case TrendCell::Type::Date:
        return dateField(cell.date);
    case TrendCell::Type::Text:
        return csvField(cell.text);
    case TrendCell::Type::Count:
        return countField(cell.count);
    case TrendCell::Type::Share:
        return shareField(cell.share);
    case TrendCell::Type::Flag:
        return cell.flag ? QStringLiteral("1") : QStringLiteral("0");
    case TrendCell::Type::Empty:
        // An empty cell still yields a field, so its separators stay and later columns keep their
        // place.
        break;
    }
    return {};
}

}  // namespace

QByteArray trendAsCsv(const TrendModel &model)
{
    QStringList header;
    for (const TrendColumn &c : model.columns())
        header << csvField(c.csvName);
    QString out = header.join(u';') + QStringLiteral("\r\n");
    for (const TrendRow &row : model.rows()) {
        QStringList line;
        // Walks the same columns as the header, so names and values stay aligned.
        for (const TrendColumn &c : model.columns())
            line << field(model.cell(row, c));
        out += line.join(u';') + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

QByteArray trendChambersAsCsv(const TrendModel &model)
{
    QString out = QStringLiteral("DATA_ABATE;LINHA_PRODUCAO;NUMERO_CAMARA;HABILITADOS;DESCLASSIFICADOS_PH;"
                                 "DESCLASSIFICADOS_MATURACAO\r\n");
    // These six fields follow the literal header's order; change both together.
    for (const TrendChamberPeriod &p : model.chamberPeriods())
        out += QStringList{dateField(p.first), textrules::plainNumber(p.line), textrules::plainNumber(p.number),
                           countField(p.enabled), countField(p.disqualifiedPh), countField(p.disqualifiedMaturation)}
                   .join(u';')
               + QStringLiteral("\r\n");
    return out.toUtf8();
}

}  // namespace r211
