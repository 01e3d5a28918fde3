// The page frame and the body's flow down the page, over any page surface.
#include "printing/PageStream.h"
#include "platform/Text.h"

#include <algorithm>

namespace printing {

// The body colour starts as whatever colour the surface already draws in, until setBodyColour
// replaces it.
PageStream::PageStream(plat::Graphics& surface, PageStyle style)
    : surface_(surface), style_(std::move(style)), bodyColour_(surface.ForeColor())
{
}

// The size is kept as well as applied, because the frame draws in its own title and footer sizes
// and useBody puts this one back after each frame.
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

// With no face in the style, the surface keeps whatever face it has. The colour is set every time,
// since the frame's page number may have left the title colour on the surface.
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

// The title and footer metrics are measured once, on the first call, and reused for every page.
// The surface's face and size are put back afterwards, so measuring never changes what the body
// draws in.
const PageStream::FrameLines& PageStream::frameLines() const
{
    if (frameLines_)
        return *frameLines_;
    const QString face = surface_.TextFont();
    const double size = surface_.TextSize();
    if (!style_.face.isEmpty())
        surface_.setTextFont(style_.face);
    FrameLines lines;
    surface_.setTextSize(kTitleSize);
    lines.titleAscent = surface_.TextAscent();
    lines.titleLine = surface_.TextHeight();
    surface_.setTextSize(kFooterSize);
    lines.footerTop = footerY() - surface_.TextAscent();
    lines.clear = surface_.TextHeight();
    surface_.setTextFont(face);
    surface_.setTextSize(size);
    return *(frameLines_ = lines);
}

double PageStream::footerY() const
{
    return surface_.Height() - kFooterRise;
}

double PageStream::numberX() const
{
    return surface_.Width() / 2.0 - kNumberLeftOfMiddle;
}

double PageStream::titleWrap() const
{
    return std::max(1.0, surface_.Width() - 2 * style_.frameX);
}

double PageStream::titleBottom() const
{
    return style_.titleY - frameLines().titleAscent + titleLines_ * frameLines().titleLine;
}

double PageStream::bodyBottom() const
{
    if (!style_.framed)
        return surface_.Height() - kTitleY;
    // The body ends one footer line height above the top of the footer text.
    return frameLines().footerTop - frameLines().clear;
}

double PageStream::firstLine() const
{
    if (!style_.framed)
        return kTop;
    // This is a baseline: the line's top sits one footer line height below the title, and never
    // above kTop.
    return std::max(kTop, titleBottom() + frameLines().clear + surface_.TextAscent());
}

double PageStream::bodyRoom() const
{
    // This is the most body a fresh page holds, from the top of its first line to bodyBottom.
    return bodyBottom() - (firstLine() - surface_.TextAscent());
}

double PageStream::roomLeft() const { return bodyBottom() - (y_ - surface_.TextAscent()); }

bool PageStream::roomFor(double height) const
{
    // y_ is a baseline, so the room is measured from the current line's top. kRounding absorbs
    // floating-point error in sums of heights.
    return y_ - surface_.TextAscent() + height <= bodyBottom() + kRounding;
}

void PageStream::start()
{
    // The first page begins only when something is drawn, so title and pageBegun can still be set
    // before it.
    if (page_ == 0)
        beginPage();
}

void PageStream::newPage()
{
    // No page feed comes before the first page, so a first newPage never leaves a blank sheet.
    if (page_ > 0)
        surface_.NextPage();
    beginPage();
}

void PageStream::beginPage()
{
    ++page_;
    bodyEmpty_ = true;
    if (pageBegun)
        pageBegun(page_);
    drawFrame();
    // This is computed after the frame because drawFrame sets titleLines_, which firstLine depends
    // on.
    y_ = firstLine();
}

void PageStream::drawFrame()
{
    if (style_.framed) {
        if (!style_.face.isEmpty())
            surface_.setTextFont(style_.face);
        surface_.setTextSize(kTitleSize);
        surface_.setForeColor(style_.titleColour);
        const QString text = title ? title() : QString();
        // An empty title still reserves one line, so the body's top does not move.
        titleLines_ = std::max<int>(1, surface_.wrapLines(text, titleWrap()).size());
        surface_.DrawString(text, style_.frameX, style_.titleY, titleWrap());
        surface_.setTextSize(kFooterSize);
        surface_.DrawString(QString::fromLatin1(kFooter), style_.frameX, footerY());
        if (!style_.numberInTitleColour)
            surface_.setForeColor(style_.textColour);
        surface_.DrawString(plat::Str(page_), numberX(), footerY());
    }
    useBody();
}

void PageStream::item(const std::vector<BodyLine>& lines, double keepLines, double keepBelow)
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
        // No gap is counted after the last line; the room kept below it is added separately as
        // `below`. For example, heights 24 and 12 with linesAfter 1 and a 12-point step give 24 +
        // 12 + 12 = 48.
        whole += heights.back() + (i + 1 < lines.size() ? lines[i].linesAfter * lineStep : 0);
    }
    const double below = keepBelow > 0 ? lines.back().linesAfter * lineStep + keepBelow : 0;
    // The break test is made once, before the item's first line: its first
    // line with keepLines lines of room below the page's height, and the
    // whole item (and the room it keeps below) above the footer.
    if (!atTopOfPage() && (surface_.Height() < y_ + heights.front() + keepLines * lineStep || !roomFor(whole + below)))
        newPage();
    // An item too tall for the room it has, even after any break, is split line by line.
    if (!roomFor(whole + below)) {
        flowLines(lines, keepBelow);
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        surface_.DrawString(lines[i].text, kLeft, y_, lines[i].wrap);
        y_ += heights[i] + lines[i].linesAfter * lineStep;
        bodyEmpty_ = false;
    }
}

