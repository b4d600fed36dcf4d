/*
 * Writes a data set as semicolon-separated UTF-8 text, a line of field names followed by one line
 * per record, each ended by CR LF. Values pass through valueField(), which picks the notation by
 * the variant's type, and then csvField(), which quotes where needed. The walk uses the data set's
 * own cursor and puts it back afterwards.
 */
#include "R211Csv.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/text/TextRules.h"

#include <QDateTime>
#include <QStringList>

namespace r211 {
namespace {

using textrules::CsvValue;

QString valueField(const dataset::DataField &f)
{
    const QVariant v = f.value();
    // A null still yields an empty field, so later columns keep their place.
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        // The decimal mark is a point whatever the locale: 2.5 gives "2.5", 2.0 gives "2".
        return csvField(textrules::plainNumber(v.toDouble()), CsvValue::Number);
    case QMetaType::Int:
    case QMetaType::LongLong:
        return csvField(v.toString(), CsvValue::Number);
    case QMetaType::QDate:
        return csvField(v.toDate().toString(QStringLiteral("dd/MM/yyyy")), CsvValue::Number);
    case QMetaType::QDateTime:
        // The time of day is dropped, so both date types read alike.
        return csvField(v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")), CsvValue::Number);
    default:
        return csvField(v.toString());
    }
}

}  // namespace

QString csvField(const QString &value, textrules::CsvValue kind)
{
    return textrules::csvField(value, u';', kind);
}

QByteArray reportRowsAsCsv(dataset::ClientDataSet &rows)
{
    QStringList header;
    for (int i = 0; i < rows.fieldCount(); ++i)
        header << csvField(rows.field(i).name());
    QString out = header.join(u';') + QStringLiteral("\r\n");
    // Noted before first() moves the cursor.
    const int keep = rows.recNo();
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList line;
        for (int i = 0; i < rows.fieldCount(); ++i)
            line << valueField(rows.field(i));
        out += line.join(u';') + QStringLiteral("\r\n");
    }
    if (keep > 0)
        rows.setRecNo(keep);
    // toUtf8() puts no byte order mark in front.
    return out.toUtf8();
}

}  // namespace r211
