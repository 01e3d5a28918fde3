// The page frame and the body's flow down the page, over any page surface.
#include "printing/PageStream.h"
#include "platform/Text.h"

#include <algorithm>

namespace printing {

PageStream::PageStream(plat::Graphics& surface, PageStyle style)
    : surface_(surface), style_(std::move(style)), bodyColour_(surface.ForeColor())
{
}

void PageStream::setBodySize(double points)
{
    bodySize_ = points;
    surface_.setTextSize(points);
}

void PageStream::setBodyColour(const QColor& colour)
{
    bodyColour_ = colour;
    surface_.setForeColor(colour);
}

void PageStream::useBody()
{
    if (!style_.face.isEmpty() && surface_.TextFont() != style_.face)
        surface_.setTextFont(style_.face);
    if (surface_.TextSize() != bodySize_)
        surface_.setTextSize(bodySize_);
    surface_.setForeColor(bodyColour_);
}

double PageStream::lineHeight() const
{
    return surface_.TextHeight();
}

double PageStream::bodyBottom() const
{
    if (bodyBottom_ >= 0)
        return bodyBottom_;
    if (!style_.framed)
        return bodyBottom_ = surface_.Height() - kTitleY;
    // The top of the footer's line, less a small gap.
    const QString face = surface_.TextFont();
    const double size = surface_.TextSize();
    if (!style_.face.isEmpty())
        surface_.setTextFont(style_.face);
    surface_.setTextSize(kFooterSize);
    const double footerTop = kFooterY - surface_.TextAscent();
    surface_.setTextFont(face);
    surface_.setTextSize(size);
    return bodyBottom_ = footerTop - 2;
}

bool PageStream::roomFor(double height) const
{
    return y_ - surface_.TextAscent() + height <= bodyBottom();
}

void PageStream::start()
{
    if (page_ == 0)
        beginPage();
}

void PageStream::newPage()
{
    if (page_ > 0)
        surface_.NextPage();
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
            surface_.setTextFont(style_.face);
        surface_.setTextSize(kTitleSize);
        surface_.setForeColor(style_.titleColour);
        surface_.DrawString(title ? title() : QString(), style_.frameX, style_.titleY);
        surface_.setTextSize(kFooterSize);
        surface_.DrawString(QString::fromLatin1(kFooter), style_.frameX, kFooterY);
        if (!style_.numberInTitleColour)
            surface_.setForeColor(style_.textColour);
        surface_.DrawString(plat::Str(page_), kNumberX, kFooterY);
    }
    useBody();
}

void PageStream::item(const std::vector<BodyLine>& lines, double keepLines)
{
    if (lines.empty())
        return;
    start();
    useBody();
    const double lineStep = lineHeight();
    std::vector<double> heights;
    heights.reserve(lines.size());
    double whole = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        heights.push_back(surface_.StringHeight(lines[i].text, lines[i].wrap));
        whole += heights.back() + (i + 1 < lines.size() ? lines[i].linesAfter * lineStep : 0);
    }
    // The break test is made once, before the item's first line: its first
    // line with keepLines lines of room below the page's height, and the
    // whole item above the footer.
    if (!atTopOfPage() && (surface_.Height() < y_ + heights.front() + keepLines * lineStep || !roomFor(whole)))
        newPage();
    const bool fits = roomFor(whole);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (fits) {
            surface_.DrawString(lines[i].text, kLeft, y_, lines[i].wrap);
            y_ += heights[i];
        } else {
            flowLines(lines[i].text, lines[i].wrap);
        }
        y_ += lines[i].linesAfter * lineStep;
        bodyEmpty_ = false;
    }
}

void PageStream::flowLines(const QString& text, double wrap)
{
    const double lineStep = lineHeight();
    for (const QString& line : surface_.wrapLines(text, wrap)) {
        if (!atTopOfPage() && !roomFor(lineStep))
            newPage();
        surface_.DrawString(line, kLeft, y_);
        y_ += lineStep;
        bodyEmpty_ = false;
    }
}

void PageStream::textAt(const QString& text, double x, double y)
{
    start();
    useBody();
    surface_.DrawString(text, x, y, std::max(1.0, surface_.Width() - x - kLeft));
    bodyEmpty_ = false;
}

double PageStream::height(const std::vector<BodyLine>& lines)
{
    start();
    useBody();
    const double lineStep = lineHeight();
    double whole = 0;
    for (const BodyLine& line : lines)
        whole += surface_.StringHeight(line.text, line.wrap) + line.linesAfter * lineStep;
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
    const double pageRoom = bodyBottom() - (kTop - surface_.TextAscent());
    const double scale = std::min({1.0, maxWidth / pic->Width(), pageRoom / pic->Height()});
    return {pic->Width() * scale, pic->Height() * scale};
}

void PageStream::picture(const plat::PicturePtr& pic, double maxWidth, double linesAfter)
{
    if (!pic || pic->Width() <= 0 || pic->Height() <= 0)
        return;
    start();
    useBody();
    const double ascent = surface_.TextAscent();
    const QSizeF size = pictureSize(pic, maxWidth);
    const double pictureWidth = size.width();
    const double pictureHeight = size.height();
    if (!atTopOfPage() && y_ - ascent + pictureHeight > bodyBottom())
        newPage();
    surface_.DrawPicture(pic, kLeft, y_ - ascent, pictureWidth, pictureHeight);
    y_ += pictureHeight + linesAfter * lineHeight();
    bodyEmpty_ = false;
}

} // namespace printing
