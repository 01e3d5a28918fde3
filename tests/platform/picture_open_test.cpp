// Opening a picture file: what comes back is exactly what the file holds,
// whatever its size and colour form, and a damaged file gives what the
// plain reader gives.
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A picture with detail in every row and column, so that a misplaced line
// or a wrong stride shows.
QImage pattern(int width, int height, QImage::Format format)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, ((x + y) * 3) % 256));
    return image.convertToFormat(format);
}

QImage plainRead(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// Where the first scan's coded data begins: just past the start-of-scan
// marker and its header.
qsizetype scanStart(const QByteArray& jpeg)
{
    const qsizetype sos = jpeg.indexOf(QByteArrayLiteral("\xFF\xDA"));
    if (sos < 0)
        return jpeg.size();
    return sos + 2 + ((uchar(jpeg[sos + 2]) << 8) | uchar(jpeg[sos + 3]));
}

TEST(PictureOpen, GivesThePixelsThePlainReaderGives)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        QSize size;
        QImage::Format format;
        const char* type;
        double keep;   // share of the file's bytes written; 0: up to the first scan's data
    } cases[] = {
        {"window", {1280, 778}, QImage::Format_RGB32, "JPEG", 1.0},
        {"panel", {808, 542}, QImage::Format_RGB32, "JPEG", 1.0},
        {"odd width", {1277, 765}, QImage::Format_RGB32, "JPEG", 1.0},
        {"grey", {1280, 778}, QImage::Format_Grayscale8, "JPEG", 1.0},
        {"with alpha", {1024, 700}, QImage::Format_ARGB32, "PNG", 1.0},
        {"small", {22, 21}, QImage::Format_RGB32, "JPEG", 1.0},
        {"cut short", {1280, 778}, QImage::Format_RGB32, "JPEG", 0.4},
        {"header only", {1280, 778}, QImage::Format_RGB32, "JPEG", 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QByteArray bytes;
        {
            QFile whole(path);
            ASSERT_TRUE(whole.open(QIODevice::WriteOnly));
            ASSERT_TRUE(pattern(c.size.width(), c.size.height(), c.format).save(&whole, c.type));
        }
        {
            QFile whole(path);
            ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
            bytes = whole.readAll();
        }
        {
            QFile part(path);
            ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
            part.write(bytes.left(c.keep > 0 ? qsizetype(bytes.size() * c.keep) : scanStart(bytes) + 16));
        }
        const QImage expected = plainRead(path);
        const plat::PicturePtr pic = plat::Picture::open(path);
        if (expected.isNull()) {
            EXPECT_EQ(pic, nullptr);
            continue;
        }
        ASSERT_NE(pic, nullptr);
        EXPECT_EQ(pic->image().format(), expected.format());
        EXPECT_TRUE(pic->image() == expected);
    }
}

// The reader's memory limit holds as it does for the plain reader: a
// header may claim a picture far larger than any file would fill.
TEST(PictureOpen, APictureOverTheReadersLimitIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.jpg"));
    ASSERT_TRUE(pattern(1280, 778, QImage::Format_RGB32).save(path, "JPEG"));
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(2);   // MB; the picture needs 4
    EXPECT_TRUE(plainRead(path).isNull());
    EXPECT_EQ(plat::Picture::open(path), nullptr);
    QImageReader::setAllocationLimit(limit);
    EXPECT_NE(plat::Picture::open(path), nullptr);
}

// An opened picture is drawn on like any other, and its copies stay apart.
TEST(PictureOpen, AnOpenedPictureTakesDrawing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("window.jpg"));
    ASSERT_TRUE(pattern(1280, 778, QImage::Format_RGB32).save(path, "JPEG"));
    const plat::PicturePtr pic = plat::Picture::open(path);
    ASSERT_NE(pic, nullptr);
    const QImage before = pic->image();
    {
        auto g = pic->graphics();
        g->setForeColor(QColor(Qt::red));
        g->FillRect(1200, 700, 80, 78);
    }
    EXPECT_EQ(pic->image().pixelColor(1279, 777), QColor(Qt::red));
    EXPECT_NE(before.pixelColor(1279, 777), QColor(Qt::red));
    EXPECT_TRUE(before == plainRead(path));
}

} // namespace
