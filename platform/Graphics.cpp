/*
 * Wraps a QPainter with a current face, size, style and colour, and draws and measures text,
 * rectangles, lines, ovals and pictures with them. Each style setter stores its value and hands
 * the font to the painter only while it is active. Text is measured on the painter's device while
 * drawing and on measureOn_ otherwise, so sizes can be known before painting starts. wrapLines
 * splits text at CR and LF, wraps each paragraph with QTextLayout and keeps recent results in a
 * ring of memos. PrintGraphics owns a paged device and its painter, scales that painter so a unit
 * is a point, begins painting on the first begin() or NextPage(), and sends the pages when it is
 * destroyed.
 */
#include "platform/Graphics.h"
#include "platform/SystemFont.h"
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace plat {

double defaultTextSize()
{
    // pointSizeF is -1 when the application font is sized in pixels, hence the 12-point fallback.
    const double size = QGuiApplication::font().pointSizeF();
    return size > 0 ? size : 12.0;
}

QString resolveFontFace(const QString& face)
{
    // A face that is not installed would otherwise be replaced by whatever
    // the font matcher finds nearest, rarely the system face it stands for.
    // A face stored with its foundry, as the typeface lists once showed it,
    // is still that face.
    if (face.isEmpty() || face.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0
        || !(QFontDatabase::hasFamily(familyName(face)) || isInstalledFamily(face)))
        return QGuiApplication::font().family();
    return face;
}

Graphics::Graphics(QPainter* painter, int width, int height)
{
    attach(painter, width, height);
}

Graphics::~Graphics() = default;

// applyFont does nothing on an inactive painter, so a painter begun later gets its font from the
// next setter or, for print, from begin().
void Graphics::attach(QPainter* painter, int width, int height)
{
    painter_ = painter;
    width_ = width;
    height_ = height;
    applyFont();
}

bool Graphics::drawing()
{
    return painter_ && painter_->isActive();
}

QPaintDevice* Graphics::metricsDevice() const
{
    return painter_ && painter_->isActive() ? painter_->device() : measureOn_;
}

QFont Graphics::currentFont() const
{
    QFont font(resolveFontFace(font_));
    // Text size 0 is the default size; a point size of 0 is never handed to
    // Qt, which would ignore it with a warning.
    const double points = size_ > 0 ? size_ : defaultTextSize();
    // On paper the painter is scaled to points; the font is shrunk by the same
    // factor so that it comes out at its own size.
    font.setPointSizeF(points / unitScale_);
    font.setBold(bold_);
    font.setItalic(italic_);
    font.setUnderline(underline_);
    // The shrunk font is not hinted, so glyphs follow the scaled outline rather than being snapped
    // to pixels at the small size.
    if (unitScale_ != 1.0)
        font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void Graphics::applyFont()
{
    if (painter_ && painter_->isActive())
        painter_->setFont(currentFont());
}

void Graphics::setTextFont(const QString& face)
{
    font_ = face;
    applyFont();
}

void Graphics::setTextSize(double points)
{
    // A negative size becomes 0, which currentFont treats as the default size.
    size_ = std::max(0.0, points);
    applyFont();
}

void Graphics::setBold(bool bold)
{
    bold_ = bold;
    applyFont();
}

void Graphics::setItalic(bool italic)
{
    italic_ = italic;
    applyFont();
}

void Graphics::setUnderline(bool underline)
{
    underline_ = underline;
    applyFont();
}

void Graphics::setForeColor(const QColor& colour)
{
    colour_ = colour;
}

QStringList Graphics::wrapLines(const QString& text, double wrapWidth) const
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = plain.split(QLatin1Char('\n'));
    // With no wrap width, each CR, LF or CRLF just ends a line: "a\r\nb\rc" gives "a", "b", "c".
    // Nothing is memoised here.
    if (wrapWidth <= 0)
        return paragraphs;

    const QFont font = currentFont();
    QPaintDevice* device = metricsDevice();
    // A memo is keyed on the text as given, the width, the device and the full font, so any change
    // of style or device recomputes the lines.
    for (const WrapMemo& memo : memos_)
        if (memo.width == wrapWidth && memo.device == device && memo.text == text && memo.font == font)
            return memo.lines;
    QStringList lines;
    for (const QString& paragraph : paragraphs) {
        // An empty paragraph still counts as one blank line, so StringHeight and DrawString leave
        // room for it.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, device);
        QTextOption option;
        // A word wider than the wrap width is broken inside the word rather than running past the
        // edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapWidth);
            // The blank a line was broken at belongs to no line.
            QString lineText = paragraph.mid(line.textStart(), line.textLength());
            while (lineText.endsWith(QLatin1Char(' ')))
                lineText.chop(1);
            lines << lineText;
        }
        layout.endLayout();
    }
    // The slot after the last one written is overwritten, so the oldest memo goes first.
    memos_[nextMemo_] = {text, wrapWidth, font, device, lines};
    nextMemo_ = (nextMemo_ + 1) % memos_.size();
    return lines;
}

