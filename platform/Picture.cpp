#include "platform/Picture.h"
#include "platform/Graphics.h"
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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

#ifdef Q_OS_LINUX
// The skins' pictures are large and kept for the whole run, so loading one
// is mostly the kernel handing out fresh memory a page at a time: over a
// thousand faults for a window picture. Memory aligned to and asked for in
// 2 MB pages takes one fault per 2 MB; where the system gives no large pages
// it behaves as ordinary memory.
constexpr std::size_t kLargePage = std::size_t(2) << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info)
{
    auto* m = static_cast<Mapping*>(info);
    munmap(m->start, m->length);
    delete m;
}

// An empty image unless the picture fills most of a large page (rounding a
// smaller one up would waste more than it saves) and the memory is there.
QImage imageInLargePages(const QSize& size, QImage::Format format)
{
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    if (size.isEmpty() || depth == 0)
        return {};
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(size.height());
    if (bytes < kLargePage / 4 * 3)
        return {};
    const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
    void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return {};
    // Keep the aligned stretch and give back the slack on either side.
    const auto base = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t start = (base + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
    if (start > base)
        munmap(mapped, start - base);
    if (const std::size_t tail = kLargePage - (start - base))
        munmap(reinterpret_cast<void*>(start + length), tail);
    madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
    return QImage(reinterpret_cast<uchar*>(start), size.width(), size.height(), bytesPerLine, format, unmap,
                  new Mapping{reinterpret_cast<void*>(start), length});
}
#endif

// Reads into an image laid out ahead of time when the reader can say the
// picture's size and form from its header; the reader makes its own image
// when they turn out different.
QImage readPicture(QImageReader& reader)
{
    QImage image;
#ifdef Q_OS_LINUX
    image = imageInLargePages(reader.size(), reader.imageFormat());
#endif
    if (!reader.read(&image))
        return {};
    return image;
}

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
