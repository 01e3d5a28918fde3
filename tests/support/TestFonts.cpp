/*
 * Reads the table directory of an OpenType font file, and uses it to build a taller copy of a
 * DejaVu face that is registered only for the running process. The copy's ascender and descender
 * values are doubled and its family name is replaced with another of the same length. The copy is
 * built and registered once, and later calls return the family name cached from the first call.
 */
#include "support/TestFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QtEndian>

namespace testenv {

int fontTable(const QByteArray& font, const char* tag)
{
    if (font.size() < 12)
        return -1;
    const auto* bytes = reinterpret_cast<const uchar*>(font.constData());
    // The table count is a big-endian 16-bit value at byte 4. The table records start at byte 12
    // and are 16 bytes each: tag, checksum, offset, length.
    const int tables = qFromBigEndian<quint16>(bytes + 4);
    // The loop stops at a record that would reach past the data, whatever count the header claims.
    // For example, record 2 starts at 12 + 32 = 44.
    for (int i = 0; i < tables && 12 + 16 * (i + 1) <= font.size(); ++i) {
        const int entry = 12 + 16 * i;
        if (font.mid(entry, 4) == tag)
            return int(qFromBigEndian<quint32>(bytes + entry + 8));
    }
    return -1;
}

namespace {

void doubleAt(QByteArray& font, int offset)
{
    auto* at = reinterpret_cast<uchar*>(font.data()) + offset;
    // The value is read as a signed big-endian 16-bit number, doubled and written back in place;
    // 900 becomes 1800 and -200 becomes -400.
    qToBigEndian<qint16>(qint16(2 * qFromBigEndian<qint16>(at)), at);
}

// A name as the font's name table spells it for Windows (UTF-16, big-endian).
QByteArray wide(const QByteArray& name)
{
    QByteArray bytes;
    for (char c : name)
        bytes.append('\0').append(c);
    return bytes;
}

} // namespace

QString installTallFallbackFace()
{
    // The static keeps a second call from registering another copy of the face with the font
    // database.
    static const QString family = [] {
        QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QByteArray font = file.readAll();
        const int hhea = fontTable(font, "hhea");
        const int os2 = fontTable(font, "OS/2");
        if (hhea < 0 || os2 < 0)
            return QString();
        // Ascender and descender, as each of its tables gives them.
        for (int offset : {hhea + 4, hhea + 6, os2 + 68, os2 + 70, os2 + 74, os2 + 76})
            doubleAt(font, offset);
        const QByteArray from = "DejaVu Math TeX Gyre", to = "Tarvenor Tall Letter";   // of one length
        // The UTF-16 spelling is replaced first, then the single-byte one. Both names have the
        // same length, so no table moves and every offset in the directory stays valid.
        font.replace(wide(from), wide(to)).replace(from, to);
        const int id = QFontDatabase::addApplicationFontFromData(font);
        // An id below zero means the font database refused the data, and an empty family is
        // returned.
        return id < 0 ? QString() : QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

} // namespace testenv