void Graphics::DrawString(const QString& text, double x, double y, double wrapWidth)
{
    if (!drawing())
        return;
    const QStringList lines = wrapLines(text, wrapWidth);
    // y is the baseline of the first line; each further line sits one line spacing lower.
    const double step = TextHeight();
    painter_->save();
    painter_->setFont(currentFont());
    painter_->setPen(colour_);
    for (int i = 0; i < lines.size(); ++i)
        painter_->drawText(QPointF(x, y + i * step), lines[i]);
    painter_->restore();
}

double Graphics::StringWidth(const QString& text) const
{
    const QFontMetricsF metrics(currentFont(), metricsDevice());
    double widest = 0;
    // The width is that of the widest unwrapped line.
    for (const QString& line : wrapLines(text, 0))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

double Graphics::StringHeight(const QString& text, double wrapWidth) const
{
    // For example, three wrapped lines with a line spacing of 15 give 45.
    return wrapLines(text, wrapWidth).size() * TextHeight();
}

double Graphics::TextHeight() const
{
    return QFontMetricsF(currentFont(), metricsDevice()).lineSpacing();
}

double Graphics::TextAscent() const
{
    return QFontMetricsF(currentFont(), metricsDevice()).ascent();
}

void Graphics::FillRect(double x, double y, double w, double h)
{
    if (drawing())
        painter_->fillRect(QRectF(x, y, w, h), colour_);
}

void Graphics::DrawRect(double x, double y, double w, double h)
{
    if (w <= 0 || h <= 0 || !drawing())
        return;
    painter_->save();
    // A pen width of 0 is cosmetic: one device pixel wide whatever the painter's scale.
    painter_->setPen(QPen(colour_, 0));
    painter_->setBrush(Qt::NoBrush);
    // The outline lies inside the w x h box, as a filled rectangle would.
    painter_->drawRect(QRectF(x, y, w - 1, h - 1));
    painter_->restore();
}

void Graphics::DrawLine(double x1, double y1, double x2, double y2)
{
    if (!drawing())
        return;
    painter_->save();
    painter_->setPen(QPen(colour_, 0));
    painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
    painter_->restore();
}

void Graphics::FillOval(double x, double y, double w, double h)
{
    if (!drawing())
        return;
    painter_->save();
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(colour_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->drawEllipse(QRectF(x, y, w, h));
    painter_->restore();
}

void Graphics::DrawPicture(const PicturePtr& pic, double x, double y, double w, double h,
                           double sx, double sy, double sw, double sh)
{
    if (!pic || !drawing())
        return;
    // A negative size means the picture's own size; a negative source size means the rest of the
    // picture from sx or sy, so width 100 and sx 30 give sw 70.
    if (w < 0)
        w = pic->Width();
    if (h < 0)
        h = pic->Height();
    if (sw < 0)
        sw = pic->Width() - sx;
    if (sh < 0)
        sh = pic->Height() - sy;
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
    painter_->drawImage(QRectF(x, y, w, h), pic->image(), QRectF(sx, sy, sw, sh));
    painter_->restore();
}

void Graphics::DrawLayoutLine(const QTextBlock& paragraph, int line, double x, double y)
{
    const QTextLayout* layout = paragraph.layout();
    if (!layout || !drawing())
        return;
    painter_->save();
    painter_->setPen(colour_);
    // The unit scale is undone so the line is drawn in device units, and x and y are multiplied up
    // to match.
    painter_->scale(1.0 / unitScale_, 1.0 / unitScale_);
    layout->lineAt(line).draw(painter_, QPointF(x * unitScale_, y * unitScale_));
    painter_->restore();
}

PrintGraphics::PrintGraphics(std::unique_ptr<QPagedPaintDevice> device)
    : device_(std::move(device)), own_(std::make_unique<QPainter>())
{
    // Print layouts are written in points: a unit is 1/72 inch on paper.
    unitScale_ = device_->logicalDpiY() / 72.0;
    const double scaleX = device_->logicalDpiX() / 72.0;
    measureOn_ = device_.get();
    attach(own_.get(), qRound(device_->width() / scaleX), qRound(device_->height() / unitScale_));
}

bool PrintGraphics::begin()
{
    // begin can be called often: once begun it reports the painter's state, and once failed it
    // never retries.
    if (begun_)
        return own_->isActive();
    if (failed_)
        return false;
    if (!own_->begin(device_.get())) {
        failed_ = true;
        return false;
    }
    begun_ = true;
    // QPainter::begin resets the painter's settings, so the scale and the font are set after it.
    own_->scale(device_->logicalDpiX() / 72.0, unitScale_);
    applyFont();
    return true;
}

PrintGraphics::~PrintGraphics()
{
    // Ending the painter finishes the job: the pages go out now.
    if (own_->isActive())
        own_->end();
    // The base class no longer points at the painter that own_ is about to destroy.
    painter_ = nullptr;
}

void PrintGraphics::NextPage()
{
    // A new page ends the one before, drawn on or not.
    if (begin() && device_->newPage())
        ++pages_;
}

} // namespace plat
