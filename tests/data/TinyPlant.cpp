/*
 * Adds logo bytes and a clock offset to the plant database through its admin connection, and
 * produces the connection parameters and in-memory pictures that tests feed in.
 */
#include "TinyPlant.h"

#include "platform/dbadmin/sqlite/SqliteAdmin.h"

#include <QBuffer>
#include <QImage>

namespace testplant {

// The base class creates the row without a logo, so the bytes follow in an UPDATE on the table's
// stored name, picked out by company code.
void TinyPlant::addCompany(qint64 code, const QVariant &logo)
{
    PlantFixture::addCompany(code, std::nullopt, std::nullopt, std::nullopt);
    const QString table = u'"' + db::sqlite::storedTableName(
                                     QStringLiteral("ZARKO_FIS"), QStringLiteral("EMPRESA")) + u'"';
    admin().exec(QStringLiteral("UPDATE %1 SET LOGOTIPO = ?1 WHERE CODIGO_EMPRESA = ?2").arg(table),
                 {logo.isNull() ? QVariant() : logo, QVariant(code)});
}

void TinyPlant::setClockOffsetSeconds(qint64 seconds)
{
    admin().setSetting(QStringLiteral("CLOCK_OFFSET_SECONDS"), QString::number(seconds));
}

QByteArray TinyPlant::parameterBlock(const QString &company) const
{
    // Entries are separated by "\r\n" with none after the last, so the company part brings its own
    // separator in front.
    QByteArray block = "SERVER NAME=" + path().toLocal8Bit() + "\r\nUSER NAME=" +
                       user().toLocal8Bit() + "\r\nPASSWORD=" + password().toLocal8Bit();
    if (!company.isEmpty())
        block += "\r\nDEFAULT COMPANY=" + company.toLocal8Bit();
    return block;
}

namespace {
QByteArray encode(int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
}  // namespace

QByteArray bmpBytes(int width, int height)
{
    return encode(width, height, "BMP");
}

QByteArray pngBytes(int width, int height)
{
    return encode(width, height, "PNG");
}

}  // namespace testplant
