#include "data/ServerLookups.h"

#include "data/U_Global_Library.h"
#include "platform/db/Query.h"

#include <QStringList>
#include <stdexcept>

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

QDateTime DataHoraServidor()
{
    if (!Global_Library)
        throw std::logic_error("Global_Library não existe: o módulo não foi carregado ou já foi encerrado.");
    db::Query query(&Global_Library->DBXConnection);
    query.setSql(QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL"));
    query.open();
    const QDateTime value = query.fieldByName(QStringLiteral("Data")).asDateTime();
    query.close();
    return value;
}

QImage LogotipoEmpresa()
{
    try {
        if (!Global_Library)
            return QImage();
        db::Query query(&Global_Library->DBXConnection);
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
