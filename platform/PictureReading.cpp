// Decoding a picture file. The skins' pictures are large and kept for the
// whole run, so most of the time spent loading one went on the kernel
// handing out fresh memory a 4 KB page at a time, a fault each, as the
// decoder wrote its rows. Here a large picture goes into memory aligned to
// and asked for in 2 MB pages, and while the decoder fills the top of the
// picture a helper thread has the kernel lay in the rest. Where the system
// gives no large pages, the memory behaves as ordinary memory.
#include "platform/PictureReading.h"
#include "platform/LargePages.h"

#include <QImageReader>
#include <algorithm>
#include <system_error>
#include <thread>

namespace plat {

namespace {

void release(void* block) { delete static_cast<LargeBlock*>(block); }

} // namespace

QImage readPicture(QImageReader& reader)
{
    QImage image;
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
        if (const LargeBlock block = mapLargePages(bytes); block.memory) {
            // The reader decodes into this image when the size and form its
            // header gave hold, and makes its own otherwise.
            image = QImage(reinterpret_cast<uchar*>(block.memory.get()), size.width(), size.height(), bytesPerLine,
                           format, release, new LargeBlock(block));
            // A helper has the kernel lay in every large page but the first,
            // which the decoder is writing. Nobody waits for it, and it holds
            // the memory until it is done: what it has not laid in when the
            // decoder gets there, the decoder's own writes lay in. On a busy
            // machine the helper may start late, and waiting for it cost more
            // than it saved.
            if (block.length > kLargePage) {
                try {
                    std::thread([block] { layInLargePages(block, kLargePage); }).detach();
                } catch (const std::system_error&) {
                    // No thread to be had: the decoder lays it all in.
                }
            }
        }
    }
    return reader.read(&image) ? image : QImage();
}

} // namespace plat
