#pragma once
// The page surface every framed printout draws through: the page frame
// (title, footer "Quillmoor Software" and page number), a body that runs down
// the page from y 50 and starts a new page when the next item would not fit
// above the footer, and pictures scaled to the room. The body keeps a blank
// line clear of the title (starting lower under a low or long title) and of
// the footer. The frame and the body's foot follow the surface's page, so
// every paper size and orientation the printer dialog offers keeps them on
// the paper. Pages go to the surface as they are drawn; nothing of a finished
// page is kept.
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QColor>
#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace printing {

// How a job dresses its pages.
struct PageStyle {
    QString face;                   // typeface of the whole page; empty keeps the surface's own
    QColor titleColour = Qt::black; // the title and the footer
    QColor textColour = Qt::black;  // the page number and the body
    bool framed = true;             // false: no title, footer or page number on any page
    double titleY = 20;             // 40 in the test without answers
    double frameX = 50;             // the title's and the footer's left edge (the answer grids' own)
    bool numberInTitleColour = false;   // the answer grids draw their page number like the title
};

// One line of a body item and the room it leaves below itself, in lines of
// the body's text height (a question line leaves one, an option line none).
struct BodyLine {
    QString text;
    double linesAfter = 0;
    double wrap = 468;
};

class PageStream {
public:
    static constexpr double kLeft = 50;      // body and title margin
    static constexpr double kTop = 50;       // the body's first line, unless the title reaches it
    static constexpr double kWrap = 468;     // the body's wrap width
    static constexpr double kTitleY = 20;
    static constexpr double kFooterRise = 62;        // the footer's baseline above the page's foot (730 on Letter)
    static constexpr double kNumberLeftOfMiddle = 6; // the page number's start (300 on Letter)
    static constexpr double kTitleSize = 15;
    static constexpr double kFooterSize = 10;
    static constexpr const char* kFooter = "Quillmoor Software";

    PageStream(plat::Graphics& surface, PageStyle style);

    // The title of each page, asked as the page begins (a report heads each
    // page with the chapter of its first question).
    std::function<QString()> title;
    // Told the number of each page as it begins (jobs keep it in a field).
    std::function<void(int)> pageBegun;

    plat::Graphics& surface() const { return surface_; }
    int page() const { return page_; }       // 0 until the first page begins
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    // The body's text size; every page's frame hands the surface back to it.
    void setBodySize(double points);
    double bodySize() const { return bodySize_; }
    void setBodyColour(const QColor& colour);
    // One line of body text at the body size.
    double lineHeight() const;
    // The lowest point the body may reach: a blank line above the footer when
    // the pages are framed, the page's foot otherwise.
    double bodyBottom() const;
    // The height of a page's body, from its first line's top to bodyBottom().
    double bodyRoom() const;
    // The room left on this page, from y down to bodyBottom().
    double roomLeft() const;
    // The footer's baseline and the page number's left edge on this page.
    double footerY() const;
    double numberX() const;

    // Begins the first page when none has begun; the job's first drawing.
    void start();
    // Ends the page and begins the next, frame drawn, y back at the top.
    void newPage();

    // One item of the body: its lines drawn at the left margin, each wrapped
    // at its own width, y moving down past each line and the room it leaves. The item
    // stays whole: when its first line and `keepLines` more lines of room do
    // not fit on the page, or the whole item does not fit above the footer,
    // it begins on a new page. An item taller than a whole page runs on over
    // as many pages as it needs, line by line. `keepBelow` is room the page
    // of the item's last line keeps below it (after that line's own room):
    // an item that does not fit with it begins a new page, and one that runs
    // over pages goes on to the next page early enough for its last page to
    // keep that room.
    void item(const std::vector<BodyLine>& lines, double keepLines, double keepBelow = 0);
    void item(const QString& text, double linesAfter, double keepLines, double wrap = kWrap)
    {
        item({BodyLine{text, linesAfter, wrap}}, keepLines);
    }
    // The height an item's lines take in the body's size, the room each
    // leaves below it included (the last one's too).
    double height(const std::vector<BodyLine>& lines);
    // Begins a new page unless `height` more fits from y down above the
    // footer: what a job does before a block it keeps whole by itself.
    void keepTogether(double height);
    // The size picture() gives a picture: its own, or scaled down (never up),
    // its proportions kept, to `maxWidth` and to `maxHeight` (below 0: the
    // height of a page's body).
    QSizeF pictureSize(const plat::PicturePtr& pic, double maxWidth = kWrap, double maxHeight = -1) const;
    // A text at a place of its own (a summary), wrapped to the page's right
    // margin so that no line runs off the paper.
    void textAt(const QString& text, double x, double y);
    // A picture under the body so far, at the left margin, in pictureSize()
    // for `maxWidth` and `maxHeight`, on a new page when it does not fit
    // below; y moves past it and `linesAfter`.
    void picture(const plat::PicturePtr& pic, double maxWidth = kWrap, double linesAfter = 1, double maxHeight = -1);

private:
    void beginPage();
    void drawFrame();
    void useBody();
    bool roomFor(double height) const;    // from y down, above bodyBottom
    // A block measured whole and then drawn line by line adds the same
    // heights in another order: a rounding apart is no overflow.
    static constexpr double kRounding = 1e-6;
    // The frame's lines in the page's typeface, measured once: the title's
    // ascent and line height, where the footer's line begins, and the blank
    // line the body keeps clear of each (one line of the footer's size).
    struct FrameLines {
        double titleAscent = 0, titleLine = 0, footerTop = 0, clear = 0;
    };
    const FrameLines& frameLines() const;
    // Where the title's last line ends on this page: a title wider than the
    // page is wrapped to the frame's margins.
    double titleBottom() const;
    double titleWrap() const;
    // The baseline of a page's first body line, at the body size.
    double firstLine() const;
    bool atTopOfPage() const { return bodyEmpty_; }
    void flowLines(const std::vector<BodyLine>& lines, double keepBelow);

    plat::Graphics& surface_;
    PageStyle style_;
    int page_ = 0;
    double y_ = kTop;
    double bodySize_ = 10;
    QColor bodyColour_;
    bool bodyEmpty_ = true;
    int titleLines_ = 1;
    mutable std::optional<FrameLines> frameLines_;
};

} // namespace printing
