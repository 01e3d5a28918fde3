// Pictures: opened from files, made blank, and drawn on.
#include "platform/Picture.h"
#include "platform/Graphics.h"
#include "platform/PictureReading.h"
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>

namespace plat {

namespace {
// A surface that owns its painter on the picture's image.
class PictureGraphics : public Graphics {
public:
    explicit PictureGraphics(QImage& image) : own_(&image) { attach(&own_, image.width(), image.height()); }
    ~PictureGraphics() override
    {
        own_.end();
        painter_ = nullptr;
    }

private:
    QPainter own_;
};
} // namespace

std::shared_ptr<Picture> Picture::open(const QString& path)
{
    // Open the file itself: given a path, QImageReader would quietly try the
    // name with image extensions added, and "sunset" would find "sunset.jpg".
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage image = readPicture(reader);
    if (image.isNull())
        return nullptr;
    return std::make_shared<Picture>(std::move(image));
}

std::shared_ptr<Picture> Picture::create(int width, int height, int depth)
{
    QImage image(std::max(1, width), std::max(1, height),
                 depth == 0 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(depth == 0 ? Qt::transparent : Qt::white);
    return std::make_shared<Picture>(std::move(image));
}

std::unique_ptr<Graphics> Picture::graphics()
{
    return std::make_unique<PictureGraphics>(image_);
}

} // namespace plat
