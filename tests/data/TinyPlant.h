#pragma once
// The plant fixture with what the module's session and look-up tests add:
// companies with raw logo bytes, the server clock offset, the host's
// parameter block.
#include "fixtures/PlantFixture.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace testplant {

class TinyPlant : public fixtures::PlantFixture {
public:
    // A company row; a null logo stores NULL.
    void addCompany(qint64 code, const QVariant &logo = QVariant());
    // Shifts the server's SYSDATE.
    void setClockOffsetSeconds(qint64 seconds);

    // "SERVER NAME=...\r\nUSER NAME=...\r\nPASSWORD=...\r\nDEFAULT COMPANY=<company>"
    // (company omitted when empty).
    QByteArray parameterBlock(const QString &company) const;
};

// A small valid BMP and a PNG of the same picture.
QByteArray bmpBytes(int width, int height);
QByteArray pngBytes(int width, int height);

}  // namespace testplant
