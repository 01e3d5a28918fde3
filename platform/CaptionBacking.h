#pragma once
// Captions drawn straight over a picture stay legible wherever the picture is
// busy: before its text, a caption tones the picture exactly behind its lines,
// softly edged and no more than its ink needs, judged from what has been
// drawn there at the size the window shows it.
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QString>
#include <cstdint>
#include <vector>

class QFont;
class QPainter;
class QWidget;

namespace plat {

// The contrast a caption keeps with every pixel behind its text, but a few
// single grains of a picture's noise.
inline constexpr double kCaptionContrast = 5.0;

// The lines of `text` as Qt draws it in `box` with alignment and wrap `flags`:
// each line's full height (ascent and descent) and the width of its text.
std::vector<QRect> textLines(const QFont& font, const QRect& box, int flags, const QString& text);

// What a box of `flags` shows of `text` (line breaks as CR, LF or CRLF): the
// lines that fit whole in its height, the first line always, joined by LF.
// A wrapping box breaks a word wider than itself where the box ends; one
// that does not wrap keeps of each line the characters that fit its width.
// Where the box shows less than the text, the line where the text is cut
// ends with kCutMark (words, else characters, giving way to it), so a cut
// text never passes for a whole one. Only the start of the text that can
// show is laid out, so the work and the text handed back grow with the box,
// not with the text.
QString shownText(const QFont& font, const QRect& box, int flags, const QString& text);
inline constexpr QChar kCutMark{0x2026};   // "…"

// The lines a label's text or a radio button's or check box's caption takes
// in the widget; none for other widgets and for blank texts.
std::vector<QRect> captionLines(const QWidget* widget);

// The relative luminance of a colour, 0 for black to 1 for white.
double luminance(QRgb colour);
double contrast(QRgb a, QRgb b);

// Tones what lies behind one widget's caption. Kept per widget: a paint that
// exposes only part of what the caption shows keeps the toning its last
// whole paint found, so the parts match.
class CaptionBacking {
public:
    // Call first in the widget's paint: what its parents drew is already there.
    // `visible` is what of the widget can show, other widgets in front of it
    // left out: the backing keeps within it, so it costs no more than the
    // widget's size whatever its lines.
    void paint(QPainter& painter, const QRegion& visible, const QRegion& exposed, std::vector<QRect> lines,
               const QColor& ink);
    // The size of the weights and the picture it keeps.
    QSize keptSize() const { return weightBounds_.size(); }

private:
    // What the last whole paint found.
    std::vector<QRect> lines_;
    QRgb ink_ = 0;
    int alpha_ = -1;
    bool darken_ = true;
    // The backing last drawn, kept while its lines and strength stay, and
    // how strongly it stands at each pixel of its bounds whatever its
    // strength.
    QImage backing_;
    std::vector<std::uint8_t> weights_;
    QRect weightBounds_;
    std::vector<QRect> drawnLines_;
    int drawnAlpha_ = 0;
    bool drawnDarken_ = true;
};

} // namespace plat
