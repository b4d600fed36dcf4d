#include "plantdb/SqlOutput.h"

#include "platform/db/Query.h"
#include "platform/db/ServerValues.h"
#include "platform/db/sql/SqlTokenizer.h"
#include "platform/text/TextRules.h"

namespace plantdb {

bool returnsRows(const QString &statement)
{
    for (const auto &t : db::sql::tokenize(statement)) {
        using db::sql::TokenKind;
        if (t.kind == TokenKind::Whitespace || t.kind == TokenKind::LineComment || t.kind == TokenKind::BlockComment)
            continue;
        if (t.kind == TokenKind::Punct && t.text == QLatin1String("("))
            continue;
        return t.kind == TokenKind::Identifier
            && (t.text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0
                || t.text.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0);
    }
    return false;
}

namespace {
QString csvCell(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    QString text;
    switch (v.typeId()) {
    case QMetaType::Double: {
        const double d = v.toDouble();
        text = textrules::plainNumber(d);
        break;
    }
    case QMetaType::QDateTime:
        text = db::canonicalDateText(v.toDateTime());
        break;
    case QMetaType::QDate:
        text = v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        break;
    case QMetaType::QByteArray:
        return QStringLiteral("[BLOB %1 bytes]").arg(v.toByteArray().size());
    default:
        text = v.toString();
    }
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r'))) {
        text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}
}  // namespace

QString toCsv(db::Query &query)
{
    QStringList lines;
    QStringList header;
    for (int i = 0; i < query.fieldCount(); ++i)
        header << csvCell(query.field(i).name());
    lines << header.join(QLatin1Char(','));
    for (; !query.eof(); query.next()) {
        QStringList cells;
        for (int i = 0; i < query.fieldCount(); ++i)
            cells << csvCell(query.field(i).value());
        lines << cells.join(QLatin1Char(','));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace plantdb
