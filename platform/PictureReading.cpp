// Decoding a picture file. The skins' pictures are large and kept for the
// whole run, so most of the time spent loading one went on the kernel
// handing out fresh memory a 4 KB page at a time, a fault each, as the
// decoder wrote its rows. Here a large picture goes into memory aligned to
// and asked for in 2 MB pages, and while the decoder fills the top of the
// picture a helper thread has the kernel lay in the rest. Where the system
// gives no large pages, the memory behaves as ordinary memory.
#include "platform/PictureReading.h"

#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <system_error>
#include <thread>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace plat {

#ifdef Q_OS_LINUX
namespace {

constexpr std::size_t kLargePage = std::size_t(2) << 20;

// One picture's memory, given back once the image and the helper are both
// done with it.
class LargePages {
public:
    LargePages(uchar* start, std::size_t length) : start_(start), length_(length) {}
    ~LargePages() { munmap(start_, length_); }
    LargePages(const LargePages&) = delete;
    LargePages& operator=(const LargePages&) = delete;
    uchar* start() const { return start_; }
    std::size_t length() const { return length_; }

    // Nothing when the memory cannot be had.
    static std::shared_ptr<LargePages> map(std::size_t bytes)
    {
        const std::size_t length = (bytes + kLargePage - 1) / kLargePage * kLargePage;
        void* mapped = mmap(nullptr, length + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        // Keep the aligned stretch and give back the slack on either side.
        const auto base = reinterpret_cast<std::uintptr_t>(mapped);
        const std::uintptr_t start = (base + kLargePage - 1) & ~std::uintptr_t(kLargePage - 1);
        if (start > base)
            munmap(mapped, start - base);
        if (const std::size_t tail = kLargePage - (start - base))
            munmap(reinterpret_cast<void*>(start + length), tail);
        madvise(reinterpret_cast<void*>(start), length, MADV_HUGEPAGE);
        return std::make_shared<LargePages>(reinterpret_cast<uchar*>(start), length);
    }

private:
    uchar* start_;
    std::size_t length_;
};

void release(void* pages) { delete static_cast<std::shared_ptr<LargePages>*>(pages); }

// Lays in every large page but the first, which the decoder is writing.
void layIn(std::shared_ptr<LargePages> pages)
{
#ifdef MADV_POPULATE_WRITE
    madvise(pages->start() + kLargePage, pages->length() - kLargePage, MADV_POPULATE_WRITE);
#endif
}

} // namespace
#endif

QImage readPicture(QImageReader& reader)
{
    QImage image;
#ifdef Q_OS_LINUX
    // Only a picture that fills most of a large page: rounding a smaller one
    // up would waste more than it saves.
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const int depth = format == QImage::Format_Invalid ? 0 : QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = ((qsizetype(std::max(0, size.width())) * depth + 31) / 32) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(std::max(0, size.height()));
    // Past the reader's own limit (in MB) the reader refuses the picture,
    // as it must a damaged header that claims a vast one.
    const int limit = QImageReader::allocationLimit();
    const bool allowed = limit <= 0 || bytes <= std::size_t(limit) << 20;
    if (bytes >= kLargePage / 4 * 3 && allowed) {
        if (const std::shared_ptr<LargePages> pages = LargePages::map(bytes)) {
            // The reader decodes into this image when the size and form its
            // header gave hold, and makes its own otherwise.
            image = QImage(pages->start(), size.width(), size.height(), bytesPerLine, format, release,
                           new std::shared_ptr<LargePages>(pages));
            // Nobody waits for the helper, which holds the memory until it
            // is done: what it has not laid in when the decoder gets there,
            // the decoder's own writes lay in. On a busy machine the helper
            // may start late, and waiting for it cost more than it saved.
            if (pages->length() > kLargePage) {
                try {
                    std::thread(layIn, pages).detach();
                } catch (const std::system_error&) {
                    // No thread to be had: the decoder lays it all in.
                }
            }
        }
    }
#endif
    return reader.read(&image) ? image : QImage();
}

} // namespace plat
