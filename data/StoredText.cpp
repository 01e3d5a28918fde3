// The lossless round trip between the bank's stored text and QString.
#include "data/StoredText.h"

#include <QByteArrayView>

namespace data {

namespace {

// Escaped bytes become U+DC80 to U+DCFF. Only bytes 0x80 to 0xFF are ever escaped, since every
// byte below 0x80 is valid UTF-8 on its own.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the UTF-8 sequence a lead byte opens, 0 for a byte that
// cannot open one.
int sequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 could only open overlong forms, and 0xF5 and above only code points past
    // U+10FFFF, so these give 0 and get escaped.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

bool isEscapedByte(const QString& text, qsizetype i)
{
    const char16_t u = text.at(i).unicode();
    // A low surrogate that follows a high surrogate is half of a real pair, not an escape. For
    // example, U+10080 decodes to D800 DC80, and that DC80 must stay a character.
    return u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF && (i == 0 || !text.at(i - 1).isHighSurrogate());
}

} // namespace

QString fromStored(const char* bytes, qsizetype size)
{
    // Text that is valid UTF-8 throughout takes a single conversion.
    if (QByteArrayView(bytes, size).isValidUtf8())
        return QString::fromUtf8(bytes, size);
    QString text;
    text.reserve(size);
    qsizetype i = 0;
    while (i < size) {
        const int length = sequenceLength(static_cast<unsigned char>(bytes[i]));
        // A sequence that runs past the end or is invalid escapes only its lead byte, and the scan
        // resumes at the next byte. For example, bytes E9 41 give U+DCE9 and then "A".
        if (length > 0 && i + length <= size && QByteArrayView(bytes + i, length).isValidUtf8()) {
            text += QString::fromUtf8(bytes + i, length);
            i += length;
        } else {
            text += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[i])));
            ++i;
        }
    }
    return text;
}

QByteArray toStored(const QString& text)
{
    qsizetype first = 0;
    // No escaped unit anywhere means the text is plain UTF-8.
    while (first < text.size() && !isEscapedByte(text, first))
        ++first;
    if (first == text.size())
        return text.toUtf8();
    QByteArray bytes = text.left(first).toUtf8();
    qsizetype run = first;
    for (qsizetype i = first; i < text.size(); ++i) {
        if (!isEscapedByte(text, i))
            continue;
        // The unescaped run before the escape is converted first, then the raw byte is appended.
        bytes += QStringView(text).sliced(run, i - run).toUtf8();
        bytes += static_cast<char>(text.at(i).unicode() - kEscapeBase);
        run = i + 1;
    }
    bytes += QStringView(text).sliced(run).toUtf8();
    return bytes;
}

} // namespace data
