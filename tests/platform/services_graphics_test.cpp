/*
 * Exercises plat::Graphics drawing through a QPainter onto an in-memory image: font defaults, text
 * measuring and wrapping, where DrawString puts its baseline, shapes in the fore colour, drawing
 * part of a Picture into a rectangle, and the smallest picture Picture::create makes. ImageSurface
 * begins the painter before the Graphics object receives it. Each test draws, then calls finish to
 * end the painter, and only then reads pixels or counts ink rows.
 */
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// A canvas-like surface over an image.
struct ImageSurface {
    // The image is filled white before painting starts, so inkRows counts only what a test drew.
    // The width and height passed to Graphics are the image's own.
    explicit ImageSurface(int w = 400, int h = 300) : image(w, h, QImage::Format_RGB32)
    {
        image.fill(Qt::white);
        painter.begin(&image);
        g = std::make_unique<plat::Graphics>(&painter, w, h);
    }
    // finish may already have run in the test; the isActive check turns this second call into a
    // no-op.
    ~ImageSurface() { finish(); }
    void finish()
    {
        if (painter.isActive())
            painter.end();
    }
    // Rows of the image in [top, bottom) holding any non-white pixel.
    int inkRows(int top, int bottom) const
    {
        // Rows outside the image are clamped away. The inner break stops at a row's first
        // non-white pixel, so each row counts once: a single black pixel in row 5 gives inkRows(0,
        // 10) == 1.
        int rows = 0;
        for (int y = std::max(0, top); y < std::min(image.height(), bottom); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
    QImage image;
    QPainter painter;
    std::unique_ptr<plat::Graphics> g;
};

// No punctuation, only single spaces, so lines break only between words and joining them with
// spaces gives the sentence back.
const QString sentence = QStringLiteral("Ventilation removes heated air smoke and gases from a structure");

// Both "System" and size 0 fall back to the application's font family and plat::defaultTextSize().
// A size set afterwards, 18, is taken as given in points.
TEST(Graphics, SizeZeroAndSystemMeanTheApplicationsDefaults)
{
    ImageSurface s;
    s.g->setTextFont(QStringLiteral("System"));
    s.g->setTextSize(0);
    EXPECT_EQ(s.g->currentFont().family(), QGuiApplication::font().family());
    EXPECT_DOUBLE_EQ(s.g->currentFont().pointSizeF(), plat::defaultTextSize());
    s.g->setTextSize(18);
    EXPECT_DOUBLE_EQ(s.g->currentFont().pointSizeF(), 18.0);
    EXPECT_GT(s.g->TextHeight(), s.g->TextAscent());
}

TEST(Graphics, WrappedHeightCountsTheLinesTheTextBreaksInto)
{
    ImageSurface s;
    s.g->setTextSize(12);
    const double line = s.g->TextHeight();
    // Widths 0 and 10000 both give one line's height: 0 means no wrapping at all, and 10000 is
    // wider than the sentence.
    EXPECT_DOUBLE_EQ(s.g->StringHeight(sentence, 0), line);
    EXPECT_DOUBLE_EQ(s.g->StringHeight(sentence, 10000), line);

    // A third of the unwrapped width forces at least three lines, and the wrapped height is the
    // line count times TextHeight. The extra half pixel allows for rounding in the measured
    // widths.
    const double narrow = s.g->StringWidth(sentence) / 3;
    const QStringList lines = s.g->wrapLines(sentence, narrow);
    EXPECT_GE(lines.size(), 3);
    EXPECT_DOUBLE_EQ(s.g->StringHeight(sentence, narrow), lines.size() * line);
    for (const QString& l : lines) {
        EXPECT_LE(s.g->StringWidth(l), narrow + 0.5) << l.toStdString();
        EXPECT_FALSE(l.endsWith(QLatin1Char(' ')));
    }
    // Breaking loses no word.
    EXPECT_EQ(lines.join(QLatin1Char(' ')).simplified(), sentence);
}

TEST(Graphics, CarriageReturnsBreakLinesEvenUnwrapped)
{
    ImageSurface s;
    // A bare \r and a \r\n each end a line, even with width 0 (no wrapping); "a\rb\rc" is
    // therefore three lines tall.
    const QStringList lines = s.g->wrapLines(QStringLiteral("Correct: 8\rIncorrect: 2\r\nScore: 80"), 0);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Correct: 8"), QStringLiteral("Incorrect: 2"), QStringLiteral("Score: 80")}));
    EXPECT_DOUBLE_EQ(s.g->StringHeight(QStringLiteral("a\rb\rc"), 0), 3 * s.g->TextHeight());
}

TEST(Graphics, DrawStringPutsTheBaselineAtYAndWrapsDownwards)
{
    ImageSurface s;
    s.g->setTextSize(14);
    s.g->setForeColor(Qt::black);
    const double ascent = s.g->TextAscent();
    const double narrow = s.g->StringWidth(sentence) / 3;
    const int lines = int(s.g->wrapLines(sentence, narrow).size());
    const double y = 100;
    s.g->DrawString(sentence, 10, y, narrow);
    s.finish();
    // Nothing above the first line's ascent, ink on the first line, and ink
    // down to the last line, nothing far below it.
    EXPECT_EQ(s.inkRows(0, int(y - ascent) - 2), 0);
    // The y passed to DrawString is the first baseline, so ink lies between y − ascent and y.
    // Lines below it step down by TextHeight: with 3 lines, the last baseline is at 100 + 2 ×
    // TextHeight.
    EXPECT_GT(s.inkRows(int(y - ascent), int(y)), 0);
    const double lastBaseline = y + (lines - 1) * s.g->TextHeight();
    EXPECT_GT(s.inkRows(int(lastBaseline - ascent), int(lastBaseline)), 0);
    EXPECT_EQ(s.inkRows(int(lastBaseline + s.g->TextHeight()), s.image.height()), 0);
}

TEST(Graphics, ShapesUseTheForeColour)
{
    ImageSurface s;
    s.g->setForeColor(QColor(255, 0, 0));
    s.g->FillRect(10, 10, 20, 20);
    s.g->setForeColor(QColor(0, 0, 255));
    s.g->FillOval(100, 100, 40, 40);
    s.g->DrawLine(0, 200, 399, 200);
    s.g->DrawRect(300, 10, 50, 50);
    s.finish();
    // The red square covers 10..29, so (31,31) lies just outside it. (101,101) is inside the
    // oval's bounding box but beyond its curve. (325,30) is the middle of a rectangle that is only
    // outlined.
    EXPECT_EQ(s.image.pixelColor(20, 20), QColor(255, 0, 0));
    EXPECT_EQ(s.image.pixelColor(31, 31), QColor(Qt::white));
    EXPECT_EQ(s.image.pixelColor(120, 120), QColor(0, 0, 255));
    EXPECT_EQ(s.image.pixelColor(101, 101), QColor(Qt::white));   // outside the oval's curve
    EXPECT_EQ(s.image.pixelColor(200, 200), QColor(0, 0, 255));
    EXPECT_EQ(s.image.pixelColor(300, 30), QColor(0, 0, 255));
    EXPECT_EQ(s.image.pixelColor(325, 30), QColor(Qt::white));     // an outline only
}

TEST(Graphics, DrawPictureScalesAPartOfThePictureIntoTheRectangle)
{
    // Left half red, right half green.
    auto pic = plat::Picture::create(20, 10);
    {
        auto pg = pic->graphics();
        pg->setForeColor(Qt::red);
        pg->FillRect(0, 0, 10, 10);
        pg->setForeColor(Qt::green);
        pg->FillRect(10, 0, 10, 10);
    }
    EXPECT_EQ(pic->image().pixelColor(5, 5), QColor(Qt::red));

    ImageSurface s;
    // The whole 20×10 picture is stretched to 200×100, so x = 50 falls in the red half and x = 150
    // in the green half.
    s.g->DrawPicture(pic, 0, 0, 200, 100);                         // all of it, stretched
    // The source rectangle (10,0,10,10) is the green half alone. Scaled into the 100×100 rectangle
    // at y 150, it makes every pixel there green.
    s.g->DrawPicture(pic, 0, 150, 100, 100, 10, 0, 10, 10);        // the green half only
    s.g->DrawPicture(nullptr, 0, 0);                                // nothing, no crash
    s.finish();
    EXPECT_EQ(s.image.pixelColor(50, 50), QColor(Qt::red));
    EXPECT_EQ(s.image.pixelColor(150, 50), QColor(Qt::green));
    EXPECT_EQ(s.image.pixelColor(10, 200), QColor(Qt::green));
    EXPECT_EQ(s.image.pixelColor(90, 200), QColor(Qt::green));
}

TEST(Picture, NewPictureIsWhiteAndAtLeastOnePixel)
{
    // Zero and negative sizes are raised to one pixel each way.
    auto pic = plat::Picture::create(0, -5);
    EXPECT_EQ(pic->Width(), 1);
    EXPECT_EQ(pic->Height(), 1);
    auto big = plat::Picture::create(30, 20, 32);
    EXPECT_EQ(big->image().pixelColor(29, 19), QColor(Qt::white));
}

} // namespace
