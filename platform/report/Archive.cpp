/*
 * Turns a Document into a binary stream and back. Fonts and images are written before the pages,
 * because text and image items refer to them by index and readItem() checks each index against the
 * lists already loaded. Writer and reader must handle the fields in the same order and with the
 * same widths, since the stream carries no field names. Stream errors stick, so a failed read is
 * still seen at a later status check; damaged input ends in a ReportError and no document is
 * returned.
 */
#include "platform/report/Archive.h"

#include "platform/report/OutputTarget.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>

namespace report {

namespace {

// These numbers are stored in files, so changing one would make existing archives unreadable.
enum ItemKind : quint8 { KindText = 0, KindLine = 1, KindRect = 2, KindImage = 3 };

// Counts beyond these mean a damaged file, not a large report.
constexpr quint32 kMaxCount = 10'000'000;

[[noreturn]] void damaged()
{
    throw ReportError("O arquivo de relatório está danificado ou não é um arquivo de relatório");
}

quint32 readCount(QDataStream &in)
{
    quint32 n = 0;
    in >> n;
    // The status is tested as well, because a truncated stream yields a count of 0 that would pass
    // for an empty list.
    if (in.status() != QDataStream::Ok || n > kMaxCount)
        damaged();
    return n;
}

void writeItem(QDataStream &out, const PageItem &item)
{
    if (const auto *t = std::get_if<TextRun>(&item)) {
        // The casts fix each field's width in the file, whatever type the struct uses; readItem()
        // reads into the same widths.
        out << quint8(KindText) << t->boxLeft << t->boxTop << t->boxWidth << t->boxHeight << t->x
            << t->y << t->text << quint32(t->color) << quint16(t->font) << quint8(t->align) << t->clip;
    } else if (const auto *l = std::get_if<LineItem>(&item)) {
        out << quint8(KindLine) << l->x1 << l->y1 << l->x2 << l->y2 << l->widthPt << quint32(l->color);
    } else if (const auto *r = std::get_if<RectItem>(&item)) {
        out << quint8(KindRect) << r->x << r->y << r->width << r->height << r->penWidthPt
            << quint32(r->fill) << quint32(r->penColor) << r->filled << r->outlined;
    } else if (const auto *i = std::get_if<ImageItem>(&item)) {
        out << quint8(KindImage) << i->x << i->y << i->width << i->height << qint32(i->image);
    }
}

PageItem readItem(QDataStream &in, const Document &doc, quint16 version)
{
    quint8 kind = 0;
    in >> kind;
    switch (kind) {
    case KindText: {
        TextRun t;
        quint32 color = 0;
        quint16 font = 0;
        quint8 align = 0;
        in >> t.boxLeft >> t.boxTop >> t.boxWidth >> t.boxHeight >> t.x >> t.y >> t.text >> color
            >> font >> align;
        // Version 1 has no clip flag; reading one would shift every later field by a byte, so the
        // item keeps TextRun's default.
        if (version >= 2)
            in >> t.clip;
        // With 3 fonts, indexes 0 to 2 pass and 3 is refused, so later lookups stay inside the
        // list.
        if (font >= doc.fonts.size() || align > quint8(TextAlign::Right))
            damaged();
        t.color = color;
        t.font = font;
        t.align = TextAlign(align);
        return t;
    }
    case KindLine: {
        LineItem l;
        quint32 color = 0;
        in >> l.x1 >> l.y1 >> l.x2 >> l.y2 >> l.widthPt >> color;
        l.color = color;
        return l;
    }
    case KindRect: {
        RectItem r;
        quint32 fill = 0, pen = 0;
        in >> r.x >> r.y >> r.width >> r.height >> r.penWidthPt >> fill >> pen >> r.filled >> r.outlined;
        r.fill = fill;
        r.penColor = pen;
        return r;
    }
    case KindImage: {
        ImageItem i;
        qint32 index = -1;
        in >> i.x >> i.y >> i.width >> i.height >> index;
        // The index is signed in the file, so negative values are refused too.
        if (index < 0 || index >= int(doc.images.size()))
            damaged();
        i.image = index;
        return i;
    }
    default:
        damaged();
    }
}

}  // namespace

void writeArchive(const Document &doc, QIODevice &device)
{
    QDataStream out(&device);
    // Pins the encoding of strings and floats, so archives stay readable when the program is built
    // with a newer Qt; the reader sets the same version.
    out.setVersion(QDataStream::Qt_6_4);
    out << kArchiveMagic << kArchiveVersion;
    out << doc.name << double(doc.paperMm.width()) << double(doc.paperMm.height());
    out << quint32(doc.fonts.size());
    for (const FontStyle &f : doc.fonts)
        out << f.family << f.pointSize << f.bold << f.italic;
    out << quint32(doc.images.size());
    for (const QImage &image : doc.images) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        out << png;
    }
    out << quint32(doc.pages.size());
    for (const Page &page : doc.pages) {
        out << qint32(page.number) << quint32(page.items.size());
        for (const PageItem &item : page.items)
            writeItem(out, item);
    }
    // One check is enough, since the status keeps the first write error.
    if (out.status() != QDataStream::Ok)
        throw ReportError("Falha ao gravar o arquivo de relatório");
}

