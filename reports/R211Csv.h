#pragma once
// The rows of a report run as CSV for scheduled jobs: UTF-8, a header line
// with the field names in order, ';' between fields, counts as plain
// integers, dates dd/mm/yyyy.
#include <QByteArray>
#include <QString>

#include "platform/text/TextRules.h"

namespace dataset { class ClientDataSet; }

namespace r211 {

QByteArray reportRowsAsCsv(dataset::ClientDataSet &rows);

// One field of these files (';' between fields), by the one CSV field rule:
// textrules::csvField.
QString csvField(const QString &value, textrules::CsvValue kind = textrules::CsvValue::Text);

}  // namespace r211
