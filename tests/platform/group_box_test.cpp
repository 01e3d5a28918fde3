// A group box draws the style's own pixels over a picture, whichever way it
// draws its frame: large and small boxes, with and without a title, with a
// child canvas whose picture covers part of the box.
#include "platform/ControlWidgets.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window-sized picture with detail in every pixel, under the boxes.
QImage busyPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x * y) % 256, (x + y * 11) % 256));
    return picture;
}

class PictureWidget : public QWidget {
public:
    explicit PictureWidget(const QImage& picture) : picture_(picture) { resize(picture.size()); }
protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }
private:
    QImage picture_;
};

struct Box {
    QRect place;
    const char* title;
    QRect canvas;   // inside the box; empty for none
};

// The boxes on a picture, each made by `make`, drawn as the screen would.
template <class MakeBox>
QImage drawn(const std::vector<Box>& boxes, MakeBox make)
{
    PictureWidget window(busyPicture(QSize(640, 480)));
    for (const Box& b : boxes) {
        QGroupBox* box = make(&window);
        box->setGeometry(b.place);
        box->setTitle(QString::fromLatin1(b.title));
        if (!b.canvas.isEmpty()) {
            auto* canvas = new plat::CanvasWidget(nullptr, box);
            canvas->setGeometry(b.canvas);
            QImage picture(b.canvas.size(), QImage::Format_RGB32);
            picture.fill(qRgb(200, 30, 60));
            canvas->setPicture(std::make_shared<plat::Picture>(picture));
        }
    }
    return window.grab().toImage();
}

TEST(GroupBoxDrawing, LeavesTheStylesPixelsOverAPicture)
{
    const std::vector<Box> boxes = {
        {QRect(10, 10, 400, 300), "Question", QRect(10, 20, 300, 200)},
        {QRect(420, 10, 200, 300), "", QRect()},
        {QRect(10, 320, 600, 40), "Status", QRect()},
        {QRect(10, 370, 300, 100), "", QRect(5, 5, 400, 200)},   // the canvas runs past the box
        {QRect(320, 370, 300, 100), "Wide canvas", QRect(0, 0, 300, 100)},
    };
    const QImage styles = drawn(boxes, [](QWidget* parent) { return new QGroupBox(parent); });
    const QImage ours = drawn(boxes, [](QWidget* parent) { return new plat::KeptFrameBox(parent); });
    ASSERT_EQ(styles.size(), ours.size());
    int differing = 0;
    for (int y = 0; y < styles.height(); ++y)
        for (int x = 0; x < styles.width(); ++x)
            differing += styles.pixel(x, y) != ours.pixel(x, y);
    EXPECT_EQ(differing, 0);

    // Drawn again at the size it kept, and after a resize, it stays the same.
    PictureWidget window(busyPicture(QSize(300, 200)));
    auto* box = new plat::KeptFrameBox(&window);
    box->setGeometry(5, 5, 280, 180);
    box->setTitle(QStringLiteral("Kept"));
    const QImage first = window.grab().toImage();
    EXPECT_EQ(window.grab().toImage(), first);
    box->resize(200, 120);
    const QImage resized = window.grab().toImage();
    box->resize(280, 180);
    EXPECT_EQ(window.grab().toImage(), first);
    EXPECT_NE(resized, first);
}

} // namespace
