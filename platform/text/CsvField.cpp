/*
 * Quotes one CSV value when its content calls for it and otherwise returns it unchanged.
 */
#include "platform/text/CsvField.h"

namespace textrules {

QString csvField(const QString &value, QChar separator, CsvValue kind)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    const bool formula = kind == CsvValue::Text && !value.isEmpty() && formulaStarts.contains(value.front());
    if (!formula && !value.contains(separator) && !value.contains(u'"') && !value.contains(u'\n')
        && !value.contains(u'\r'))
        return value;
    QString quoted = value;
    // Inner quotes are doubled before the outer pair is added: the text =A"B becomes "'=A""B".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return (formula ? QStringLiteral("\"'") : QStringLiteral("\"")) + quoted + u'"';
}

}  // namespace textrules
