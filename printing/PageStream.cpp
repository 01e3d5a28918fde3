// The page frame and the body's flow down the page, over any page surface.
#include "printing/PageStream.h"
#include "platform/Text.h"

#include <algorithm>

namespace printing {

PageStream::PageStream(plat::Graphics& surface, PageStyle style)
    : g_(surface), style_(std::move(style)), bodyColour_(surface.ForeColor())
{
}

void PageStream::setBodySize(double points)
{
    bodySize_ = points;
    g_.setTextSize(points);
}

void PageStream::setBodyColour(const QColor& colour)
{
    bodyColour_ = colour;
    g_.setForeColor(colour);
}

void PageStream::useBody()
{
    if (!style_.face.isEmpty() && g_.TextFont() != style_.face)
        g_.setTextFont(style_.face);
    if (g_.TextSize() != bodySize_)
        g_.setTextSize(bodySize_);
    g_.setForeColor(bodyColour_);
}

double PageStream::lineHeight() const
{
    return g_.TextHeight();
}

double PageStream::bodyBottom() const
{
    if (bottom_ >= 0)
        return bottom_;
    if (!style_.framed)
        return bottom_ = g_.Height() - kTitleY;
    // The top of the footer's line, less a small gap.
    const QString face = g_.TextFont();
    const double size = g_.TextSize();
    if (!style_.face.isEmpty())
        g_.setTextFont(style_.face);
    g_.setTextSize(kFooterSize);
    const double footerTop = kFooterY - g_.TextAscent();
    g_.setTextFont(face);
    g_.setTextSize(size);
    return bottom_ = footerTop - 2;
}

bool PageStream::roomFor(double height) const
{
    return y_ - g_.TextAscent() + height <= bodyBottom();
}

void PageStream::start()
{
    if (page_ == 0)
        beginPage();
}

void PageStream::newPage()
{
    if (page_ > 0)
        g_.NextPage();
    beginPage();
}

void PageStream::beginPage()
{
    ++page_;
    y_ = kTop;
    bodyEmpty_ = true;
    if (pageBegun)
        pageBegun(page_);
    drawFrame();
}

void PageStream::drawFrame()
{
    if (style_.framed) {
        if (!style_.face.isEmpty())
            g_.setTextFont(style_.face);
        g_.setTextSize(kTitleSize);
        g_.setForeColor(style_.titleColour);
        g_.DrawString(title ? title() : QString(), style_.frameX, style_.titleY);
        g_.setTextSize(kFooterSize);
        g_.DrawString(QString::fromLatin1(kFooter), style_.frameX, kFooterY);
        if (!style_.numberInTitleColour)
            g_.setForeColor(style_.textColour);
        g_.DrawString(plat::Str(page_), kNumberX, kFooterY);
    }
    useBody();
}

void PageStream::item(const std::vector<BodyLine>& lines, double keepLines)
{
    if (lines.empty())
        return;
    start();
    useBody();
    const double lh = lineHeight();
    std::vector<double> heights;
    heights.reserve(lines.size());
    double whole = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        heights.push_back(g_.StringHeight(lines[i].text, lines[i].wrap));
        whole += heights.back() + (i + 1 < lines.size() ? lines[i].linesAfter * lh : 0);
    }
    // The break test is made once, before the item's first line: its first
    // line with keepLines lines of room below the page's height, and the
    // whole item above the footer.
    if (!atTopOfPage() && (g_.Height() < y_ + heights.front() + keepLines * lh || !roomFor(whole)))
        newPage();
    const bool fits = roomFor(whole);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (fits) {
            g_.DrawString(lines[i].text, kLeft, y_, lines[i].wrap);
            y_ += heights[i];
        } else {
            flowLines(lines[i].text, lines[i].wrap);
        }
        y_ += lines[i].linesAfter * lh;
        bodyEmpty_ = false;
    }
}

void PageStream::flowLines(const QString& text, double wrap)
{
    const double lh = lineHeight();
    for (const QString& line : g_.wrapLines(text, wrap)) {
        if (!atTopOfPage() && !roomFor(lh))
            newPage();
        g_.DrawString(line, kLeft, y_);
        y_ += lh;
        bodyEmpty_ = false;
    }
}

void PageStream::textAt(const QString& text, double x, double y)
{
    start();
    useBody();
    g_.DrawString(text, x, y, std::max(1.0, g_.Width() - x - kLeft));
    bodyEmpty_ = false;
}

double PageStream::height(const std::vector<BodyLine>& lines)
{
    start();
    useBody();
    const double lh = lineHeight();
    double whole = 0;
    for (const BodyLine& line : lines)
        whole += g_.StringHeight(line.text, line.wrap) + line.linesAfter * lh;
    return whole;
}

void PageStream::keepTogether(double height)
{
    start();
    useBody();
    if (!atTopOfPage() && !roomFor(height))
        newPage();
}

QSizeF PageStream::pictureSize(const plat::PicturePtr& pic, double maxWidth) const
{
    if (!pic || pic->Width() <= 0 || pic->Height() <= 0)
        return {};
    const double pageRoom = bodyBottom() - (kTop - g_.TextAscent());
    const double scale = std::min({1.0, maxWidth / pic->Width(), pageRoom / pic->Height()});
    return {pic->Width() * scale, pic->Height() * scale};
}

void PageStream::picture(const plat::PicturePtr& pic, double maxWidth, double linesAfter)
{
    if (!pic || pic->Width() <= 0 || pic->Height() <= 0)
        return;
    start();
    useBody();
    const double ascent = g_.TextAscent();
    const QSizeF size = pictureSize(pic, maxWidth);
    const double w = size.width();
    const double h = size.height();
    if (!atTopOfPage() && y_ - ascent + h > bodyBottom())
        newPage();
    g_.DrawPicture(pic, kLeft, y_ - ascent, w, h);
    y_ += h + linesAfter * lineHeight();
    bodyEmpty_ = false;
}

} // namespace printing
