#pragma once
// The rows of a report run as CSV for scheduled jobs: UTF-8, a header line
// with the field names in order, ';' between fields, counts as plain
// integers, dates dd/mm/yyyy.
#include <QByteArray>
#include <QString>

namespace dataset { class ClientDataSet; }

namespace r211 {

QByteArray reportRowsAsCsv(dataset::ClientDataSet &rows);

// One field, quoted only when the text could be read as more than one field.
QString csvField(const QString &text);

}  // namespace r211
