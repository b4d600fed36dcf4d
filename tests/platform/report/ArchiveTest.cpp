#include "ReportFixture.h"

#include "platform/report/Archive.h"
#include "platform/report/ReportError.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace report;
using namespace reporttest;

TEST(Archive, RoundTripGivesIdenticalPages)
{
    auto rows = makeRows(70);
    Report r;
    buildReport(r, rows.get());
    QImage logo(30, 20, QImage::Format_ARGB32);
    logo.fill(QColor(10, 200, 30));
    r.header().add<Image>("ppLogo", 0, 0, 15, 10).setPicture(logo);
    QTemporaryDir dir;
    const QString path = dir.filePath("arquivo.raf");
    r.printToFile(path, DeviceType::Archive);
    auto original = r.cachedDocument();
    ASSERT_TRUE(original);

    rows.reset();  // the archive needs no data
    auto back = readArchiveFile(path);
    EXPECT_EQ(back->name, original->name);
    EXPECT_EQ(back->paperMm, original->paperMm);
    EXPECT_EQ(back->fonts, original->fonts);
    ASSERT_EQ(back->pageCount(), original->pageCount());
    for (int i = 0; i < back->pageCount(); ++i)
        EXPECT_TRUE(back->pages[size_t(i)] == original->pages[size_t(i)]) << "page " << i + 1;
    ASSERT_EQ(back->images.size(), 1u);
    EXPECT_EQ(back->images[0].convertToFormat(QImage::Format_ARGB32), logo);
}

TEST(Archive, RefusesDamagedOrForeignFiles)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        Document doc;
        doc.fontIndex(FontStyle{});
        doc.pages.emplace_back();
        doc.pages[0].number = 1;
        TextRun t;
        t.text = "x";
        doc.pages[0].items.emplace_back(t);
        writeArchive(doc, buffer);
    }
    const QByteArray good = bytes;
    struct Case { const char *what; QByteArray data; };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"foreign magic", QByteArray("%PDF-1.4 qualquer coisa")},
        {"cut short", good.left(good.size() - 3)},
        {"newer version", [&] { QByteArray b = good; b[5] = char(9); return b; }()},
    };
    for (const Case &c : cases) {
        QBuffer buffer(const_cast<QByteArray *>(&c.data));
        buffer.open(QIODevice::ReadOnly);
        EXPECT_THROW(readArchive(buffer), ReportError) << c.what;
    }
    QBuffer ok(const_cast<QByteArray *>(&good));
    ok.open(QIODevice::ReadOnly);
    EXPECT_EQ(readArchive(ok)->pages[0].textStrings(), QStringList{"x"});
}
