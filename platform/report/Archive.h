#pragma once
// Report archive: a generated report kept in a file and shown again later
// without the data it came from. Format (QDataStream, Qt 6.4, big-endian):
//
//   quint32 magic 0x52323141 ("R21A")    quint16 format version (2; 1 is read too)
//   QString document name                double paper width, height (mm)
//   quint32 font count,  per font:  QString family, double points, bool bold, bool italic
//   quint32 image count, per image: QByteArray PNG data
//   quint32 page count,  per page:  qint32 number, quint32 item count, per item
//     quint8 kind, then
//       0 text:  float boxLeft, boxTop, boxWidth, boxHeight, x, y; QString text;
//                quint32 colour; quint16 font; quint8 alignment; bool clip (from version 2)
//       1 line:  float x1, y1, x2, y2, widthPt; quint32 colour
//       2 rect:  float x, y, width, height, penWidthPt; quint32 fill, pen colour; bool filled, outlined
//       3 image: float x, y, width, height; qint32 image index
//
// Floats travel as 64-bit doubles (the stream's default precision).
// A reader refuses other magic numbers, newer versions and damaged data.
#include "platform/report/DisplayList.h"

#include <QIODevice>
#include <memory>

namespace report {

constexpr quint32 kArchiveMagic = 0x52323141;
constexpr quint16 kArchiveVersion = 2;

void writeArchive(const Document &doc, QIODevice &device);
// Written through a temporary file, moved into place on success.
void writeArchiveFile(const Document &doc, const QString &path);
std::shared_ptr<Document> readArchive(QIODevice &device);  // throws ReportError
std::shared_ptr<Document> readArchiveFile(const QString &path);

}  // namespace report
