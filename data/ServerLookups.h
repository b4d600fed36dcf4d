#pragma once
// Two read-only questions asked of the database server through
// Global_Library's connection.
#include <QDateTime>
#include <QImage>

// The server's current date and time, to the second. Failures (no connection,
// the query refused, no Global_Library) are raised to the caller.
QDateTime DataHoraServidor();

// The current company's logo, decoded as a Windows bitmap (BMP). A null image
// when the company has no row, the column is NULL, the content is not a BMP,
// or anything fails; never raises.
QImage LogotipoEmpresa();

namespace data {
// The BMP decoding LogotipoEmpresa applies: "BM" header required, then decoded.
QImage decodeBitmap(const QByteArray &bytes);
}  // namespace data
