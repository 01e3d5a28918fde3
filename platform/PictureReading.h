#pragma once
// Decoding a picture file into memory that suits a picture kept for the run.
#include <QImage>

class QImageReader;

namespace plat {

// The reader's picture, or a null image when it cannot be decoded: the same
// result as QImageReader::read(), in memory laid in ahead of the decoder.
QImage readPicture(QImageReader& reader);

} // namespace plat
