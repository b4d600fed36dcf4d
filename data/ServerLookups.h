#pragma once
// Two read-only questions asked of the database server through the
// connection the caller names (the module's is Global_Library's).
#include <QDateTime>
#include <QImage>

namespace db { class Connection; }

// The server's current date and time, to the second. Failures (the
// connection not open, the query refused) are raised to the caller.
QDateTime DataHoraServidor(db::Connection &connection);

// The current company's logo, decoded as a Windows bitmap (BMP). A null image
// when the company has no row, the column is NULL, the content is not a BMP,
// or anything fails; never raises.
QImage LogotipoEmpresa(db::Connection &connection);

namespace data {
// The BMP decoding LogotipoEmpresa applies: "BM" header required, then decoded.
QImage decodeBitmap(const QByteArray &bytes);
}  // namespace data
