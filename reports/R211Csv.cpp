#include "R211Csv.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/text/TextRules.h"

#include <QDateTime>
#include <QStringList>

namespace r211 {
namespace {

QString valueText(const dataset::DataField &f)
{
    const QVariant v = f.value();
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        return textrules::plainNumber(v.toDouble());
    }
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    default:
        return v.toString();
    }
}

}  // namespace

QString csvField(const QString &text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray reportRowsAsCsv(dataset::ClientDataSet &rows)
{
    QStringList header;
    for (int i = 0; i < rows.fieldCount(); ++i)
        header << csvField(rows.field(i).name());
    QString out = header.join(u';') + QStringLiteral("\r\n");
    const int keep = rows.recNo();
    for (rows.first(); !rows.eof(); rows.next()) {
        QStringList line;
        for (int i = 0; i < rows.fieldCount(); ++i)
            line << csvField(valueText(rows.field(i)));
        out += line.join(u';') + QStringLiteral("\r\n");
    }
    if (keep > 0)
        rows.setRecNo(keep);
    return out.toUtf8();
}

}  // namespace r211
