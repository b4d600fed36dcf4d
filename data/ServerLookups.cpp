/*
 * Runs two single-row queries on the caller's connection, each with a query object of its own.
 * They treat failure differently: the date lets exceptions through, while the logo turns them into
 * a null image, as it does with missing or undecodable data.
 */
#include "data/ServerLookups.h"

#include "platform/db/Query.h"

#include <QStringList>

namespace data {

QImage decodeBitmap(const QByteArray &bytes)
{
    if (!bytes.startsWith("BM"))
        return QImage();
    QImage image;
    if (!image.loadFromData(bytes, "BMP"))
        return QImage();
    return image;
}

}  // namespace data

QDateTime DataHoraServidor(db::Connection &connection)
{
    db::Query query(&connection);
    // Oracle folds unquoted names to upper case; the quotes keep the alias as "Data", the name
    // read below.
    query.setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    const QDateTime value = query.fieldByName(QStringLiteral("Data")).asDateTime();
    query.close();
    return value;
}

QImage LogotipoEmpresa(db::Connection &connection)
{
    try {
        db::Query query(&connection);
        query.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM ZARKO_FIS.EMPRESA"),
                                 QStringLiteral(" WHERE CODIGO_EMPRESA = ZARKO.PKG_ZARKO.GET_EMPRESA")});
        query.open();
        if (query.eof())
            return QImage();
        const db::Field &logo = query.fieldByName(QStringLiteral("LOGOTIPO"));
        if (logo.isNull())
            return QImage();
        return data::decodeBitmap(logo.value().toByteArray());
    } catch (...) {
        // A missing logo is normal: the report prints without one.
        return QImage();
    }
}
