/*
 * Decides from a statement's first meaningful token whether it yields rows, and renders an open
 * query as CSV text. Header names and values both go through csvCell, which picks the text form by
 * the value's type, so the quoting rule is applied in one place.
 */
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
        // Opening parentheses are skipped so that "(SELECT 1)" is judged by its SELECT.
        if (t.kind == TokenKind::Punct && t.text == QLatin1String("("))
            continue;
        return t.kind == TokenKind::Identifier
            && (t.text.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0
                || t.text.compare(QLatin1String("WITH"), Qt::CaseInsensitive) == 0);
    }
    // Reached when the text is empty or holds only blanks, comments and opening parentheses.
    return false;
}

namespace {
// One cell by the programs' one CSV field rule, ',' between cells.
QString csvCell(const QVariant &v)
{
    using textrules::CsvValue;
    // A null becomes an empty cell without passing through csvField.
    if (v.isNull() || !v.isValid())
        return {};
    const auto cell = [](const QString &text, CsvValue kind) { return textrules::csvField(text, u',', kind); };
    switch (v.typeId()) {
    case QMetaType::Double:
        return cell(textrules::plainNumber(v.toDouble()), CsvValue::Number);
    case QMetaType::QDateTime:
        return cell(db::canonicalDateText(v.toDateTime()), CsvValue::Number);
    case QMetaType::QDate:
        return cell(v.toDate().toString(QStringLiteral("yyyy-MM-dd")), CsvValue::Number);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return cell(v.toString(), CsvValue::Number);
    case QMetaType::QByteArray:
        // This text has no comma, quote or line break, so it needs no csvField call.
        return QStringLiteral("[BLOB %1 bytes]").arg(v.toByteArray().size());
    default:
        return cell(v.toString(), CsvValue::Text);
    }
}
}  // namespace

QString toCsv(db::Query &query)
{
    QStringList lines;
    QStringList header;
    for (int i = 0; i < query.fieldCount(); ++i)
        header << csvCell(query.field(i).name());
    lines << header.join(QLatin1Char(','));
    // Starts at the query's current row without going back to the first, so rows already passed
    // are left out.
    for (; !query.eof(); query.next()) {
        QStringList cells;
        for (int i = 0; i < query.fieldCount(); ++i)
            cells << csvCell(query.field(i).value());
        lines << cells.join(QLatin1Char(','));
    }
    // The last line is ended too; a query without rows gives the header and one line break.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

}  // namespace plantdb
