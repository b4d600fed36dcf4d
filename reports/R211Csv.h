#pragma once
// The rows of a report run as CSV for scheduled jobs: UTF-8, a header line
// with the field names in order, ';' between fields, counts as plain
// integers, dates dd/mm/yyyy.
#include <QByteArray>

namespace dataset { class ClientDataSet; }

namespace r211 {

QByteArray reportRowsAsCsv(dataset::ClientDataSet &rows);

}  // namespace r211