void PageStream::flowLines(const std::vector<BodyLine>& lines, double keepBelow)
{
    const double lineStep = lineHeight();
    struct Run {
        QString text;
        double after;   // the room below the line
    };
    std::vector<Run> runs;
    std::size_t firstRuns = 0;   // the lines of the item's first text
    for (const BodyLine& line : lines) {
        const QStringList wrapped = surface_.wrapLines(line.text, line.wrap);
        for (qsizetype j = 0; j < wrapped.size(); ++j)
            runs.push_back({wrapped[j], j + 1 == wrapped.size() ? line.linesAfter * lineStep : 0});
        if (firstRuns == 0)
            firstRuns = runs.size();
    }
    // rest[k]: the height of the lines from k to the item's end.
    std::vector<double> rest(runs.size() + 1, 0);
    // rest holds suffix sums. For example, three lines at step 12 with gaps 0, 12 and 0 give rest
    // = 48, 36, 12, 0.
    for (std::size_t k = runs.size(); k-- > 0;)
        rest[k] = rest[k + 1] + lineStep + runs[k].after;
    // The latest line from `from` to `to` from which a page holds the rest
    // of the item and the room below it.
    const auto latestBreak = [&](std::size_t from, std::size_t to) -> std::optional<std::size_t> {
        for (std::size_t j = to + 1; j-- > from;)
            if (rest[j] + keepBelow <= bodyRoom())
                return j;
        return std::nullopt;
    };
    for (std::size_t k = 0; k < runs.size();) {
        // The lines from k this page holds; the first line of a page always.
        std::size_t end = k;
        // The count uses roomLeft from the unmoved y_ and adds up the lines taken. A page's top
        // always takes at least one line, so the loop always advances.
        for (double used = 0; end < runs.size() && (used + lineStep <= roomLeft() + kRounding || (end == k && atTopOfPage()));
             ++end)
            used += lineStep + runs[end].after;
        std::size_t next = end;
        const bool lastPage = end == runs.size() && roomFor(rest[k] + keepBelow);
        if (keepBelow > 0 && !lastPage && (end == runs.size() || rest[end] + keepBelow <= bodyRoom())) {
            // The next page is the item's last and keeps the room below it:
            // this one ends as late as may be, the last words of the item's
            // first text going over with the texts after it where a page
            // holds them all.
            const std::size_t latest = std::min(end, runs.size() - 1);
            // A break inside the first text is tried first, then any break up to `latest`. A
            // result equal to k moves the whole rest to the next page.
            std::optional<std::size_t> from = latestBreak(k, std::min(latest, firstRuns - 1));
            if (!from)
                from = latestBreak(k, latest);
            next = from.value_or(end);
        }
        // At a page's top, drawing nothing would repeat the same page forever, so at least one
        // line is drawn.
        if (next == k && atTopOfPage())
            next = std::max(end, k + 1);
        for (; k < next; ++k) {
            surface_.DrawString(runs[k].text, kLeft, y_);
            y_ += lineStep + runs[k].after;
            bodyEmpty_ = false;
        }
        // A new page starts only while lines remain, so no empty page follows the item.
        if (k < runs.size())
            newPage();
    }
}

void PageStream::textAt(const QString& text, double x, double y)
{
    start();
    useBody();
    // Text is placed at an absolute position and wraps at kLeft from the right edge. y_ does not
    // move.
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

QSizeF PageStream::pictureSize(const plat::PicturePtr& pic, double maxWidth, double maxHeight) const
{
    if (!pic || pic->Width() <= 0 || pic->Height() <= 0)
        return {};
    if (maxHeight < 0)
        maxHeight = bodyRoom();
    // Pictures are only ever shrunk. For example, 600 by 300 with maxWidth 300 and maxHeight 400
    // scales by 0.5 to 300 by 150. A negative maxHeight means a fresh page's body room.
    const double scale = std::min({1.0, maxWidth / pic->Width(), maxHeight / pic->Height()});
    return {pic->Width() * scale, pic->Height() * scale};
}

void PageStream::picture(const plat::PicturePtr& pic, double maxWidth, double linesAfter, double maxHeight)
{
    if (!pic || pic->Width() <= 0 || pic->Height() <= 0)
        return;
    start();
    useBody();
    const QSizeF size = pictureSize(pic, maxWidth, maxHeight);
    if (!atTopOfPage() && !roomFor(size.height()))
        newPage();
    // The picture's top is set at the current line's top, and y_ then moves down by the picture's
    // height.
    surface_.DrawPicture(pic, kLeft, y_ - surface_.TextAscent(), size.width(), size.height());
    y_ += size.height() + linesAfter * lineHeight();
    bodyEmpty_ = false;
}

} // namespace printing
