#pragma once
#include <QImage>
#include <QString>
#include <memory>

namespace plat {

class Graphics;

// A loaded picture. Pictures are shared: every holder keeps a reference to the
// same object, so identity comparisons (backdrop == x_radOn()) are meaningful.
class Picture {
public:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& image() const { return image_; }

    // Opens a file as a picture, deciding the format from the content (files
    // without an extension open too). Returns nullptr when it cannot be read.
    static std::shared_ptr<Picture> open(const QString& path);
    // A new picture of a size and colour depth, white all over (depth 0:
    // transparent). A size below 1 is taken as 1.
    static std::shared_ptr<Picture> create(int width, int height, int depth = 32);

    // A drawing surface on the picture; the drawing is done when the surface
    // is released: pic->graphics()->DrawPicture(...).
    std::unique_ptr<Graphics> graphics();

private:
    QImage image_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace plat