void writeArchiveFile(const Document &doc, const QString &path)
{
    writeOutput(path, [&](QIODevice &device) { writeArchive(doc, device); });
}

std::shared_ptr<Document> readArchive(QIODevice &device)
{
    QDataStream in(&device);
    in.setVersion(QDataStream::Qt_6_4);
    quint32 magic = 0;
    quint16 version = 0;
    in >> magic >> version;
    // Magic comes before version: in a foreign file the version field means nothing.
    if (in.status() != QDataStream::Ok || magic != kArchiveMagic)
        damaged();
    if (version > kArchiveVersion)
        throw ReportError("O arquivo de relatório foi gravado por uma versão mais nova");

    auto doc = std::make_shared<Document>();
    double width = 0, height = 0;
    in >> doc->name >> width >> height;
    // Written as a negated conjunction so that NaN, which fails every comparison, is refused along
    // with 0 and 10000.
    if (!(width > 0 && height > 0 && width < 10000 && height < 10000))
        damaged();
    doc->paperMm = QSizeF(width, height);
    for (quint32 n = readCount(in); n > 0; --n) {
        FontStyle f;
        in >> f.family >> f.pointSize >> f.bold >> f.italic;
        doc->fonts.push_back(f);
    }
    for (quint32 n = readCount(in); n > 0; --n) {
        QByteArray png;
        in >> png;
        QImage image;
        // Checked per image, so a damaged one stops the load at once.
        if (in.status() != QDataStream::Ok || !image.loadFromData(png, "PNG"))
            damaged();
        doc->images.push_back(image);
    }
    for (quint32 n = readCount(in); n > 0; --n) {
        Page page;
        qint32 number = 0;
        in >> number;
        page.number = number;
        const quint32 items = readCount(in);
        // The count is still unproven, so at most 4096 places are reserved; a larger page grows as
        // its items really arrive.
        page.items.reserve(std::min<quint32>(items, 4096));
        for (quint32 i = 0; i < items; ++i) {
            page.items.push_back(readItem(in, *doc, version));
            // Checked after each item, otherwise a truncated file could keep the loop adding blank
            // items up to the claimed count.
            if (in.status() != QDataStream::Ok)
                damaged();
        }
        doc->pages.push_back(std::move(page));
    }
    // Catches a failure in the last reads, which no later count would notice.
    if (in.status() != QDataStream::Ok)
        damaged();
    return doc;
}

std::shared_ptr<Document> readArchiveFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Não foi possível abrir o arquivo \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString())
                              .toStdString());
    return readArchive(file);
}

}  // namespace report
